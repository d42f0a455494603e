// The Holidays list screen off screen, as the application shows it: a tap on its export button
// hands the displayed year's calendar files to the mail composer; a feast of several days shows
// one row per day.
#include "NationalHolidayViewController.h"
#include "pk_holidays_ui_register.h"

#include "calendar/HolidayCountry.h"
#include "calendar/MRKDateLib.h"
#include "calendar/NationalHolidays.h"
#include "formats/ICalendar.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "foundation/ui/testing/ToolScreensTest.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_HolidaysPlugin)

namespace pk {
namespace {

using HolidayScreensTest = test::ToolScreensTest<registerToolModule_pk_holidays_ui>;

TEST_F(HolidayScreensTest, ExportButtonMailsTheShownYear) {
    t.host.clock = MRKDateLib::timeStampOfDay(CalendarDay{2026, 3, 1}) + 12 * 3600;
    NationalHolidayViewController::storeSample(t.ctx, {"GB"}, false);
    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("NationalHolidayViewController"));
    ASSERT_NE(w.item("holidayExportButton", true), nullptr);
    EXPECT_GT(w.item("holidayList")->property("contentHeight").toDouble(), 400);  // the rows are there
    w.click("holidayExportButton");
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const auto& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "GB-2026.ics");
    const auto parsed = ICalendar::parse(std::string(file.data.begin(), file.data.end()));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    bool christmas = false;
    for (const auto& ev : parsed.calendars.at(0).children)
        christmas |= ev.property("DTSTART")->value == "20261225";
    EXPECT_TRUE(christmas);
}

// The texts the items below root show, top to bottom.
std::vector<std::string> shownTexts(QQuickItem* root) {
    std::vector<std::pair<double, std::string>> found;
    std::vector<QQuickItem*> pending{root};
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (!item->isVisible()) continue;
        const QString text = item->property("text").toString();
        if (!text.isEmpty()) found.emplace_back(item->mapToScene(QPointF(0, 0)).y(), text.toStdString());
        for (QQuickItem* child : item->childItems()) pending.push_back(child);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

TEST_F(HolidayScreensTest, AFeastOfSeveralDaysShowsEachDayAndExportsEachDay) {
    t.host.clock = MRKDateLib::timeStampOfDay(CalendarDay{2026, 3, 1}) + 12 * 3600;
    NationalHolidayViewController::storeSample(t.ctx, {"TR"}, false);
    // The Ramadan feast of 2026 as the list has it: the afternoon of 19 March, then 20-22 March.
    std::vector<std::string> feast;
    std::vector<std::string> days;
    auto list = NationalHolidays::holidaysForIndexOfCountry(HolidayCountry::indexOfCode("TR"), 2026);
    ASSERT_TRUE(list);
    std::sort(list->begin(), list->end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    for (const auto& e : *list)
        if (e.date && *e.date >= CalendarDay{2026, 3, 19} && *e.date <= CalendarDay{2026, 3, 22}) {
            feast.push_back(e.title);
            days.push_back(e.date->isoString());
        }
    ASSERT_EQ(feast.size(), 4u);

    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("NationalHolidayViewController"));
    std::vector<std::string> shown;
    test::waitFor([&] {
        shown = shownTexts(w.item("holidayList"));
        return std::find(shown.begin(), shown.end(), feast.back()) != shown.end();
    });
    auto at = shown.begin();
    for (const auto& title : feast) {
        at = std::find(at, shown.end(), title);
        ASSERT_NE(at, shown.end()) << title << " is not shown after the day before it";
    }

    w.click("holidayExportButton");
    ASSERT_EQ(t.host.mails.size(), 1u);
    const auto& file = t.host.mails[0].attachments.at(0);
    const auto parsed = ICalendar::parse(std::string(file.data.begin(), file.data.end()));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    for (const auto& day : days) {
        std::string compact = day;
        compact.erase(std::remove(compact.begin(), compact.end(), '-'), compact.end());
        EXPECT_TRUE(std::any_of(parsed.calendars.at(0).children.begin(),
                                parsed.calendars.at(0).children.end(),
                                [&](const auto& ev) { return ev.property("DTSTART")->value == compact; }))
            << day;
    }
}

}  // namespace
}  // namespace pk
