// The Wallet settings' KeePass rows in a real window, off screen, driven as a person drives
// them: a row tapped, the host's file chooser answering with a file in the test's home, the
// password typed into the screen's fields. KeePassXC's own command-line tool checks the file
// the export writes and adds an entry that the import then brings back.
#include "pk_wallet_ui_register.h"

#include "app/PasscodeGuard.h"
#include "app/ui/AppScreens.h"
#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/CliRun.h"
#include "foundation/ui/testing/QuickTest.h"
#include "wallet/WalletData.h"
#include "wallet/WalletTesting.h"
#include "wallet/ui/WalletSessionUi.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Pocketkit_WalletPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

namespace pk {
namespace {

using namespace wallet;

struct WalletKdbxScreen : ::testing::Test {
    test::WalletHome h;
    test::QuickWindow w{QSize(320, 480)};
    QObject* root = nullptr;

    WalletKdbxScreen() {
        AppContext::setCurrent(&h.t.ctx);
        ScreenCatalog::clear();
        registerAppScreens();
        registerToolModule_pk_wallet_ui();
        PasscodeCheck::reset();
        WalletDocument::resetShared();
        PlistDict wallet{
            {FormatVersion, "1.0"},
            {TypeInfoArray,
             PlistArray{test::categoryRecord(
                 "T1", "Cards", {{"F1", "Number", "Text", "Normal"}, {"F2", "PIN", "Number", "Password"}})}},
            {"T1", PlistArray{test::itemRecord("Visa", {{"F1", "4111 1111"}, {"F2", "1234"}}),
                              test::itemRecord("Club", {{"F1", "88231"}})}}};
        EXPECT_TRUE(h.store.save(wallet));
    }
    ~WalletKdbxScreen() override {
        w.screen.reset();
        PasscodeCheck::reset();
        WalletDocument::resetShared();
        ScreenCatalog::clear();
        AppContext::setCurrent(nullptr);
    }

    std::string dir() const { return h.t.home.path(); }

