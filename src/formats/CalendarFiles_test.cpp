// The iCalendar files of pocketkit-cli, read back by other programs: python3-icalendar lists
// every event's dates, rule and UID, and khal imports them into a fresh calendar.
#include "app/PasscodeLock.h"
#include "calendar/CalendarDay.h"
#include "foundation/AppPaths.h"
#include "foundation/BuildSettings.h"
#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "foundation/testing/CliRun.h"
#include "foundation/testing/TestContext.h"
#include "foundation/testing/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

using namespace pk;

namespace {

// Splits at line feeds and drops empty lines, so a trailing newline or a blank separator adds no
// entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

// Keeps empty fields: n tabs always give n + 1 fields, and an empty line gives one empty field.
// The column numbers used in the tests rely on this.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (;;) {
        const auto tab = line.find('\t', pos);
        // Without a further tab the count is npos - pos, still larger than what remains, so substr
        // takes the rest of the line.
        out.push_back(line.substr(pos, tab - pos));
        if (tab == std::string::npos) return out;
        pos = tab + 1;
    }
}

// Gives each test its own temporary home and wraps the outside programs, whose locations come from
// environment variables.
struct CalendarFiles : ::testing::Test {
    test::TempHome home;
    std::string dir(const char* name) const {
        const std::string d = home.path() + "/" + name;
        std::filesystem::create_directories(d);
        return d;
    }
    test::CliResult cli(const std::string& args) { return test::runCli(args); }
    // python3-icalendar's view of the files: UID, DTSTART, DTEND, RRULE, SUMMARY, TRIGGER.
    std::vector<std::vector<std::string>> readByPython(const std::string& files) {
        // The script prints one event per line with tabs between the six columns. A bad status is
        // recorded as a failure, but the rows are still returned to the caller.
        const auto r =
            test::runCli(test::requiredEnv("ICS_PYTHON"), test::requiredEnv("ICS_EVENTS") + " " + files);
        EXPECT_EQ(r.status, 0) << files;
        std::vector<std::vector<std::string>> rows;
        for (const auto& l : lines(r.out)) rows.push_back(split(l));
        return rows;
    }
    // Imports the file into a fresh khal calendar (twice: the second import must update) and
    // lists what khal shows in the range.
    std::vector<std::string> khalList(const std::string& file, const std::string& from, const std::string& to,
                                      const std::string& format) {
        const std::string base = dir("khal");
        // Removes the calendar, configuration and data of an earlier call, so that the listing
        // holds only events from this file.
        std::filesystem::remove_all(base);
        std::filesystem::create_directories(base + "/calendar");
        std::FILE* f = std::fopen((base + "/config").c_str(), "w");
        // Fixed date formats and UTC make the listing independent of the machine's locale and time
        // zone. The doubled percent signs reach the file as single ones.
        std::fprintf(f,
                     "[calendars]\n[[imported]]\npath = %s/calendar\ntype = calendar\n[locale]\n"
                     "timeformat = %%H:%%M\ndateformat = %%Y-%%m-%%d\nlongdateformat = %%Y-%%m-%%d\n"
                     "datetimeformat = %%Y-%%m-%%d %%H:%%M\nlongdatetimeformat = %%Y-%%m-%%d %%H:%%M\n"
                     "local_timezone = UTC\ndefault_timezone = UTC\n",
                     base.c_str());
        std::fclose(f);
        // Both XDG folders point into the temporary home, which keeps the user's own khal
        // calendars out of the test.
        const std::string khal = "LANG=C.UTF-8 LC_ALL=C.UTF-8 XDG_DATA_HOME=" + base +
                                 "/data XDG_CONFIG_HOME=" + base + " " + test::requiredEnv("KHAL") +
                                 " --config " + base + "/config";
        for (int i = 0; i < 2; ++i) EXPECT_EQ(test::runCli(khal, "import --batch " + file).status, 0);
        // The empty day format keeps day headings out, so that each line is one event in the
        // caller's format.
        const auto r =
            test::runCli(khal, "list --day-format '' --format '" + format + "' " + from + " " + to);
        EXPECT_EQ(r.status, 0);
        auto out = lines(r.out);
        // Sorted so that callers can compare without depending on the order in which khal prints.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// The command's plain text listing serves as the reference: the same holidays must come back from
// the calendar files through both readers.
TEST_F(CalendarFiles, HolidaysAreReadByOtherProgramsWithStableUids) {
    const std::string out = dir("out"), again = dir("again");
    ASSERT_EQ(cli("holidays ics US KR --years 2026-2027 --output-dir " + out).status, 0);
    // KR is written a second time, alone and to a named file, for the comparison of UIDs at the
    // end.
    ASSERT_EQ(cli("holidays ics KR --years 2026-2027 --output " + again + "/KR.ics").status, 0);
    for (const std::string code : {"US", "KR"}) {
        std::vector<std::string> expected, khalExpected;
        for (const char* year : {"2026", "2027"})
            for (const auto& l : lines(cli("holidays " + code + " " + year).out)) {
                const auto f = split(l);
                // A dash stands where the date would be, so this line has no day to look for in
                // the file.
                if (f[0] == "-") continue;
                const auto day = *CalendarDay::fromIsoString(f[0]);
                // The end date of an all-day event is exclusive in iCalendar: a holiday on
                // 2026-01-01 ends on 2026-01-02. The dash is the missing recurrence rule.
                expected.push_back(f[0] + "\t" + day.addingDays(1).isoString() + "\t-\t" + f[1]);
                khalExpected.push_back(f[0] + " " + f[1]);
            }
        std::sort(expected.begin(), expected.end());
        std::sort(khalExpected.begin(), khalExpected.end());
        // Keeps the comparisons from passing on two empty lists.
        ASSERT_GT(expected.size(), 10u);
        const auto rows = readByPython(out + "/" + code + ".ics");
        std::vector<std::string> got;
        std::set<std::string> uids;
        for (const auto& r : rows) {
            // Stops the test before the column accesses below could run past a short row.
            ASSERT_EQ(r.size(), 6u);
            // The UID in column 0 is left out because the text listing has none; it goes into the
            // set instead, whose size shows whether any UID occurs twice.
            got.push_back(r[1] + "\t" + r[2] + "\t" + r[3] + "\t" + r[4]);
            uids.insert(r[0]);
        }
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected) << code;
        EXPECT_EQ(uids.size(), rows.size()) << code;
        EXPECT_EQ(khalList(out + "/" + code + ".ics", "2026-01-01", "2027-12-31", "{start-date} {title}"),
                  khalExpected)
            << code;
    }
    // Compares whole rows, UIDs included, so exporting KR with another country or alone must give
    // the same identifiers.
    EXPECT_EQ(readByPython(again + "/KR.ics"), readByPython(out + "/KR.ics"));
    EXPECT_EQ(cli("holidays ics US KR --years 2026").status, 2);  // several countries need a folder
    // An unknown country code ends with status 1, while the over-long range of years below ends
    // with 2 like the missing folder above.
    EXPECT_EQ(cli("holidays ics XX --years 2026").status, 1);
    EXPECT_EQ(cli("holidays ics US --years 2026-2100").status, 2);
}

// Takes a sample store through export, import into a second home and export again, with separate
// homes so that nothing is left over from the source.
TEST_F(CalendarFiles, DaysUntilEventsGoOutAndComeBackTheSame) {
    const std::string from = home.path() + "/from", to = home.path() + "/to",
                      ics = home.path() + "/events.ics";
    std::filesystem::create_directories(from + "/Library");
    // Works on a copy, which leaves the shared sample file untouched. The Library folder has to
    // exist before the copy.
    std::filesystem::copy_file(test::requiredEnv("DAYSUNTIL_TESTDATA") + "/DDayData-sample.db",
                               from + "/Library/DDayData.db");
    ASSERT_EQ(cli("daysuntil export " + ics + " --home " + from).status, 0);
    std::vector<std::string> got;
    // Leaves out the UID in column 0; the last check of this test covers it by comparing full
    // rows.
    for (const auto& r : readByPython(ics))
        got.push_back(r[1] + " " + r[2] + " " + r[3] + " " + r[4] + " " + r[5]);
    // Listed in sorted order, to match the sort below. All-day ends are exclusive, so Festival
    // runs from 8 to 12 May. The event of 10 May has neither end nor title, hence the two spaces
    // in a row, and -P14D is an alarm 14 days before Trip.
    const std::vector<std::string> expected = {
        "1988-02-29 1988-03-01 FREQ=YEARLY Birthday -",
        "2023-01-02T18:30:00 2023-01-02T20:00:00 FREQ=WEEKLY Gym -",
        "2023-04-01 2023-04-02 - Exam -",
        "2023-05-08 2023-05-13 - Festival -",
        "2023-05-10T08:00:00 - -  -",
        "2023-05-20 2023-05-24 - Trip -P14D",
    };
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected);
    // This also checks that khal expands the recurrence: Gym starts on 2 January and its weekly
    // rule reaches 1 May after 17 weeks. The untitled event leaves a trailing space after its
    // time.
    const auto khal = khalList(ics, "2023-05-01", "2023-05-31", "{start} {title}");
    // Looks for single lines instead of comparing the whole list, since the other weeks of Gym
    // fall in the range too.
    for (const char* shown :
         {"2023-05-08 Festival", "2023-05-20 Trip", "2023-05-10 08:00 ", "2023-05-01 18:30 Gym"})
        EXPECT_NE(std::find(khal.begin(), khal.end(), shown), khal.end()) << shown;

