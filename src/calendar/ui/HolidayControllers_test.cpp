// The Holidays screens' controllers, headless, as a user drives them, in the region the test runs
// in (registered for en_US and de_DE): what the rows and headers say, the year strip, the Add
// screen's search, checks and saving order, and the reorder screen.
#include "HolidayCountryAddViewController.h"
#include "HolidayCountrySettingViewController.h"
#include "HolidayScreens.h"
#include "NationalHolidayViewController.h"

#include "calendar/HolidayCountry.h"
#include "calendar/HolidayNationsFile.h"
#include "calendar/MRKDateLib.h"
#include "formats/ICalendar.h"
#include "foundation/CommonUI.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <QVariantMap>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pk {
namespace {

using Codes = std::vector<std::string>;

bool german() { return CommonUI::userLocaleName() == "de_DE"; }
std::string s(const QVariant& v) { return v.toString().toStdString(); }

struct HolidaysTest : ::testing::Test {
    test::TestContext t;

    void setToday(int y, int m, int d) {
        t.host.clock = MRKDateLib::timeStampOfDay(CalendarDay{y, m, d}) + 12 * 3600;
    }
    void choose(const Codes& codes, bool lunar = false) {
        NationalHolidayViewController::storeSample(t.ctx, codes, lunar);
    }
    std::string path() const { return t.ctx.dataPath(HolidayNationsFile::kFileName); }
    Codes file() const {
        Codes out;
        const auto value = PlistFile::read(path());
        if (!value || !value->isArray()) return {"<unreadable>"};
        for (const auto& v : value->asArray()) out.push_back(v.isString() ? v.asString() : "<not a string>");
        return out;
    }
    // The row of a section with that holiday (its English name, shown in the user's language).
    static QVariantMap row(const QVariantList& sections, int section, const std::string& title) {
        const std::string shown = Strings::tr("holidays", title);
        for (const auto& r : sections[section].toMap()["rows"].toList())
            if (s(r.toMap()["title"]) == shown) return r.toMap();
        ADD_FAILURE() << "no row " << title;
        return {};
    }
};

TEST_F(HolidaysTest, FirstStartShowsTheRegionFirstAndTheHowToOnce) {
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    const Codes expected = german() ? Codes{"DE", "US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"}
                                    : Codes{"US", "GB", "FR", "IT", "KR", "JP", "IL", "SA"};
    EXPECT_EQ(screen.nationsArray(), expected);
    EXPECT_EQ(file(), expected);
    const QVariantList sections = screen.sections();
    ASSERT_EQ(sections.size(), static_cast<int>(expected.size()));
    const QVariantMap first = sections[0].toMap();
    const int count = first["rows"].toList().size();
    EXPECT_GT(count, 5);
    EXPECT_EQ(s(first["header"]), (german() ? "Germany (" : "United States (") + std::to_string(count) + ")");
    // The list's lines: each country's header, then its rows, in the sections' order.
    QVariantList lines;
    for (const QVariant& section : sections) {
        const QVariantMap m = section.toMap();
        lines.push_back(
            QVariantMap{{"header", true}, {"text", m["header"]}, {"flagSource", m["flagSource"]}});
        lines.append(m["rows"].toList());
    }
    EXPECT_EQ(screen.entries(), lines);

    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, german() ? "Anleitung" : "How To Use");
    EXPECT_NE(t.host.alerts[0].alert.message, "HolidayHelp");
    screen.viewWillAppear();
    NationalHolidayViewController again(t.ctx);
    again.viewWillAppear();
    EXPECT_EQ(t.host.alerts.size(), 1u);
    again.infoButton();
    EXPECT_EQ(t.host.alerts.size(), 2u);
}

