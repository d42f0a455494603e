// rates from-ecb <eurofxref-daily.xml> [--output FILE]: the converter's rate file (an XML
// property list of [code, units per US dollar] rows, USD = 1) from the European Central Bank's
// daily reference rates, ready to be served as /currency/currency.db.
//
// convert-currency <amount> <FROM> <TO> [--home DIR]: converts with the rates of the stored
// favourites, as the converter does; prints the amount rounded to the target currency's digits,
// and on stderr the date of the rate it used.
#include "cli/Commands.h"

#include "foundation/AppPaths.h"
#include "foundation/CommonUI.h"
#include "foundation/PlistFile.h"
#include "money/CurrencyFavorites.h"
#include "money/CurrencyRateFile.h"
#include "money/EcbReferenceRates.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

int ratesUsage() {
    std::fprintf(stderr, "usage: pocketkit-cli rates from-ecb <eurofxref-daily.xml> [--output FILE]\n");
    return 2;
}

int convertUsage() {
    std::fprintf(stderr, "usage: pocketkit-cli convert-currency <amount> <FROM> <TO> [--home DIR]\n");
    return 2;
}

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

}  // namespace

int runRatesCommand(const CommandArgs& args) {
    if (args.size() < 2 || args[0] != "from-ecb") return ratesUsage();
    const std::string input = args[1];
    std::optional<std::string> output;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--output" && i + 1 < args.size())
            output = args[++i];
        else
            return ratesUsage();
    }
    const auto xml = pk::readWholeFile(input);
    if (!xml) {
        std::fprintf(stderr, "rates: cannot read %s\n", input.c_str());
        return 1;
    }
    std::string error;
    const auto ecb = pk::EcbReferenceRates::parse(*xml, &error);
    const auto file = ecb ? ecb->toRateFile(&error) : std::nullopt;
    if (!file) {
        std::fprintf(stderr, "rates: %s: %s\n", input.c_str(), error.c_str());
        return 1;
    }
    if (output) {
        if (!pk::PlistFile::writeXml(*output, *file)) {
            std::fprintf(stderr, "rates: cannot write %s\n", output->c_str());
            return 1;
        }
    } else {
        std::fputs(pk::PlistFile::toXml(*file).c_str(), stdout);
    }
    std::fprintf(stderr, "%zu rates per US dollar of %s\n", file->asArray().size(), ecb->date.c_str());
    return 0;
}

// "# rate of 2024-04-19" on stderr: the date of the older of the two rates (the US dollar's
// is fixed and has none), with a mark when it is more than a week old, so a script sees how
// old the answer is without it changing the number on stdout.
static void rateNote(const pk::CurrencyRecord& a, const pk::CurrencyRecord& b, double now) {
    std::optional<double> oldest;
    bool stale = false;
    for (const pk::CurrencyRecord* r : {&a, &b}) {
        if (r->code == "USD") continue;
        stale = stale || pk::CurrencyRateFile::isStale(*r, now);
        const auto time = r->rateTimeSeconds();
        if (time && (!oldest || *time < *oldest)) oldest = time;
    }
    if (!oldest && !stale) return;
    std::string date = "unknown date";
    if (oldest && std::isfinite(*oldest) && std::fabs(*oldest) < 1e12) {
        const std::time_t t = static_cast<std::time_t>(std::floor(*oldest));
        std::tm tm{};
        char text[32];
        if (gmtime_r(&t, &tm) && std::strftime(text, sizeof text, "%Y-%m-%d", &tm) > 0) date = text;
    }
    std::fprintf(stderr, "# rate of %s%s\n", date.c_str(), stale ? " (older than 7 days)" : "");
}

int runConvertCurrencyCommand(const CommandArgs& args) {
    std::vector<std::string> positional;
    std::optional<std::string> home;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i].rfind("--", 0) == 0)
            return convertUsage();
        else
            positional.push_back(args[i]);
    }
    if (positional.size() != 3) return convertUsage();
    char* end = nullptr;
    const double amount = std::strtod(positional[0].c_str(), &end);
    if (positional[0].empty() || *end != '\0' || !std::isfinite(amount)) {
        std::fprintf(stderr, "convert-currency: not an amount: %s\n", positional[0].c_str());
        return 2;
    }
    const std::string from = upper(positional[1]), to = upper(positional[2]);

    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    // Only reads: a missing or damaged favourites file is not written, its defaults are used.
    const pk::CurrencyList favorites = pk::CurrencyFavorites::readFavorites(
        paths.dataPath(pk::CurrencyFavorites::kFileName), pk::DataFileUse::ReadOnly);
    const pk::CurrencyRecord* a = pk::findCurrency(favorites, from);
    const pk::CurrencyRecord* b = pk::findCurrency(favorites, to);
    for (const auto& [code, record] : {std::pair{from, a}, std::pair{to, b}}) {
        if (record) continue;
        std::string list;
        for (const auto& f : favorites) list += " " + f.code;
        std::fprintf(stderr, "convert-currency: %s is not a favourite currency (favourites:%s)\n",
                     code.c_str(), list.c_str());
        return 1;
    }
    if (!a->hasValidRate() || !b->hasValidRate()) {
        std::fprintf(stderr, "convert-currency: no usable rate for %s\n",
                     (a->hasValidRate() ? to : from).c_str());
        return 1;
    }
    const int digits = pk::CommonUI::newCurrencyFormatterWithCode(to).maximumFractionDigits();
    std::printf("%.*f\n", digits, pk::convert(amount, *a, *b));
    rateNote(*a, *b, static_cast<double>(std::time(nullptr)));
    return 0;
}
