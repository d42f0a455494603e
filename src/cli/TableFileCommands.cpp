// Comma-separated files (RFC 4180, one header row, numbers with a dot whatever the locale):
//   loan <amount> <annual-rate-%> <months> --schedule --csv [--start YYYY-MM] [--output FILE]
//     the amortization schedule with the schedule screen's columns "#", "Date", "Principal",
//     "Interest", "Balance": the row number, its month (from --start, else this month), and the
//     amounts rounded to cents; a negative balance is written as 0, as the e-mail report does.
//   period export FILE [--home DIR] [--passcode-file F]
//   period import FILE [--home DIR] [--passcode-file F] [--allow-overlap]
//     the recorded periods as "start,end,cycle_length" (days as YYYY-MM-DD). An import adds each
//     period as the period editor saves one: the end must come after the start, a period that
//     is already recorded is left out, and one that overlaps a recorded period is left out unless
//     --allow-overlap confirms it (status 3 when any was left out); then the predictions are rebuilt. A
//     damaged file, or any bad row in it, writes nothing.
#include "cli/AreaPasscode.h"
#include "cli/Commands.h"

#include "app/PasscodeLock.h"
#include "formats/Csv.h"
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "money/LoanCalculator.h"
#include "money/LoanScheduleCsv.h"
#include "planners/BlossomData.h"
#include "planners/BlossomEditor.h"
#include "planners/BlossomHistoryCsv.h"
#include "planners/LocalDateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

std::optional<double> number(const std::string& text) {
    double v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    if (r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool writeText(const std::string& path, const std::string& text) {
    if (path == "-") return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return pk::writeFileAtomically(path, text);
}

}  // namespace

int runLoanCsvCommand(const CommandArgs& args) {
    std::vector<std::string> values;
    std::optional<std::string> output, start;
    bool schedule = false, ok = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--csv") {
        } else if (args[i] == "--schedule") {
            schedule = true;
        } else if (args[i] == "--output" && i + 1 < args.size()) {
            output = args[++i];
        } else if (args[i] == "--start" && i + 1 < args.size()) {
            start = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            ok = false;
        } else {
            values.push_back(args[i]);
        }
    }
    if (!ok || !schedule || values.size() != 3) {
        std::fprintf(stderr, "usage: pocketkit-cli loan <amount> <annual-rate-%%> <months> --schedule --csv "
                             "[--start YYYY-MM] [--output FILE]\n");
        return 2;
    }
    const auto amount = number(values[0]), rate = number(values[1]);
    long long months = 0;
    const char* mEnd = values[2].data() + values[2].size();
    const auto mr = std::from_chars(values[2].data(), mEnd, months);
    if (!amount || !rate || mr.ec != std::errc() || mr.ptr != mEnd) {
        std::fprintf(stderr, "pocketkit-cli loan: amount and rate must be numbers, months a whole number\n");
        return 2;
    }
    using pk::LoanCalculator;
    if (months < 1 || !LoanCalculator::amountInRange(*amount) || !LoanCalculator::rateInRange(*rate)) {
        std::fprintf(stderr,
                     "pocketkit-cli loan: the term must be at least 1 month, the amount within 0-%.0f "
                     "and the rate within 0-%.0f %%\n",
                     LoanCalculator::kMaximumAmount, LoanCalculator::kMaximumRate);
        return 1;
    }
    int year = 0, month = 0;
    if (start) {
        char tail = 0;
        if (start->size() != 7 || std::sscanf(start->c_str(), "%4d-%2d%c", &year, &month, &tail) != 2 ||
            year < 1 || month < 1 || month > 12) {
            std::fprintf(stderr, "pocketkit-cli loan: --start takes YYYY-MM\n");
            return 2;
        }
    } else {
        const auto now = pk::LocalDateTime::at(static_cast<double>(std::time(nullptr)));
        year = now.year;
        month = now.month;
    }
    const pk::LoanResult loan = LoanCalculator::calculate(*amount, months, *rate);
    if (loan.outOfRange) {
        std::fprintf(stderr, "pocketkit-cli loan: the figures of this loan are out of range\n");
        return 1;
    }
    const std::string text = pk::LoanScheduleCsv::write(loan.principal, loan.monthlyRate, loan.monthlyPayment,
                                                        loan.months, year, month);
    if (!writeText(output.value_or("-"), text)) {
        std::fprintf(stderr, "pocketkit-cli loan: cannot write %s\n", output->c_str());
        return 1;
    }
    return 0;
}