TEST_F(HolidaysTest, RowsSayCountdownDatesMovesAndLunarDates) {
    setToday(2024, 12, 25);
    choose({"XX", "US", "KR"}, true);
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    const QVariantList sections = screen.sections();
    ASSERT_EQ(sections.size(), 2);  // the unknown code has no section
    EXPECT_EQ(s(sections[0].toMap()["code"]), "US");

    const QVariantMap christmas = row(sections, 0, "Christmas Day");
    EXPECT_EQ(s(christmas["countdown"]), "D+0");
    EXPECT_FALSE(christmas["upcoming"].toBool());
    EXPECT_EQ(s(christmas["fullDate"]),
              german() ? "Mittwoch, 25. Dezember 2024" : "Wednesday, December 25, 2024");
    EXPECT_EQ(s(row(sections, 0, "New Year's Day")["countdown"]), "D+359");
    const QVariantMap eve = row(sections, 0, "New Year's Eve");
    EXPECT_EQ(s(eve["countdown"]), "D-6");
    EXPECT_TRUE(eve["upcoming"].toBool());

    // Lunar New Year 2024 fell on 10 February: the first day of the first lunar month.
    const QVariantMap seol = row(sections, 1, "Seol-nal(New Year)");
    EXPECT_EQ(s(seol["lunarDate"]), german() ? "01.01.2024" : "Jan 1, 2024");
    // Rows alternate their shade.
    const QVariantList rows = sections[1].toMap()["rows"].toList();
    for (int i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].toMap()["shade"].toInt(), i % 2);
}

TEST_F(HolidaysTest, ArgentinaShowsWhereColumbusDayMovedFrom) {
    setToday(2011, 10, 1);
    choose({"AR"});
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    const QVariantMap columbus = row(screen.sections(), 0, "Columbus Day");
    EXPECT_EQ(s(columbus["movedFrom"]), german() ? "* Verschoben vom 12.10.11" : "* Moved from 10/12/11");
    EXPECT_EQ(s(columbus["lunarDate"]), "");  // lunar dates are off
    EXPECT_EQ(s(row(screen.sections(), 0, "New Year's Day")["movedFrom"]), "");
}

TEST_F(HolidaysTest, YearStripMovesTheYearAndRebuildsAMomentLater) {
    setToday(2011, 6, 1);
    choose({"US"});
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    ASSERT_EQ(screen.year(), 2011);
    EXPECT_EQ(screen.yearLabels().first().toInt(), 2004);
    EXPECT_EQ(screen.yearLabels().last().toInt(), 2018);

    struct Drag {
        double start, release, travelled;
        int year;
    };
    for (const Drag& d : {Drag{250, 120, 130, 2013}, Drag{200, 180, 20, 2013}, Drag{225, 224, 3, 2014},
                          Drag{97, 96, 3, 2013}, Drag{40, 300, 260, 2009}}) {
        screen.yearStripReleased(d.start, d.release, d.travelled);
        EXPECT_EQ(screen.year(), d.year);
        EXPECT_EQ(screen.yearLabels()[7].toInt(), d.year);
        EXPECT_TRUE(screen.rebuildPending());
        t.host.advance(0.1);
        EXPECT_FALSE(screen.rebuildPending());
        ASSERT_TRUE(screen.nationalHolidays());
        EXPECT_EQ(screen.nationalHolidays()->year(), d.year);
        const std::string newYear = s(row(screen.sections(), 0, "New Year's Day")["fullDate"]);
        EXPECT_NE(newYear.find(std::to_string(d.year)), std::string::npos) << newYear;
    }
}

TEST_F(HolidaysTest, AddScreenSearchesChecksAndSavesNewCountriesFirst) {
    choose({"US", "GB"});
    HolidayCountryAddViewController add(t.ctx);
    add.viewWillAppear();
    EXPECT_EQ(add.title().toStdString(), german() ? "Feiertage hinzufügen" : "Add Holidays");
    EXPECT_EQ(add.sections().size(), add.indexLetters().size());

    add.setSearchText("KOR");
    QVariantList found = add.sections();
    ASSERT_EQ(found.size(), 1);
    QVariantList rows = found[0].toMap()["rows"].toList();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(s(rows[0].toMap()["name"]), "South Korea");
    EXPECT_FALSE(rows[0].toMap()["checked"].toBool());
    add.toggle("South Korea");  // from the search results
    EXPECT_TRUE(add.sections()[0].toMap()["rows"].toList()[0].toMap()["checked"].toBool());
    add.cancelSearch();
    EXPECT_GT(add.sections().size(), 1);

    add.toggle("Argentina");
    add.toggle("United Kingdom");  // unchecked
    // The names already chosen stay highlighted until saved.
    for (const auto& section : add.sections())
        for (const auto& r : section.toMap()["rows"].toList())
            EXPECT_EQ(r.toMap()["chosen"].toBool(),
                      s(r.toMap()["code"]) == "US" || s(r.toMap()["code"]) == "GB");

    add.setListOrderByAlphabet(true);
    add.setShowLunarDate(true);
    EXPECT_EQ(t.ctx.settings.stringForKey("HolidaySortWithDate"), "NO");
    EXPECT_EQ(t.ctx.settings.stringForKey("HolidayShowLunarDate"), "YES");

    add.doneButton();
    EXPECT_EQ(file(), (Codes{"AR", "KR", "US"}));
    EXPECT_TRUE(t.host.hasCall("popScreen"));
}

