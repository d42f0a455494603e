// The Data Management screen off screen, driven as a person drives it: the password switch, a
// protected backup asked twice, and its restore asked for the password (a wrong one said so
// and nothing changed), on the fake host with the real archive core.
#include "backup/ui/DMMenuViewController.h"
#include "pk_backup_ui_register.h"

#include "foundation/AppContext.h"
#include "foundation/PlistFile.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <filesystem>
#include <fstream>

Q_IMPORT_QML_PLUGIN(Pocketkit_BackupPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

namespace pk {
namespace {

namespace fs = std::filesystem;

std::string tb(const std::string& key) { return Strings::tr("backup", key); }

struct DataManagementScreen : ::testing::Test {
    test::TestContext t;
    FakeHost& host = t.host;
    test::QuickWindow w;

    DataManagementScreen() {
        t.ctx.build.backupServer = "http://127.0.0.1:9";
        AppContext::setCurrent(&t.ctx);
        ScreenCatalog::clear();
        registerToolModule_pk_backup_ui();
    }
    ~DataManagementScreen() override { AppContext::setCurrent(nullptr); }

    // Runs the fake host's timers and posted work, and the window's events, until `until`.
    bool settle(const std::function<bool()>& until) {
        return test::waitFor(
            [&] {
                if (host.pendingTimerCount() > 0) host.advance(0.1);
                host.runPosted();
                return until();
            },
            20000);
    }
    bool shows(const char* objectName) {
        QQuickItem* item = w.item(objectName, true);
        return item && item->isVisible();
    }
    QString textOf(const char* objectName) {
        QQuickItem* item = w.item(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // The rows are made again whenever the screen changes: looked up each time.
    bool switchedOn() {
        QQuickItem* item = w.item("switch_protect", true);
        return item && item->property("checked").toBool();
    }
    // Taps an item once the screen is laid out (a prompt or rows that just appeared are placed
    // in the next frame).
    // (A window with nothing to redraw draws no frame: the wait then just ends.)
    void tap(const char* objectName) {
        test::waitForFrame(*w.window, 200);
        w.click(objectName);
    }
    // Taps a password field and types into it.
    void type(const char* field, const QString& text) {
        tap(field);
        for (const QChar c : text) QTest::keyClick(w.window.get(), c.toLatin1());
    }
    void writeEvents(const std::string& title) {
        PlistDict event{{"kKeyForDDayTitle", PlistValue(title)},
                        {"kKeyForDDayDate", PlistValue(PlistDate{1.7e9})}};
        ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("DDayData.db"), PlistArray{PlistValue(event)}));
    }
    std::string eventTitle() const {
        auto v = PlistFile::read(t.ctx.dataPath("DDayData.db"));
        if (!v || !v->isArray() || v->asArray().empty()) return "";
        const PlistValue* title = v->asArray()[0].find("kKeyForDDayTitle");
        return title ? title->toString() : "";
    }
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(t.home.path()))
            if (e.is_regular_file()) {
                std::ifstream in(e.path(), std::ios::binary);
                out[e.path().string()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        return out;
    }
};

TEST_F(DataManagementScreen, ProtectedBackupAndItsRestoreAskForThePassword) {
    test::MessageCollector messages;
    writeEvents("Before");
    ASSERT_TRUE(w.loadScreen(DMMenuViewController::ScreenName));
    ASSERT_TRUE(shows("switch_protect"));
    EXPECT_FALSE(switchedOn());
    tap("row_protect");
    EXPECT_TRUE(test::waitFor([&] { return switchedOn(); }));

    // Backup: the password twice; a mismatch is said and the fields are emptied.
    tap("row_backup");
    ASSERT_TRUE(test::waitFor([&] { return shows("passwordPrompt"); }));
    EXPECT_EQ(textOf("passwordPromptTitle").toStdString(), tb("Protect Backup"));
    type("passwordField0", "Secret-42");
    type("passwordField1", "Secret-43");
    tap("passwordOk");
    ASSERT_TRUE(test::waitFor(
        [&] { return textOf("passwordPromptMessage").toStdString() == tb("The passwords do not match."); }));
    EXPECT_EQ(textOf("passwordField0"), "");
    type("passwordField0", "Secret-42");
    type("passwordField1", "Secret-42");
    tap("passwordOk");
    ASSERT_TRUE(settle([&] {
        return !shows("passwordPrompt") && !shows("progressPanel") && !fs::is_empty(t.paths.documentsDir());
    }));
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].alert.message, tb("Backup complete."));
    host.alerts.clear();

    // Restore: asked for the password; a wrong one is said and changes nothing.
    writeEvents("After");
    tap("row_restore");
    ASSERT_TRUE(settle([&] { return !host.sheets.empty(); }));
    ASSERT_TRUE(host.pressSheetButton(tb("Replace")));
    const auto before = files();
    ASSERT_TRUE(settle([&] { return shows("passwordPrompt"); }));
    EXPECT_EQ(textOf("passwordPromptTitle").toStdString(), tb("Protected Backup"));
    EXPECT_FALSE(shows("passwordField1"));
    type("passwordField0", "Secret-41");
    tap("passwordOk");
    ASSERT_TRUE(settle([&] {
        return shows("passwordPrompt") &&
               textOf("passwordPromptMessage").toStdString() == tb("Wrong password. Try again.");
    }));
    EXPECT_EQ(files(), before);
    type("passwordField0", "Secret-42");
    QTest::keyClick(w.window.get(), Qt::Key_Return);
    ASSERT_TRUE(settle(
        [&] { return !shows("passwordPrompt") && !shows("progressPanel") && eventTitle() == "Before"; }));
    ASSERT_EQ(host.alerts.size(), 1u);
    EXPECT_EQ(host.alerts[0].alert.message, tb("Restore complete."));
    w.snapshot("DMMenuViewRestored");
    EXPECT_EQ(messages.text(), "");
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
    pk::test::quickApp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