    // The settings screen at the bottom of a stack; presented screens lie over it.
    void open() {
        const auto view = ScreenCatalog::viewFor("WalletSettingsViewController");
        ASSERT_TRUE(view);
        ASSERT_TRUE(
            w.loadQml("import QtQuick\nimport QtQuick.Controls\n"
                      "Item {\n"
                      "  id: win\n"
                      "  property var modals: []\n"
                      "  property alias depth: stack.depth\n"
                      "  StackView { id: stack; anchors.fill: parent; initialItem: \"" +
                      QByteArray::fromStdString(*view) +
                      "\" }\n"
                      "  function pushView(url) { stack.push(url, {}, StackView.Immediate) }\n"
                      "  function popView() { stack.pop(StackView.Immediate) }\n"
                      "  function presentView(url) {\n"
                      "    const o = Qt.createComponent(url).createObject(win, {width: win.width, height: "
                      "win.height, z: 10})\n"
                      "    modals = modals.concat([o])\n"
                      "  }\n"
                      "  function dismissView() { const o = modals[modals.length - 1]; modals = "
                      "modals.slice(0, -1); o.destroy() }\n"
                      "  function topView() { return modals.length ? modals[modals.length - 1] : "
                      "stack.currentItem }\n"
                      "}\n"));
        root = w.screen.get();
        follow();
    }
    // The window follows the screens the controllers push, pop, present and dismiss on the host.
    void follow() {
        auto& host = h.t.host;
        bool changed = false;
        for (;; changed = true) {
            const size_t depth = static_cast<size_t>(root->property("depth").toInt()) - 1;
            const size_t modals = root->property("modals").toList().size();
            if (modals > host.presentedScreens.size()) {
                QMetaObject::invokeMethod(root, "dismissView");
            } else if (modals < host.presentedScreens.size()) {
                const auto view = ScreenCatalog::viewFor(host.presentedScreens[modals]);
                ASSERT_TRUE(view) << host.presentedScreens[modals];
                QMetaObject::invokeMethod(root, "presentView",
                                          Q_ARG(QVariant, QString::fromStdString(*view)));
            } else if (depth < host.screenStack.size()) {
                const auto view = ScreenCatalog::viewFor(host.screenStack[depth]);
                ASSERT_TRUE(view) << host.screenStack[depth];
                QMetaObject::invokeMethod(root, "pushView", Q_ARG(QVariant, QString::fromStdString(*view)));
            } else if (depth > host.screenStack.size()) {
                QMetaObject::invokeMethod(root, "popView");
            } else {
                break;
            }
        }
        if (changed) ASSERT_TRUE(test::waitForFrame(*w.window));
    }
    QQuickItem* top() {
        QVariant ret;
        QMetaObject::invokeMethod(root, "topView", Q_RETURN_ARG(QVariant, ret));
        return qvariant_cast<QQuickItem*>(ret);
    }
    QQuickItem* find(const char* name) { return test::findItem(top(), name, true); }
    void tap(const char* name) {
        QQuickItem* item = find(name);
        ASSERT_TRUE(item) << name;
        w.click(item);
    }
    // Taps a field and types into it.
    void type(const char* field, const QString& text) {
        tap(field);
        for (const QChar c : text) QTest::keyClick(w.window.get(), c.toLatin1());
    }
    QString shown(const char* name) {
        QQuickItem* item = find(name);
        return item ? item->property("text").toString() : QString();
    }
    // The text of the settings row with the action.
    QString rowTitle(const char* action) {
        QQuickItem* row = find((std::string("row_") + action).c_str());
        if (!row) return {};
        for (QQuickItem* c : row->childItems())
            if (const QString t = c->property("text").toString(); !t.isEmpty()) return t;
        return {};
    }
    // Waits for the next alert after the `before` ones were shown and gives its message.
    std::string nextAlert(size_t before) {
        EXPECT_TRUE(test::waitFor([&] { return h.t.host.alerts.size() > before; }, 60000));
        return h.t.host.alerts.size() > before ? h.t.host.alerts[before].alert.message : std::string();
    }
    void pressOk() {
        h.t.host.pressAlertButton(0);
        follow();
    }
    test::CliResult keepass(const std::string& stdinText, const std::string& arguments) {
        const std::string in = dir() + "/kp-stdin.txt";
        std::ofstream(in, std::ios::binary) << stdinText;
        return test::runCli("keepassxc-cli", arguments + " < '" + in + "'");
    }
    int itemCount() {
        const auto loaded = h.store.load();
        int n = 0;
        while (loaded && item(*loaded, 0, n)) ++n;
        return n;
    }
};

TEST_F(WalletKdbxScreen, ExportsAFileKeePassXcOpensAndImportsItBack) {
    open();
    EXPECT_EQ(rowTitle("kdbxExport"), "Export to KeePass…");
    EXPECT_EQ(rowTitle("kdbxImport"), "Import from KeePass…");
    w.snapshot("WalletSettingsKeePass");

    // The save dialog answers with a name without extension: ".kdbx" is added.
    h.t.host.chosenFile = dir() + "/Wallet";
    tap("row_kdbxExport");
    follow();
    ASSERT_EQ(h.t.host.fileRequests.size(), 1u);
    EXPECT_TRUE(h.t.host.fileRequests[0].save);
    ASSERT_EQ(top()->objectName(), "WalletKdbxPasswordView");
    EXPECT_EQ(shown("kdbxFileName"), "Wallet.kdbx");
    const std::string db = dir() + "/Wallet.kdbx";

    // An empty password, then two that differ: told, the fields emptied, nothing written.
    size_t seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "Enter a password for the KeePass file.");
    pressOk();
    type("passwordField", "export pass");
    type("verifyField", "export pasz");
    seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "The passwords do not match. Try again.");
    pressOk();
    EXPECT_EQ(shown("passwordField"), "");
    EXPECT_EQ(shown("verifyField"), "");
    EXPECT_FALSE(std::filesystem::exists(db));

    tap("cipher_1");  // ChaCha20
    type("passwordField", "export pass");
    type("verifyField", "export pass");
    w.snapshot("WalletKdbxExport");
    seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "The wallet has been exported to Wallet.kdbx.");
    pressOk();
    EXPECT_EQ(top()->objectName(), "WalletSettingsView");

    // Owner only, no secret in the clear, and KeePassXC reads every item.
    EXPECT_EQ(std::filesystem::status(db).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readWholeFile(db).value_or("").find("4111 1111"), std::string::npos);
    EXPECT_EQ(keepass("export pass\n", "ls -q -R '" + db + "'").out, "Cards/\n  Visa\n  Club\n");
    EXPECT_EQ(keepass("export pass\n", "show -q -s -a Number -a PIN '" + db + "' Cards/Visa").out,
              "4111 1111\n1234\n");
    EXPECT_NE(keepass("export pass\n", "db-info -q '" + db + "'").out.find("ChaCha20"), std::string::npos);
    ASSERT_EQ(keepass("export pass\nsecret\nsecret\n", "add -q -u bob -p '" + db + "' Cards/Gold").status, 0);

    // Import: one field only; a wrong password keeps the screen for another try.
    h.t.host.chosenFile = db;
    tap("row_kdbxImport");
    follow();
    ASSERT_EQ(top()->objectName(), "WalletKdbxPasswordView");
    EXPECT_EQ(find("verifyRow"), nullptr);
    type("passwordField", "export pas");
    seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "Wrong password, or the KeePass file is damaged.");
    pressOk();
    ASSERT_EQ(top()->objectName(), "WalletKdbxPasswordView");
    EXPECT_EQ(shown("passwordField"), "");
    EXPECT_EQ(itemCount(), 2);

    type("passwordField", "export pass");
    seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "3 items imported.");
    pressOk();
    EXPECT_EQ(top()->objectName(), "WalletSettingsView");
    const auto loaded = h.store.load();
    ASSERT_TRUE(loaded);
    ASSERT_EQ(itemCount(), 5);
    const PlistDict* gold = item(*loaded, 0, 4);
    ASSERT_TRUE(gold);
    EXPECT_EQ(text(*gold, ItemName), "Gold");
}