TEST_F(HolidaysTest, TheLastCountryCannotBeUnchecked) {
    choose({"JP"});
    HolidayCountryAddViewController add(t.ctx);
    add.toggle("Japan");
    ASSERT_NE(t.host.lastAlert(), nullptr);
    EXPECT_EQ(t.host.lastAlert()->alert.message, german() ? "Mindestens ein Land muss ausgewählt sein."
                                                          : "There must be at least one holiday selected.");
    EXPECT_TRUE(add.selection().isChecked(HolidayCountry::indexOfCode("JP")));
    add.editButton();
    EXPECT_EQ(file(), (Codes{"JP"}));
    ASSERT_FALSE(t.host.screenStack.empty());
    EXPECT_EQ(t.host.screenStack.back(), "HolidayCountrySettingViewController");
}

TEST_F(HolidaysTest, ReorderScreenMovesDeletesAndWritesOnDone) {
    choose({"US", "KR", "ZZ", "JP"});
    HolidayCountrySettingViewController reorder(t.ctx);
    const QVariantList rows = reorder.rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(s(rows[1].toMap()["name"]), "South Korea");
    EXPECT_EQ(s(rows[2].toMap()["name"]), "ZZ");  // kept, shown as its code
    reorder.moveRow(3, 0);
    EXPECT_TRUE(reorder.deleteRow(2));
    EXPECT_EQ(file(), (Codes{"US", "KR", "ZZ", "JP"}));  // nothing written before "Done"
    EXPECT_TRUE(reorder.deleteRow(0));
    EXPECT_TRUE(reorder.deleteRow(0));
    EXPECT_FALSE(reorder.canDelete());
    EXPECT_FALSE(reorder.deleteRow(0));
    reorder.doneButton();
    EXPECT_EQ(file(), (Codes{"ZZ"}));

    // The main screen leaves the unknown code out, and the Add screen reads the file again on
    // its next appearance.
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    EXPECT_TRUE(screen.sections().isEmpty());
}

}  // namespace
}  // namespace pk

namespace pk {
namespace {

TEST_F(HolidaysTest, ExportMailsTheYearAsOneCalendarFilePerCountry) {
    setToday(2026, 3, 1);
    choose({"US", "KR"});
    NationalHolidayViewController screen(t.ctx);
    screen.viewWillAppear();
    t.host.alerts.clear();
    screen.exportButton();
    ASSERT_EQ(t.host.mails.size(), 1u);
    const MailMessage& mail = t.host.mails[0];
    ASSERT_EQ(mail.attachments.size(), 2u);
    for (std::size_t n = 0; n < 2; ++n) {
        const MailAttachment& a = mail.attachments[n];
        EXPECT_EQ(a.fileName, n == 0 ? "US-2026.ics" : "KR-2026.ics");
        EXPECT_EQ(a.mimeType, "text/calendar");
        const auto parsed = ICalendar::parse(std::string(a.data.begin(), a.data.end()));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        std::size_t dated = 0;
        for (int k = 0; k < screen.nationalHolidays()->countOfHolidaysForNation(static_cast<int>(n)); ++k)
            dated += screen.nationalHolidays()->dateForNation(static_cast<int>(n), k).has_value();
        EXPECT_EQ(parsed.calendars.at(0).children.size(), dated);
        EXPECT_GT(dated, 5u);
    }
    EXPECT_TRUE(t.host.alerts.empty());

    // Without mail: the alert, and nothing composed.
    t.host.mailAvailable = false;
    screen.exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, Strings::tr("common", "NoEmail"));
}

}  // namespace

// Every country shows its own flag; only the Netherlands Antilles (dissolved) show the globe.
TEST(HolidayFlags, EveryCountryHasItsOwnFlag) {
    const QString globe = holidayFlagSource("");
    for (const auto& row : HolidayCountry::rows())
        EXPECT_EQ(holidayFlagSource(row.code) == globe, row.code == "AN") << row.code;
}

}  // namespace pk
