// The Holidays list screen off screen, as the application shows it: a tap on its export button
// hands the displayed year's calendar files to the mail composer.
#include "NationalHolidayViewController.h"
#include "pk_holidays_ui_register.h"

#include "calendar/MRKDateLib.h"
#include "formats/ICalendar.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_HolidaysPlugin)

namespace pk {
namespace {

struct HolidayScreensTest : ::testing::Test {
    test::TestContext t;
    std::unique_ptr<test::MessageCollector> messages;
    void SetUp() override {
        test::quickApp();
        messages = std::make_unique<test::MessageCollector>();
        ScreenCatalog::clear();
        registerToolModule_pk_holidays_ui();
        AppContext::setCurrent(&t.ctx);
    }
    void TearDown() override {
        AppContext::setCurrent(nullptr);
        ScreenCatalog::clear();
        // The list's row loaders report "Component is not ready" once per row made, although
        // every row is then shown; that line is the only one tolerated here.
        for (const auto& m : test::MessageCollector::list())
            EXPECT_EQ(m, QStringLiteral("QQmlComponent: Component is not ready")) << messages->text();
        messages.reset();
    }
};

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

}  // namespace
}  // namespace pk
