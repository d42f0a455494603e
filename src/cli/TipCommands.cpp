// pocketkit-cli tip, sale and unit-price: the arithmetic of the tip calculator, the sale-price
// calculator and "Price Grab", as their screens do it, one name<TAB>value line per result.
// Values are printed with "%.10f" before a money text would round them down; numbers are read
// with a dot; a bad number or option exits 2 with the usage, a number out of range exits 1.
#include "cli/Commands.h"

#include "money/PriceCompare.h"
#include "money/PriceCompareCsv.h"
#include "money/SalePrice.h"
#include "money/TipCalculator.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

using pk::TipCalculator;

std::optional<double> number(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<int> digitsOption(const std::string& text) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (text.empty() || r.ec != std::errc() || r.ptr != end || v < 0 || v > 9) return std::nullopt;
    return v;
}

void line(const char* name, double value) { std::printf("%s\t%.10f\n", name, value); }

constexpr const char* kTipUsage =
    "usage: pocketkit-cli tip <amount> <tip-%> [--tax RATE [--with-tax]] [--split N]\n"
    "                         [--round exact|up|down|off] [--target tip|total|person] [--digits D]\n";
constexpr const char* kSaleUsage =
    "usage: pocketkit-cli sale <original> <discount-%> [<markdown-%> [<tax-%>]] [--digits D]\n";
constexpr const char* kUnitPriceUsage =
    "usage: pocketkit-cli unit-price <price-A> <size-A> <price-B> <size-B> [--csv]\n";

int usage(const char* text) {
    std::fputs(text, stderr);
    return 2;
}

}  // namespace

int runTipCommand(const CommandArgs& args) {
    std::vector<double> values;
    std::optional<double> tax;
    bool withTax = false;
    std::optional<double> split;
    int mode = pk::TipRoundExact;
    int target = pk::TipTargetPersonTotal;
    int digits = 2;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == "--with-tax") {
            withTax = true;
        } else if (a == "--tax" || a == "--split" || a == "--round" || a == "--target" || a == "--digits") {
            if (!hasValue) return usage(kTipUsage);
            const std::string& v = args[++k];
            if (a == "--tax") {
                if (!(tax = number(v))) return usage(kTipUsage);
            } else if (a == "--split") {
                if (!(split = number(v))) return usage(kTipUsage);
            } else if (a == "--digits") {
                const auto d = digitsOption(v);
                if (!d) return usage(kTipUsage);
                digits = *d;
            } else if (a == "--round") {
                const char* modes[] = {"exact", "up", "down", "off"};
                mode = -1;
                for (int m = 0; m < 4; ++m)
                    if (v == modes[m]) mode = m;
                if (mode < 0) return usage(kTipUsage);
            } else {
                const char* targets[] = {"tip", "total", "person"};
                target = -1;
                for (int t = 0; t < 3; ++t)
                    if (v == targets[t]) target = t;
                if (target < 0) return usage(kTipUsage);
            }
        } else if (const auto n = number(a)) {
            values.push_back(*n);
        } else {
            return usage(kTipUsage);
        }
    }
    if (values.size() != 2 || (withTax && !tax)) return usage(kTipUsage);
    // Well-formed numbers the calculator does not answer for are refused (status 1).
    auto refuse = [](const char* what) {
        std::fprintf(stderr, "pocketkit-cli tip: %s\n", what);
        return 1;
    };
    if (!TipCalculator::amountInRange(values[0])) return refuse("the amount must lie between 0 and 1e12");
    if (!TipCalculator::percentInRange(values[1]) || (tax && !TipCalculator::percentInRange(*tax)))
        return refuse("the tip and tax percentages must lie between 0 and 1000");
    if (split && !TipCalculator::splitInRange(TipCalculator::wholeNumber(*split)))
        return refuse("--split takes a number of people from 1 to 1000");

    // The typed amount as its field shows it; with tax the other amount follows from it.
    const double typed = TipCalculator::moneyValue(values[0], digits);
    double amount = typed;
    double bill = typed;
    if (tax) {
        if (withTax)
            amount = TipCalculator::moneyValue(TipCalculator::amountFromBill(typed, *tax, digits), digits);
        else
            bill = TipCalculator::moneyValue(TipCalculator::billFromAmount(typed, *tax, digits), digits);
    }
    const std::int64_t people = split ? TipCalculator::wholeNumber(*split) : 1;
    const pk::TipResult r =
        TipCalculator::calculateTip(amount, tax ? bill : amount, values[1], people, mode, target);
    if (r.outOfRange) return refuse("the figures of this bill are out of range");
    line("amount", amount);
    if (tax) line("bill", bill);
    line("tip", r.tip);
    line("total", r.total);
    line("person", r.personTotal);
    return 0;
}

int runSaleCommand(const CommandArgs& args) {
    std::vector<double> values;
    int digits = 2;
    for (std::size_t k = 0; k < args.size(); ++k) {
        if (args[k] == "--digits") {
            const auto d = k + 1 < args.size() ? digitsOption(args[++k]) : std::nullopt;
            if (!d) return usage(kSaleUsage);
            digits = *d;
        } else if (const auto n = number(args[k])) {
            values.push_back(*n);
        } else {
            return usage(kSaleUsage);
        }
    }
    if (values.size() < 2 || values.size() > 4) return usage(kSaleUsage);
    values.resize(4, 0.0);
    const double original = TipCalculator::moneyValue(values[0], digits);
    const double discount = pk::SalePrice::sliderValueForTyped(values[1]);
    const double markdown = pk::SalePrice::sliderValueForTyped(values[2]);
    const double tax = pk::SalePrice::sliderValueForTyped(values[3]);
    const double sale = pk::SalePrice::salePrice(original, discount, markdown, tax);
    line("sale_price", sale);
    line("savings", pk::SalePrice::savings(original, tax, TipCalculator::moneyValue(sale, digits)));
    return 0;
}

int runUnitPriceCommand(const CommandArgs& args) {
    // --csv: the two offers as comma-separated values instead of name<TAB>value lines.
    const bool csv = args.size() == 5 && args[4] == "--csv";
    if (args.size() != 4 && !csv) return usage(kUnitPriceUsage);
    double v[4];
    for (int k = 0; k < 4; ++k) {
        const auto n = number(args[static_cast<std::size_t>(k)]);
        if (!n) return usage(kUnitPriceUsage);
        v[k] = *n;
    }
    if (csv) {
        const std::string text = pk::PriceCompareCsv::write(v[0], v[1], v[2], v[3]);
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    const pk::UnitPrice a = pk::PriceCompare::unitPrice(v[0], v[1]);
    const pk::UnitPrice b = pk::PriceCompare::unitPrice(v[2], v[3]);
    auto print = [](const char* name, const pk::UnitPrice& u) {
        switch (u.state) {
        case pk::UnitPrice::State::EnterPrice:
            std::printf("%s\tEnter price\n", name);
            break;
        case pk::UnitPrice::State::EnterQuantity:
            std::printf("%s\tEnter quantity\n", name);
            break;
        case pk::UnitPrice::State::NotANumber:
            std::printf("%s\t-\n", name);
            break;
        case pk::UnitPrice::State::Value:
            line(name, u.value);
            break;
        }
    };
    print("unit_price_a", a);
    print("unit_price_b", b);
    std::printf("compare\t%s\n", pk::PriceCompare::compare(a, b).c_str());
    return 0;
}
