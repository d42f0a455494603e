// iCalendar files in and out of the command line:
//   holidays ics <CODE>... --years YYYY[-YYYY] [--output FILE | --output-dir DIR]
//     one VCALENDAR per country: on standard output or in FILE for one country, as
//     DIR/<CODE>.ics for each country with --output-dir (needed for several countries, since
//     many calendar programs read only the first calendar of a file);
//   daysuntil export FILE [--home DIR] [--passcode-file F]
//   daysuntil import FILE [--home DIR] [--passcode-file F]
//     the Days Until events to or from FILE ("-" for standard output on export). An import
//     refuses events the store cannot hold, naming each (status 3), and adds or updates the
//     others; a damaged file writes nothing (status 1). With the application passcode guarding Days Until,
//     both need the passcode: the first line of F.
#include "cli/Commands.h"

#include "app/PasscodeLock.h"
#include "calendar/HolidayCountry.h"
#include "cli/AreaPasscode.h"
#include "formats/DaysUntilCalendar.h"
#include "formats/HolidayCalendar.h"
#include "formats/ICalendar.h"
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "foundation/Strings.h"
#include "planners/DaysUntilData.h"

#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

constexpr int kFirstYear = 1900, kLastYear = 2100, kMaxYears = 50;

std::string utcStamp() { return pk::ICalendar::utcStamp(static_cast<double>(std::time(nullptr))); }

// The whole text has to be one number: "2024x" fails because ptr stops before the end, and an
// empty or overflowing text fails through ec.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Splits at the first dash. "2024" sets both ends to 2024; "2024-2026" gives 2024 and 2026;
// "-2024" fails on its empty left part, and "2024-2025-2026" on the right part "2025-2026", which
// is not one number.
bool parseYears(const std::string& text, int& first, int& last) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) {
        if (!parseInt(text, first)) return false;
        last = first;
    } else if (!parseInt(text.substr(0, dash), first) || !parseInt(text.substr(dash + 1), last)) {
        return false;
    }
    // Both end years count towards the limit, hence the strict comparison: 2000-2049 differs by 49
    // and covers 50 years, while 2000-2050 is refused.
    return first >= kFirstYear && last <= kLastYear && first <= last && last - first < kMaxYears;
}

bool writeText(const std::string& path, const std::string& text) {
    if (path == "-") return std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    return pk::writeFileAtomically(path, text);
}

}  // namespace