TEST_F(WalletKdbxScreen, ReplacingAFileIsAskedAndFilesNotKeePassAreRefused) {
    open();
    // An existing file: "Cancel" keeps it and opens nothing.
    const std::string existing = dir() + "/old.kdbx";
    std::ofstream(existing) << "keep me";
    h.t.host.chosenFile = existing;
    size_t seen = h.t.host.alerts.size();
    tap("row_kdbxExport");
    EXPECT_EQ(nextAlert(seen), "“old.kdbx” already exists. Replace it?");
    h.t.host.pressAlertButton("Cancel");
    follow();
    EXPECT_EQ(top()->objectName(), "WalletSettingsView");
    EXPECT_EQ(readWholeFile(existing).value_or(""), "keep me");
    // "Replace": the export takes its place.
    seen = h.t.host.alerts.size();
    tap("row_kdbxExport");
    EXPECT_EQ(nextAlert(seen), "“old.kdbx” already exists. Replace it?");
    h.t.host.pressAlertButton("Replace");
    follow();
    ASSERT_EQ(top()->objectName(), "WalletKdbxPasswordView");
    type("passwordField", "pw");
    type("verifyField", "pw");
    seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "The wallet has been exported to old.kdbx.");
    pressOk();
    EXPECT_EQ(keepass("pw\n", "ls -q '" + existing + "'").out, "Cards/\n");

    // Import of something that is not a KeePass database: told before any password is asked.
    const std::string junk = dir() + "/notes.kdbx";
    std::ofstream(junk) << "just some notes";
    h.t.host.chosenFile = junk;
    seen = h.t.host.alerts.size();
    tap("row_kdbxImport");
    EXPECT_EQ(nextAlert(seen), "This file is not a KeePass database.");
    pressOk();
    EXPECT_EQ(top()->objectName(), "WalletSettingsView");

    // A cancelled chooser does nothing.
    h.t.host.chosenFile.reset();
    seen = h.t.host.alerts.size();
    tap("row_kdbxImport");
    follow();
    EXPECT_EQ(top()->objectName(), "WalletSettingsView");
    EXPECT_EQ(h.t.host.alerts.size(), seen);
}

TEST_F(WalletKdbxScreen, AWalletWithItsOwnKeyAsksForItFirst) {
    ASSERT_TRUE(h.key.turnOn("wallet key", ""));
    WalletSession::setKey(std::nullopt);  // a new session: the key is not known
    open();
    h.t.host.chosenFile = dir() + "/locked.kdbx";
    tap("row_kdbxExport");
    follow();
    // The Wallet's key screen comes first; the file chooser has not been asked yet.
    ASSERT_EQ(top()->objectName(), "PasswordView");
    EXPECT_TRUE(h.t.host.fileRequests.empty());
    type("field0", "wallet key");
    tap("goButton");
    h.t.host.advance(0.1);  // the key screen closes a moment after the right key
    follow();
    ASSERT_EQ(h.t.host.fileRequests.size(), 1u);
    ASSERT_EQ(top()->objectName(), "WalletKdbxPasswordView");
    type("passwordField", "pw");
    type("verifyField", "pw");
    const size_t seen = h.t.host.alerts.size();
    tap("rightButton");
    EXPECT_EQ(nextAlert(seen), "The wallet has been exported to locked.kdbx.");
    EXPECT_EQ(keepass("pw\n", "ls -q -R '" + dir() + "/locked.kdbx'").out, "Cards/\n  Visa\n  Club\n");
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
    pk::test::quickApp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
