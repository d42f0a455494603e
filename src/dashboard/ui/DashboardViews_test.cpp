// The Dashboard in a real window, offscreen, as the application opens it: with the Days Until
// area locked its card shows only its title and "Locked", no event title is on screen, and a tap
// on the card with the right passcode brings the events.
#include "pk_dashboard_ui_register.h"

#include "app/PasscodeGuard.h"
#include "dashboard/DashboardSettings.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"
#include "planners/DaysUntilData.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

using namespace pk;

namespace {

using Window = test::StackWindow;

// The texts of the items named `name` below root, made or visible.
QStringList textsNamed(QQuickItem* root, const QString& name, bool visibleOnly) {
    QStringList out;
    if (!root || (visibleOnly && !root->isVisible())) return out;
    if (root->objectName() == name) out << root->property("text").toString();
    for (QQuickItem* child : root->childItems()) out << textsNamed(child, name, visibleOnly);
    return out;
}

}  // namespace

TEST(DashboardViews, ALockedDaysUntilCardShowsNoEventUntilTheRightPasscode) {
    test::quickApp();
    test::TestContext t;
    namespace K = PasscodeKeys;
    PasscodeCheck::reset();
    PasscodeGuard::lockAreas();
    t.settings.setBool(K::UseSimple, true);
    PasscodeLock(t.settings, t.host, t.build.passphrase).storePasscode("1234", "");
    t.settings.setBool(K::RequireApp, false);
    t.settings.setBool(K::RequireDaysUntil, true);
    ASSERT_TRUE(DashboardSettings::write(t.ctx.dataPath(DashboardSettings::kFileName),
                                         {{DashboardSection::DaysUntil, true, 2, 1, {}}}));
    DaysUntilData data(t.paths.libraryDir(), [&] { return t.host.clock; });
    data.prepareData(true);
    for (const char* title : {"Anniversary", "Exam"})
        data.insertDDay({{DDayKeys::Title, PlistValue(title)},
                         {DDayKeys::Date, PlistValue(PlistDate{t.host.clock + 5 * 86400.0})}},
                        std::nullopt);
    AppContext::setCurrent(&t.ctx);
    ScreenCatalog::clear();
    registerToolModule_pk_dashboard_ui();
    {
        Window w;
        ASSERT_TRUE(w.root);
        const auto view = ScreenCatalog::viewFor("DashboardViewController");
        ASSERT_TRUE(view);
        t.host.screenStack.push_back("DashboardViewController");
        QQuickItem* screen = w.push(*view);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(textsNamed(screen, "eventTitle", false), QStringList{});
        EXPECT_EQ(textsNamed(screen, "lockedText", true), QStringList{"Locked"});
        test::saveSnapshot(*w.window, "dashboard-locked");

        QQuickItem* card = test::findItem(screen, "dashboardSection_daysUntil", true);
        ASSERT_NE(card, nullptr);
        QTest::mouseClick(w.window.get(), Qt::LeftButton, {},
                          card->mapToScene(QPointF(card->width() / 2, card->height() / 2)).toPoint());
        ASSERT_EQ(t.host.presentedScreens, std::vector<std::string>{"PasscodeViewController"});
        auto request = PasscodeCheck::takePending();
        ASSERT_TRUE(request && request->delegate);
        request->result = request->delegate->verifyPasscode("1234", request->tag);
        t.host.dismissScreen(false);
        PasscodeCheck::finish(request);
        EXPECT_TRUE(test::waitFor([&] {
            return textsNamed(screen, "eventTitle", true) == QStringList({"Anniversary", "Exam"});
        })) << textsNamed(screen, "eventTitle", true).join(", ").toStdString();
        EXPECT_EQ(textsNamed(screen, "lockedText", true), QStringList{});
        EXPECT_EQ(t.host.screenStack, std::vector<std::string>{"DashboardViewController"}) << "stays";
        for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
    }
    AppContext::setCurrent(nullptr);
    ScreenCatalog::clear();
    PasscodeCheck::reset();
    PasscodeGuard::lockAreas();
}
