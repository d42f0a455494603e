// The Days Until main screen off screen, as the application shows it: a tap on its export
// button hands the events to the mail composer as a calendar file.
#include "DaysUntilMainViewController.h"
#include "pk_daysuntil_ui_register.h"

#include "formats/ICalendar.h"
#include "foundation/PlistFile.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "foundation/ui/testing/ToolScreensTest.h"
#include "planners/DaysUntilData.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_DaysUntilPlugin)

namespace pk {
namespace {

using DaysUntilScreensTest = test::ToolScreensTest<registerToolModule_pk_daysuntil_ui>;

TEST_F(DaysUntilScreensTest, ExportButtonMailsTheEvents) {
    t.host.clock = LocalDateTime{2023, 5, 10, 12, 0, 0}.timeStamp();
    PlistDict trip{{DDayKeys::Title, PlistValue("Trip")},
                   {DDayKeys::Date, PlistValue(PlistDate{LocalDateTime{2023, 6, 1, 0, 0, 0}.timeStamp()})}};
    ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("DDayData.db"), PlistValue(PlistArray{PlistValue(trip)})));
    test::QuickWindow w;
    ASSERT_TRUE(w.loadScreen("DaysUntilMainViewController"));
    ASSERT_NE(w.item("exportButton", true), nullptr);
    w.click("exportButton");
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const auto& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "DaysUntil.ics");
    const auto parsed = ICalendar::parse(std::string(file.data.begin(), file.data.end()));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.calendars.at(0).children.size(), 1u);
    EXPECT_EQ(parsed.calendars[0].children[0].property("SUMMARY")->value, "Trip");
    EXPECT_EQ(parsed.calendars[0].children[0].property("DTSTART")->value, "20230601");
}

}  // namespace
}  // namespace pk
