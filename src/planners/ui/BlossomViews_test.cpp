// The pCalendar screens open offscreen in a navigation stack, as the application opens them.
// Behind the application passcode the calendar shows the prompt first: while it is up no item
// that shows a day exists, and the right passcode brings the plates and the summary.
// With PK_SNAPSHOT_DIR=<dir> the pictures are saved there.
#include "pk_pcalendar_ui_register.h"

#include "app/PasscodeGuard.h"
#include "calendar/LocalCalendar.h"
#include "calendar/MRKDateLib.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "planners/BlossomData.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_PCalendarPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

using namespace pk;

namespace {

using Window = test::StackWindow;

// The texts of every item below root that shows one, made or visible.
void collectTexts(QQuickItem* root, bool visibleOnly, QStringList& out) {
    if (!root || (visibleOnly && !root->isVisible())) return;
    const QVariant text = root->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (QQuickItem* child : root->childItems()) collectTexts(child, visibleOnly, out);
}

// A text that shows a day: a day of a month on a plate, or a day written out.
bool showsDay(const QString& text, const QStringList& periodDays) {
    static const QRegularExpression dayNumber(QStringLiteral("^([1-9]|[12][0-9]|3[01])$"));
    return dayNumber.match(text).hasMatch() || periodDays.contains(text);
}

struct BlossomViews : ::testing::Test {
    test::TestContext t;
    QStringList periodDays;

    BlossomViews() {
        test::quickApp();
        t.host.clock = LocalCalendar::current().midnightOf(*CalendarDay::fromIsoString("2012-03-20")) + 36000;
        t.settings.setBool("kDefaultPCalendarWarningMessageSigned", true);
        t.settings.setBool("DoNotShowInstructionForPCalendar", true);
        BlossomData d;
        d.history = {{BlossomData::kInput, *CalendarDay::fromIsoString("2012-03-01"),
                      *CalendarDay::fromIsoString("2012-03-05"), "28"}};
        d.makePrediction(BlossomData::offsetFromGMT(t.host.clock));
        EXPECT_TRUE(BlossomStore::write(t.ctx.dataPath(BlossomData::kFileName), d));
        for (const auto& e : d.history)
            periodDays << QString::fromStdString(MRKDateLib::stringFromDate(e.start));
        PasscodeCheck::reset();
        PasscodeGuard::lockAreas();
        AppContext::setCurrent(&t.ctx);
        ScreenCatalog::clear();
        registerToolModule_pk_pcalendar_ui();
    }
    ~BlossomViews() override {
        AppContext::setCurrent(nullptr);
        PasscodeCheck::reset();
        PasscodeGuard::lockAreas();
    }
    QQuickItem* open(Window& w, const char* name) {
        const auto view = ScreenCatalog::viewFor(name);
        EXPECT_TRUE(view) << name;
        t.host.screenStack.push_back(name);
        return view ? w.push(*view) : nullptr;
    }
};

}  // namespace

TEST_F(BlossomViews, LockedCalendarShowsThePromptAloneUntilTheRightPasscode) {
    t.settings.setBool(PasscodeKeys::UseSimple, true);
    PasscodeLock(t.settings, t.host, t.build.passphrase).storePasscode("1234", "");
    t.settings.setBool(PasscodeKeys::RequireApp, false);
    t.settings.setBool(PasscodeKeys::RequirePCalendar, true);

    Window w;
    ASSERT_TRUE(w.root);
    QQuickItem* screen = open(w, "BlossomCalendarViewController");
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(t.host.presentedScreens, std::vector<std::string>{"PasscodeViewController"});
    ASSERT_TRUE(test::waitForFrame(*w.window));
    QStringList made;
    collectTexts(w.window->contentItem(), false, made);
    for (const QString& text : made) EXPECT_FALSE(showsDay(text, periodDays)) << text.toStdString();
    EXPECT_FALSE(test::findItem(screen, "rightButton", true)) << "no way into the list";
    test::saveSnapshot(*w.window, "pcalendar-locked");

    // The passcode screen takes the right passcode and closes.
    auto request = PasscodeCheck::takePending();
    ASSERT_TRUE(request && request->delegate);
    request->result = request->delegate->verifyPasscode("1234", request->tag);
    t.host.dismissScreen(false);
    PasscodeCheck::finish(request);
    ASSERT_TRUE(test::waitFor([&] {
        QStringList shown;
        collectTexts(w.window->contentItem(), true, shown);
        return shown.contains(periodDays.front()) && shown.contains("20");
    }));
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}

// The list's export button, tapped: the recorded periods go to the mail composer as CSV.
TEST_F(BlossomViews, ListExportButtonMailsTheRecordedPeriods) {
    Window w;
    QQuickItem* list = open(w, "BlossomViewController");
    ASSERT_NE(list, nullptr);
    QQuickItem* button = test::findItem(list, "periodExportButton", true);
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, test::centreOf(button));
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const auto& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "periods.csv");
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()),
              "start,end,cycle_length\r\n2012-03-01,2012-03-05,28\r\n");
}