    // Into an empty store and out again: the same events with the same UIDs; a second import
    // updates them.
    const std::string back = home.path() + "/back.ics";
    const auto first = cli("daysuntil import " + ics + " --home " + to);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, "added 6, updated 0, refused 0\n");
    // The same file again must match all six stored events instead of adding copies.
    EXPECT_EQ(cli("daysuntil import " + ics + " --home " + to).out, "added 0, updated 6, refused 0\n");
    ASSERT_EQ(cli("daysuntil export " + back + " --home " + to).status, 0);
    EXPECT_EQ(readByPython(back), readByPython(ics));
}

TEST_F(CalendarFiles, DamagedFilesWriteNothingAndRefusedEventsAreNamed) {
    const std::string bad = home.path() + "/bad.ics", mixed = home.path() + "/mixed.ics";
    const std::string store = home.path() + "/Library/DDayData.db";
    // The assertion inside leaves only the lambda when it fails; the test itself goes on.
    auto write = [](const std::string& path, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(path, text));
    };
    // The text breaks off before END:VEVENT and END:VCALENDAR. The import must fail as a whole,
    // without even creating the store.
    write(bad, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Half\r\nDTSTART:20260101T100000Z\r\n");
    EXPECT_EQ(cli("daysuntil import " + bad + " --home " + home.path()).status, 1);
    EXPECT_FALSE(std::filesystem::exists(store));
    // The first event can be stored; the second repeats on two weekdays and is refused. Status 3
    // reports such a partial import, and the store must then hold just the one event.
    write(mixed,
          "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:Fine\r\nDTSTART;VALUE=DATE:20260101\r\nEND:VEVENT\r\n"
          "BEGIN:VEVENT\r\nSUMMARY:Mondays and Wednesdays\r\nDTSTART:20260105T090000\r\n"
          "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const auto r = cli("daysuntil import " + mixed + " --home " + home.path());
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "added 1, updated 0, refused 1\n");
    const auto stored = PlistFile::read(store);
    ASSERT_TRUE(stored && stored->isArray());
    EXPECT_EQ(stored->asArray().size(), 1u);
    // A store that cannot be read is not overwritten.
    write(store, "not a property list");
    EXPECT_EQ(cli("daysuntil import " + mixed + " --home " + home.path()).status, 1);
    EXPECT_EQ(readWholeFile(store), "not a property list");
}

