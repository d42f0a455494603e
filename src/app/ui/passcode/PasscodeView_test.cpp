// The simple passcode screen in a real window, off screen, typed on as a person types: a wrong
// passcode and then at once the right one, by the keyboard and by the digit pad.
#include "app/ui/passcode/PasscodeViewController.h"

#include "app/ui/AppScreens.h"
#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/ScopedRegion.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QtQml/qqmlextensionplugin.h>
#include <optional>

Q_IMPORT_QML_PLUGIN(Pocketkit_AppPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

namespace pk {
namespace {

struct PasscodeView : ::testing::Test {
    test::TestContext t;
    PasscodeLock lock{t.settings, t.host, t.build.passphrase};
    test::QuickWindow w;

    PasscodeView() {
        AppContext::setCurrent(&t.ctx);
        ScreenCatalog::clear();
        registerAppScreens();
        PasscodeCheck::reset();
        lock.storePasscode("1234", "");
        t.settings.setBool(PasscodeKeys::UseSimple, true);
    }
    ~PasscodeView() override {
        w.screen.reset();
        PasscodeCheck::reset();
        ScreenCatalog::clear();
        AppContext::setCurrent(nullptr);
    }

    bool shows(const char* objectName) {
        QQuickItem* item = w.item(objectName, true);
        return item && item->isVisible();
    }
    QString textOf(const char* objectName) {
        QQuickItem* item = w.item(objectName);
        return item ? item->property("text").toString() : QString();
    }
    // The digits as dots on the plate.
    int dots() {
        int n = 0;
        std::function<void(QQuickItem*)> count = [&](QQuickItem* it) {
            if (it->isVisible() && it->property("text").toString() == QStringLiteral("•")) ++n;
            for (QQuickItem* c : it->childItems()) count(c);
        };
        if (QQuickItem* plate = w.item("plate")) count(plate);
        return n;
    }
    void tapKeys(const QString& digits) {
        for (QChar d : digits) {
            QQuickItem* key = nullptr;
            std::function<void(QQuickItem*)> find = [&](QQuickItem* it) {
                if (!key && it->property("modelData").toString() == QString(d) &&
                    it->property("modelData").typeId() == QMetaType::QString)
                    key = it;
                for (QQuickItem* c : it->childItems()) find(c);
            };
            find(w.screen.get());
            ASSERT_TRUE(key) << d.toLatin1();
            w.click(key);
        }
    }
};

// Answers as the application's delegates do, from the stored passcode.
struct StoredPasscode : CheckPasscodeDelegate {
    PasscodeLock& lock;
    explicit StoredPasscode(PasscodeLock& l) : lock(l) {}
    bool verifyPasscode(const std::string& text, int) override { return lock.verifyStoredPasscode(text); }
};

TEST_F(PasscodeView, AfterAWrongPasscodeTheNextDigitsCountAtOnce) {
    struct Case {
        const char* how;
        int mode;
        bool keyboard;
    };
    for (const Case c : {Case{"check, keyboard", PasscodeMode::Check, true},
                         Case{"check, digit pad", PasscodeMode::Check, false},
                         Case{"start-up, keyboard", PasscodeMode::StartUp, true},
                         Case{"start-up, digit pad", PasscodeMode::StartUp, false}}) {
        SCOPED_TRACE(c.how);
        StoredPasscode delegate(lock);
        std::optional<bool> closedWith;
        PasscodeRequest request;
        request.mode = c.mode;
        request.showCancelButton = c.mode == PasscodeMode::Check;
        request.delegate = &delegate;
        request.finished = [&](bool valid) { closedWith = valid; };
        ASSERT_TRUE(PasscodeCheck::present(t.host, false, std::move(request), false));
        ASSERT_TRUE(w.loadScreen(PasscodeCheck::SimpleScreen));
        auto type = [&](const QString& digits) {
            if (c.keyboard)
                for (QChar d : digits) QTest::keyClick(w.window.get(), d.toLatin1());
            else
                tapKeys(digits);
        };
        type("0000");
        ASSERT_TRUE(test::waitFor([&] {
            return c.mode == PasscodeMode::StartUp ? textOf("instruction") == "Wrong Passcode"
                                                   : shows("wrongPasscodeBar");
        }));
        EXPECT_EQ(dots(), 0);
        EXPECT_FALSE(closedWith);
        // Typed again at once, while the fresh plate may still be sliding in.
        type("12");
        EXPECT_TRUE(test::waitFor([&] { return dots() == 2; })) << dots();
        EXPECT_FALSE(shows("wrongPasscodeBar"));
        type("34");
        t.host.advance(0.05);
        EXPECT_EQ(closedWith, std::optional<bool>(true));
        w.snapshot(QString("PasscodeViewRetyped-%1").arg(c.mode * 2 + c.keyboard));
        w.screen.reset();
        PasscodeCheck::reset();
        t.host.presentedScreens.clear();
    }
}

// A title longer than the bar's middle (French, German) moves aside from "Cancel" instead of
// running under it, and stays on the bar.
TEST_F(PasscodeView, ALongTitleStaysClearOfCancel) {
    for (const char* locale : {"fr_FR", "de_DE"}) {
        SCOPED_TRACE(locale);
        test::ScopedRegion region(locale);
        StoredPasscode delegate(lock);
        PasscodeRequest request;
        request.mode = PasscodeMode::Check;
        request.showCancelButton = true;
        request.delegate = &delegate;
        ASSERT_TRUE(PasscodeCheck::present(t.host, false, std::move(request), false));
        ASSERT_TRUE(w.loadScreen(PasscodeCheck::SimpleScreen));
        QQuickItem* title = w.item("screenTitle");
        QQuickItem* cancel = w.item("cancelButton");
        ASSERT_TRUE(title && cancel);
        EXPECT_EQ(title->property("text").toString(),
                  QString::fromStdString(Strings::tr("common", "Passcode Check")));
        const QRectF shown = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
        const QRectF button = cancel->mapRectToScene(QRectF(0, 0, cancel->width(), cancel->height()));
        EXPECT_GE(shown.left(), button.right()) << shown.left() << " " << button.right();
        EXPECT_LE(shown.right(), w.screen->width());
        w.snapshot(QString("PasscodeViewTitle-%1").arg(locale));
        w.screen.reset();
        PasscodeCheck::reset();
        t.host.presentedScreens.clear();
    }
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
    pk::test::quickApp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