int runPeriodFileCommand(const CommandArgs& args) {
    const bool exporting = args[0] == "export";
    const char* who = exporting ? "period export" : "period import";
    std::optional<std::string> home, file, passcodeFile;
    bool allowOverlap = false, ok = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "--passcode-file" && i + 1 < args.size())
            passcodeFile = args[++i];
        else if (args[i] == "--allow-overlap" && !exporting)
            allowOverlap = true;
        else if (!file && (args[i] == "-" || args[i].rfind("--", 0) != 0))
            file = args[i];
        else
            ok = false;
    }
    if (!ok || !file) {
        std::fprintf(stderr,
                     "usage: pocketkit-cli period export|import FILE [--home DIR] [--passcode-file F] "
                     "[--allow-overlap]\n");
        return 2;
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::SettingsStore settings(
        paths.preferencesPath(pk::BuildSettings::fromEnvironment().applicationId));
    if (!cli::areaUnlocked(settings, pk::PasscodeAreaCode::PCalendar, passcodeFile, who)) return 1;
    const std::string path = paths.dataPath(pk::BlossomData::kFileName);
    const auto offset = pk::BlossomData::offsetFromGMT(static_cast<double>(std::time(nullptr)));
    auto loaded = pk::BlossomStore::read(path, offset);
    if (loaded.status == pk::BlossomStore::Status::Unreadable) {
        std::fprintf(stderr, "%s: cannot read %s\n", who, path.c_str());
        return 1;
    }
    pk::BlossomData data = loaded.data;
    data.makePrediction(offset);

    if (exporting) {
        const std::string text = pk::BlossomHistoryCsv::write(data);
        if (!writeText(*file, text)) {
            std::fprintf(stderr, "%s: cannot write %s\n", who, file->c_str());
            return 1;
        }
        return 0;
    }

    auto bytes = cli::readBounded(*file, pk::Csv::kMaxBytes, who);
    if (!bytes) return 1;
    const auto csv = pk::Csv::parse(*bytes);
    if (!csv.ok()) {
        std::fprintf(stderr, "%s: %s: %s; nothing was imported\n", who, file->c_str(), csv.error.c_str());
        return 1;
    }
    if (csv.rows[0] != pk::Csv::Row{"start", "end", "cycle_length"}) {
        std::fprintf(stderr, "%s: %s: the header must be start,end,cycle_length; nothing was imported\n", who,
                     file->c_str());
        return 1;
    }
    struct Period {
        pk::CalendarDay start, end;
        std::string cycle;
    };
    std::vector<Period> periods;
    for (std::size_t r = 1; r < csv.rows.size(); ++r) {
        const auto& row = csv.rows[r];
        const auto start = pk::CalendarDay::fromIsoString(row[0]);
        const auto end = pk::CalendarDay::fromIsoString(row[1]);
        const bool cycleOk = !row[2].empty() && row[2].size() <= pk::BlossomEditor::kMaxCycleDigits &&
                             row[2].find_first_not_of("0123456789") == std::string::npos &&
                             std::stoi(row[2]) >= 1;
        std::string why;
        if (!start || !end || start->year < 1900 || end->year > 2200)
            why = "the days must be YYYY-MM-DD";
        else if (!(*start < *end))
            why = "the end must come after the start";
        else if (!cycleOk)
            why = "the cycle length must be a whole number of days from 1 to 999";
        if (!why.empty()) {
            std::fprintf(stderr, "%s: %s: row %zu: %s; nothing was imported\n", who, file->c_str(), r + 1,
                         why.c_str());
            return 1;
        }
        periods.push_back({*start, *end, std::to_string(std::stoi(row[2]))});
    }
    int added = 0, known = 0, overlapping = 0;
    for (const auto& p : periods) {
        bool already = false;
        for (const auto& e : data.history)
            already |= e.isInput() && e.start == p.start && e.end == p.end && e.cycleLength == p.cycle;
        if (already) {
            ++known;
            continue;
        }
        auto editor = pk::BlossomEditor::forNewPeriod(data, p.start);
        editor.selectInput(pk::BlossomEditor::StartInput);
        editor.pickerChanged(p.start, data);
        editor.selectInput(pk::BlossomEditor::EndInput);
        editor.pickerChanged(p.end, data);
        editor.selectInput(pk::BlossomEditor::CycleInput);
        editor.setCycleText(p.cycle);
        const auto check = editor.check(data);
        if (check == pk::BlossomEditor::SaveCheck::Overlap && !allowOverlap) {
            std::fprintf(stderr,
                         "%s: the period from %s overlaps a recorded one and was left out "
                         "(--allow-overlap adds it)\n",
                         who, p.start.isoString().c_str());
            ++overlapping;
            continue;
        }
        if (check != pk::BlossomEditor::SaveCheck::Ok && check != pk::BlossomEditor::SaveCheck::Overlap) {
            std::fprintf(stderr, "%s: the period from %s was refused\n", who, p.start.isoString().c_str());
            ++overlapping;
            continue;
        }
        editor.save(data);
        data.makePrediction(offset);
        ++added;
    }
    if (added > 0 && !pk::BlossomStore::write(path, data)) {
        std::fprintf(stderr, "%s: cannot write %s\n", who, path.c_str());
        return 1;
    }
    std::printf("added %d, already recorded %d, left out %d\n", added, known, overlapping);
    return overlapping ? 3 : 0;
}