// Runs export and import of both areas with no passcode, a wrong one and the right one, and
// watches whether the target file appears.
TEST_F(CalendarFiles, GuardedAreasNeedThePasscode) {
    struct Case {
        const char* guardKey;
        const char* command;  // FILE is replaced by the output path
    };
    const Case cases[] = {{PasscodeKeys::RequireDaysUntil, "daysuntil export FILE"},
                          {PasscodeKeys::RequireDaysUntil, "daysuntil import FILE"},
                          {PasscodeKeys::RequirePCalendar, "period export FILE"},
                          {PasscodeKeys::RequirePCalendar, "period import FILE"}};
    const std::string right = home.path() + "/right", wrong = home.path() + "/wrong",
                      out = home.path() + "/out";
    // The file ends in a newline while the record below is made from the bare digits, so the
    // command has to accept the line ending.
    ASSERT_TRUE(writeFileAtomically(right, "4711\n"));
    ASSERT_TRUE(writeFileAtomically(wrong, "1234\n"));
    for (const auto& c : cases) {
        {
            // The block ends the life of this store before the command runs, and synchronize puts
            // the settings on disk where the command reads them.
            SettingsStore settings(
                AppPaths(home.path()).preferencesPath(BuildSettings::fromEnvironment().applicationId));
            settings.setBool(PasscodeKeys::Enabled, true);
            // All cases share one home, so the guard of the previous case is switched off before
            // this case's own is set. Each refusal then comes from the one guard under test.
            settings.setBool(PasscodeKeys::RequireDaysUntil, false);
            settings.setBool(PasscodeKeys::RequirePCalendar, false);
            settings.setBool(c.guardKey, true);
            settings.setObject(PasscodeKeys::Saved, PlistValue(PlistData{PasscodeLock::makeRecord(
                                                        "4711", std::vector<std::uint8_t>(16, 7), 1000)}));
            ASSERT_TRUE(settings.synchronize());
        }
        std::string base = c.command;
        base.replace(base.find("FILE"), 4, out);
        base += " --home " + home.path();
        const bool exporting = base.find("export") != std::string::npos;
        const bool period = base.find("period") != std::string::npos;
        // Clears what the previous case left at this path, as exports write to it and imports read
        // from it.
        std::filesystem::remove(out);
        if (!exporting)
            ASSERT_TRUE(writeFileAtomically(
                out, period
                         ? "start,end,cycle_length\r\n2012-03-01,2012-03-05,28\r\n"
                         : "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n"));
        // An export is judged by its output file, an import by the store it would create. As the
        // store stays for later cases, a second import case for the same area would find it
        // already there and fail the absence check.
        const std::string written =
            exporting ? out : home.path() + (period ? "/Library/blossomData.db" : "/Library/DDayData.db");
        EXPECT_EQ(cli(base).status, 1) << base;
        EXPECT_EQ(cli(base + " --passcode-file " + wrong).status, 1) << base;
        EXPECT_FALSE(std::filesystem::exists(written)) << base;
        // Comes last because success creates the file whose absence was checked just before.
        EXPECT_EQ(cli(base + " --passcode-file " + right).status, 0) << base;
        EXPECT_TRUE(std::filesystem::exists(written)) << base;
    }
}

}  // namespace
