// The Wallet's item list in a real window, off screen, driven as a person drives it: a row
// tapped, the item edited and saved, and back on the list every row keeps its shade.
#include "pk_wallet_ui_register.h"

#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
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

struct WalletItemsScreen : ::testing::Test {
    test::WalletHome h;
    test::QuickWindow w{QSize(320, 480)};
    QObject* stack = nullptr;

    WalletItemsScreen() {
        AppContext::setCurrent(&h.t.ctx);
        ScreenCatalog::clear();
        registerToolModule_pk_wallet_ui();
        WalletDocument::resetShared();
        WalletDocument& doc = WalletDocument::shared(h.t.ctx);
        PlistDict wallet{
            {FormatVersion, "1.0"},
            {TypeInfoArray,
             PlistArray{test::categoryRecord("T1", "Cards", {{"F1", "Number", "Text", "Normal"}})}},
            {"T1",
             PlistArray{test::itemRecord("Alpha", {{"F1", "1"}}), test::itemRecord("Apex", {{"F1", "2"}}),
                        test::itemRecord("Argo", {{"F1", "3"}}), test::itemRecord("Bravo", {{"F1", "4"}})}}};
        EXPECT_TRUE(h.store.save(wallet));
        doc.reload();
        WalletSession::setKey(h.t.build.passphrase);
        doc.pendingType = 0;
        doc.pendingAllCategories = false;
    }
    ~WalletItemsScreen() override {
        w.screen.reset();
        WalletDocument::resetShared();
        ScreenCatalog::clear();
        AppContext::setCurrent(nullptr);
    }

    // The window's stack follows the screens the controllers push and pop on the host.
    void follow() {
        for (;;) {
            const int depth = stack->property("depth").toInt();
            const size_t pushed = h.t.host.screenStack.size();
            if (static_cast<size_t>(depth - 1) < pushed) {
                const auto view = ScreenCatalog::viewFor(h.t.host.screenStack[depth - 1]);
                ASSERT_TRUE(view);
                QMetaObject::invokeMethod(stack, "pushView", Q_ARG(QVariant, QString::fromStdString(*view)));
            } else if (static_cast<size_t>(depth - 1) > pushed) {
                QMetaObject::invokeMethod(stack, "popView");
            } else {
                break;
            }
        }
        ASSERT_TRUE(test::waitFor([&] { return !stack->property("busy").toBool(); }));
        ASSERT_TRUE(test::waitForFrame(*w.window));
    }
    QQuickItem* top() { return stack->property("currentItem").value<QQuickItem*>(); }
    // The rows of the list on screen, top to bottom, with the grey they show.
    std::vector<std::pair<QString, QRgb>> rows() {
        std::vector<std::pair<QString, QRgb>> out;
        QQuickItem* list = test::findItem(top(), "itemList");
        if (!list) return out;
        const QImage shot = w.window->grabWindow();
        QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
        const QList<QQuickItem*> children = content->childItems();
        std::vector<QQuickItem*> delegates(children.begin(), children.end());
        std::sort(delegates.begin(), delegates.end(),
                  [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        for (QQuickItem* d : delegates) {
            const QVariantMap data = d->property("modelData").toMap();
            if (!d->isVisible() || data.isEmpty() || !data["header"].toString().isEmpty()) continue;
            const QPointF p = d->mapToScene(QPointF(d->width() - 6, d->height() / 2));
            out.emplace_back(data["name"].toString(), shot.pixel(p.toPoint()));
        }
        return out;
    }
    void tap(QQuickItem* item) { w.click(item); }
};

TEST_F(WalletItemsScreen, RowsKeepTheirShadesAfterAnItemIsSaved) {
    const auto view = ScreenCatalog::viewFor("WalletItemsViewController");
    ASSERT_TRUE(view);
    ASSERT_TRUE(
        w.loadQml("import QtQuick\nimport QtQuick.Controls\n"
                  "StackView {\n"
                  "  id: view\n"
                  "  function pushView(url) { push(url, {}, StackView.PushTransition) }\n"
                  "  function popView() { pop(StackView.PopTransition) }\n"
                  "  pushEnter: Transition { XAnimator { from: view.width; to: 0; duration: 300 } }\n"
                  "  pushExit: Transition { XAnimator { from: 0; to: -view.width / 3; duration: 300 } }\n"
                  "  popEnter: Transition { XAnimator { from: -view.width / 3; to: 0; duration: 300 } }\n"
                  "  popExit: Transition { XAnimator { from: 0; to: view.width; duration: 300 } }\n"
                  "  initialItem: \"" +
                  QByteArray::fromStdString(*view) + "\"\n}\n"));
    stack = w.screen.get();
    ASSERT_TRUE(test::waitForFrame(*w.window));
    const auto before = rows();
    ASSERT_EQ(before.size(), 4u);
    w.snapshot("WalletItemsBefore");

    // The second row: its item, "Edit", "Save", back to the list.
    QQuickItem* list = test::findItem(top(), "itemList");
    QQuickItem* content = list->property("contentItem").value<QQuickItem*>();
    QQuickItem* second = nullptr;
    for (QQuickItem* d : content->childItems())
        if (d->property("modelData").toMap()["name"].toString() == "Apex") second = d;
    ASSERT_TRUE(second);
    tap(second);
    follow();
    ASSERT_EQ(top()->objectName(), "WalletItemView");
    tap(test::findItem(top(), "rightButton", true));
    follow();
    ASSERT_EQ(top()->objectName(), "WalletEditItemView");
    tap(test::findItem(top(), "rightButton", true));
    follow();
    ASSERT_EQ(top()->objectName(), "WalletItemView");
    h.t.host.popScreen(true);
    follow();
    ASSERT_EQ(top()->objectName(), "WalletItemsView");
    w.snapshot("WalletItemsAfter");
    EXPECT_EQ(rows(), before);
}

}  // namespace
}  // namespace pk

int main(int argc, char** argv) {
    pk::test::quickApp();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