// Arguments are checked completely before anything is written; then each code gets its own
// calendar. Bad usage returns 2, an unknown code or a failed write returns 1. Files written before
// a failed write stay in place.
int runHolidaysIcsCommand(const CommandArgs& args) {
    pk::Strings::setLanguage("en");
    std::vector<std::string> codes;
    std::optional<std::string> output, outputDir, years;
    // An unknown option, an empty argument or an option without its value lands in the last
    // branch, which empties codes and years and ends the loop, so the usage check below catches
    // it.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--years" && i + 1 < args.size())
            years = args[++i];
        else if (args[i] == "--output" && i + 1 < args.size())
            output = args[++i];
        else if (args[i] == "--output-dir" && i + 1 < args.size())
            outputDir = args[++i];
        else if (!args[i].empty() && args[i][0] != '-')
            codes.push_back(args[i]);
        else
            codes.clear(), years.reset(), i = args.size();
    }
    int first = 0, last = 0;
    if (codes.empty() || !years || (output && outputDir)) {
        std::fprintf(stderr,
                     "usage: pocketkit-cli holidays ics <CODE>... --years YYYY[-YYYY] [--output FILE | "
                     "--output-dir DIR]\n");
        return 2;
    }
    if (!parseYears(*years, first, last)) {
        std::fprintf(stderr, "holidays ics: --years takes YYYY or YYYY-YYYY within %d-%d, at most %d years\n",
                     kFirstYear, kLastYear, kMaxYears);
        return 2;
    }
    // The count is of arguments, so the same code given twice also needs a directory.
    if (codes.size() > 1 && !outputDir) {
        std::fprintf(stderr,
                     "holidays ics: several countries need --output-dir DIR (one file per country)\n");
        return 2;
    }
    // Every code is checked before the first file is written, so one unknown code leaves no
    // partial set. The loop below dereferences the result of build without testing it, so this
    // check has to stay ahead of it.
    for (const auto& code : codes)
        if (pk::HolidayCountry::indexOfCode(code) < 0) {
            std::fprintf(stderr, "holidays ics: unknown country code '%s'\n", code.c_str());
            return 1;
        }
    // Taken once, so all calendars of one run carry the same stamp.
    const std::string stamp = utcStamp();
    for (const auto& code : codes) {
        const auto cal = pk::HolidayCalendar::build(code, first, last, stamp);
        // The file name uses the code as typed: directory "out" and code "US" give out/US.ics.
        // Without a directory or a file, "-" sends the text to standard output.
        const std::string path =
            outputDir ? (std::filesystem::path(*outputDir) / (code + ".ics")).string() : output.value_or("-");
        if (!writeText(path, pk::ICalendar::serialize(*cal))) {
            std::fprintf(stderr, "holidays ics: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

// Expects args[0] to be present; anything but "export" there is handled as an import. Both
// directions pass the passcode check and load the stored events first, and only an import writes
// the data file.
int runDaysUntilFileCommand(const CommandArgs& args) {
    const bool exporting = args[0] == "export";
    const char* who = exporting ? "daysuntil export" : "daysuntil import";
    std::optional<std::string> home, file, passcodeFile;
    // A lone "-" and names with a single leading dash are accepted as FILE. A second name, an
    // unknown "--" option or one without its value resets file and sets home to a marker, which
    // the check below turns into the usage message.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--home" && i + 1 < args.size())
            home = args[++i];
        else if (args[i] == "--passcode-file" && i + 1 < args.size())
            passcodeFile = args[++i];
        else if (!file && (args[i] == "-" || args[i].rfind("--", 0) != 0))
            file = args[i];
        else
            file.reset(), i = args.size(), home = "\x01";
    }
    if (!file || (home && *home == "\x01")) {
        std::fprintf(stderr,
                     "usage: pocketkit-cli daysuntil export|import FILE [--home DIR] [--passcode-file F]\n");
        return 2;
    }
    const pk::AppPaths paths = home ? pk::AppPaths(*home) : pk::AppPaths::fromEnvironment();
    const pk::BuildSettings build = pk::BuildSettings::fromEnvironment();
    const pk::SettingsStore settings(paths.preferencesPath(build.applicationId));
    // Comes before the event data is touched, so a refusal neither outputs nor changes any event.
    if (!cli::areaUnlocked(settings, pk::PasscodeAreaCode::DaysUntil, passcodeFile, who)) return 1;

    const std::string dataPath = paths.dataPath(pk::DaysUntilData::kFileName);
    std::vector<pk::PlistDict> stored;
    std::error_code ec;
    // A missing data file simply means no events yet. One that exists but cannot be read as an
    // array stops the command, because treating it as empty would let an import replace it with
    // the new events alone.
    if (std::filesystem::exists(dataPath, ec)) {
        const auto value = pk::PlistFile::read(dataPath);
        if (!value || !value->isArray()) {
            std::fprintf(stderr, "%s: cannot read %s\n", who, dataPath.c_str());
            return 1;
        }
        for (const auto& item : value->asArray())
            if (item.isDict()) stored.push_back(item.asDict());
    }

    if (exporting) {
        const auto cal = pk::DaysUntilCalendar::exportEvents(stored, utcStamp());
        if (!writeText(*file, pk::ICalendar::serialize(cal))) {
            std::fprintf(stderr, "%s: cannot write %s\n", who, file->c_str());
            return 1;
        }
        return 0;
    }

    // "-" has no special meaning on import: it is opened as a file of that name.
    auto text = cli::readBounded(*file, pk::ICalendar::kMaxBytes, who);
    if (!text) return 1;
    // Parsing finishes before the data file is written, so a damaged calendar leaves the stored
    // events as they were.
    const auto parsed = pk::ICalendar::parse(*text);
    if (!parsed.ok()) {
        std::fprintf(stderr, "%s: %s: %s; nothing was imported\n", who, file->c_str(), parsed.error.c_str());
        return 1;
    }
    const auto imported = pk::DaysUntilCalendar::importEvents(parsed.calendars);
    for (const auto& m : imported.refused) std::fprintf(stderr, "%s: refused %s\n", who, m.c_str());
    for (const auto& m : imported.warnings) std::fprintf(stderr, "%s: %s\n", who, m.c_str());
    // Stored is moved from here and must not be used afterwards; the merged list takes its place.
    const auto merged = pk::DaysUntilCalendar::merge(std::move(stored), imported.records);
    // When nothing was added or updated, neither the folder nor the file is touched. Otherwise the
    // complete merged list is written, not just the changes.
    if (merged.added + merged.updated > 0) {
        // The error code is not examined here; a folder that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(std::filesystem::path(dataPath).parent_path(), ec);
        pk::PlistArray array;
        for (const auto& e : merged.events) array.emplace_back(e);
        if (!pk::PlistFile::writeXml(dataPath, pk::PlistValue(std::move(array)))) {
            std::fprintf(stderr, "%s: cannot write %s\n", who, dataPath.c_str());
            return 1;
        }
    }
    std::printf("added %d, updated %d, refused %zu\n", merged.added, merged.updated, imported.refused.size());
    // Status 3 does not mean that nothing was stored: with three new events and two refused, the
    // line reads "added 3, updated 0, refused 2", the three are saved and the status is still 3.
    return imported.refused.empty() ? 0 : 3;
}
