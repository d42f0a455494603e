#include "PictureViewController.h"
#include "PrivatePictures.h"
#include "WalletEditItemViewController.h"
#include "WalletItemViewController.h"
#include "WalletItemsViewController.h"
#include "WalletTypeViewController.h"
#include "app/PhotoCrop.h"
#include "app/ui/passcode/PasswordViewController.h"
#include "wallet/WalletContainer.h"
#include "wallet/WalletTesting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QVariantMap>

using namespace pk;
using namespace pk::wallet;

namespace {

// A picture the scripted host can decode, as its picker would hand it over.
Bytes fakePicture(FakeHost& host, int w, int h) {
    Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(size_t(w) * h * 4, 200);
    return host.encodePng(image);
}

std::vector<std::string> pictureFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (WalletStore::isPictureName(e.path().filename().string()))
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct WalletScreens : ::testing::Test {
    test::WalletHome h;
    WalletDocument* doc = nullptr;
    void SetUp() override {
        WalletDocument::resetShared();
        doc = &WalletDocument::shared(h.t.ctx);
        PlistDict w{{FormatVersion, "1.0"},
                    {TypeInfoArray,
                     PlistArray{test::categoryRecord("T1", "Cards",
                                                     {{"F1", "Photo", "Image", "Normal"},
                                                      {"F2", "Number", "Number", "Account"},
                                                      {"F3", "Phone", "Phone", "Normal"},
                                                      {"F4", "Site", "URL", "Normal"},
                                                      {"F5", "Mail", "Email", "Normal"}}),
                                test::categoryRecord("T2", "Keys", {{"F6", "Code", "Text", "Password"}})}},
                    {"T1", PlistArray{test::itemRecord("Card", {{"F2", "1234"},
                                                                {"F3", "+1 555 0100"},
                                                                {"F4", "  example.org/a b  "},
                                                                {"F5", "a@example.org"}}),
                                      test::itemRecord("Zoo pass")}},
                    {"T2", PlistArray{test::itemRecord("car key", {{"F6", "secret"}})}}};
        ASSERT_TRUE(h.store.save(w));
        doc->reload();
    }
    void TearDown() override { WalletDocument::resetShared(); }
};

QStringList names(const QVariantList& rows) {
    QStringList out;
    for (const auto& r : rows)
        if (r.toMap()["header"].toString().isEmpty()) out << r.toMap()["name"].toString();
    return out;
}

}  // namespace

TEST_F(WalletScreens, CategoryListCountsAndSearchFindsAcrossCategories) {
    WalletTypeViewController list(h.t.ctx);
    list.viewWillAppear();
    ASSERT_EQ(list.rows().size(), 3);
    EXPECT_EQ(list.rows()[0].toMap()["kind"], "all");
    EXPECT_EQ(list.numberOfAllItems(), 3);
    EXPECT_EQ(list.rows()[1].toMap()["name"], "Cards");

    doc->pendingType = 0;
    doc->pendingAllCategories = true;
    WalletItemsViewController items(h.t.ctx);
    EXPECT_EQ(names(items.rows()), (QStringList{"car key", "Card", "Zoo pass"}));
    items.beginSearch();
    items.setSearchText("AR");
    EXPECT_EQ(names(items.rows()), (QStringList{"Card", "car key"}));  // stored order, not sorted
    items.setSearchText("");
    EXPECT_FALSE(items.searching());
    EXPECT_EQ(names(items.rows()).size(), 3);

    // Deleting a category hides its items; they stay in the file.
    list.deleteRow(2);  // "Keys" sorts after "Cards"
    items.configureSections();
    EXPECT_EQ(names(items.rows()), (QStringList{"Card", "Zoo pass"}));
    EXPECT_EQ(h.store.load()->count("T2"), 1u);
}

TEST_F(WalletScreens, CategoryListFillsOnceItsKeyIsDerivedOnAWorker) {
    int argc = 1;
    char name[] = "wallet_controller_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    WalletContainer::clearCache();  // a new process: the key is not in memory
    {
        WalletTypeViewController list(h.t.ctx);
        list.viewWillAppear();
        EXPECT_TRUE(list.loading());
        EXPECT_TRUE(list.rows().isEmpty());
        list.viewWillAppear();  // showing again meanwhile starts nothing more
        QElapsedTimer t;
        t.start();
        while (list.loading() && t.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(list.loading());
        EXPECT_EQ(list.rows().size(), 3);
        EXPECT_EQ(list.numberOfAllItems(), 3);
        // Now in memory: the next showing fills at once.
        list.viewWillAppear();
        EXPECT_FALSE(list.loading());
    }
    // Left before the key was ready: its answer finds no screen.
    WalletContainer::clearCache();
    {
        WalletTypeViewController gone(h.t.ctx);
        gone.viewWillAppear();
        EXPECT_TRUE(gone.loading());
    }
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

TEST_F(WalletScreens, ItemRowsActOnPhoneUrlAndMail) {
    struct Case {
        std::string machine;
        bool phoneRow;
    };
    for (const Case c : {Case{"iPod1,1", false}, Case{"iPhone1,1", true}}) {
        SCOPED_TRACE(c.machine);
        h.t.host.machine = c.machine;
        h.t.host.calls.clear();
        doc->pendingType = 0;
        doc->pendingItem = 0;
        WalletItemViewController item(h.t.ctx);
        const QVariantMap phone = item.rows()[2].toMap();
        EXPECT_EQ(phone["value"], "+1 555 0100");
        EXPECT_EQ(phone["selectable"].toBool(), c.phoneRow);
        item.selectRow(2);
        EXPECT_EQ(h.t.host.sheets.size(), c.phoneRow ? 1u : 0u);
        h.t.host.calls.clear();
        if (c.phoneRow) {
            EXPECT_TRUE(h.t.host.pressSheetButton(0));  // "Phone Call"
            EXPECT_EQ(h.t.host.openedUrls.back(), "tel:+1%20555%200100");
            // Closed by the host as the application leaves the front: nothing is called.
            const size_t opened = h.t.host.openedUrls.size();
            item.selectRow(2);
            h.t.host.dismissPresented();
            EXPECT_TRUE(h.t.host.sheets.back().dismissed);
            EXPECT_EQ(h.t.host.openedUrls.size(), opened);
        }
        EXPECT_EQ(item.rows()[1].toMap()["value"], "1234");  // the item screen does not mask
        item.selectRow(3);
        EXPECT_EQ(h.t.host.openedUrls.back(), "http://example.org/a%20b");
    }
    EXPECT_EQ(WalletItemViewController::urlForValue("  https://x.org  "), "https://x.org");
    EXPECT_EQ(WalletItemViewController::urlForValue("x.org"), "http://x.org");
}

TEST_F(WalletScreens, ThumbnailsJustCoverTheScreen) {
    struct Case {
        int w, h, tw, th;
    };
    for (const Case c : {Case{640, 960, 320, 480}, Case{1600, 1200, 480, 360}, Case{320, 480, 320, 480},
                         Case{100, 100, 480, 480}})
        EXPECT_EQ(WalletEditItemViewController::thumbSize(c.w, c.h), std::make_pair(c.tw, c.th))
            << c.w << "x" << c.h;
}

TEST_F(WalletScreens, TwoPicksLeaveOnePairAndCancelLeavesNone) {
    const std::string folder = h.t.paths.libraryDir();
    for (const bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "cancel");
        doc->pendingType = 0;
        doc->pendingItem = 1;
        const auto before = pictureFiles(folder);
        {
            WalletEditItemViewController editor(h.t.ctx);
            h.t.host.pickedPhoto = fakePicture(h.t.host, 640, 960);
            editor.setImageButtonAction(0);
            EXPECT_TRUE(h.t.host.pressSheetButton(0));  // "Choose Existing": no camera here
            h.t.host.advance(0.1);                      // the first pick is still waiting to be written...
            h.t.host.pickedPhoto = fakePicture(h.t.host, 1600, 1200);
            editor.setImageButtonAction(0);
            EXPECT_TRUE(h.t.host.pressSheetButton(0));  // ...when the second replaces it
            h.t.host.advance(1);
            const auto after = pictureFiles(folder);
            EXPECT_EQ(after.size(), before.size() + 2);
            if (save)
                editor.rightButton();
            else
                editor.leftButton();
        }
        if (save) {
            const auto files = pictureFiles(folder);
            ASSERT_EQ(files.size(), 2u);
            const auto stored = h.store.load();
            const PlistValue* v = valueOf(*item(*stored, 0, 1), "F1");
            ASSERT_TRUE(v);
            EXPECT_EQ(v->asString() + "thumb", files[1]);
            // On disk the pictures are sealed; the store opens them.
            for (const auto& f : files) EXPECT_EQ(readWholeFile(folder + "/" + f)->substr(0, 4), "PKW2") << f;
            const auto thumbFile = h.store.readPicture(files[1]);
            ASSERT_TRUE(thumbFile);
            const auto thumb = h.t.host.decodeImage(*thumbFile);
            ASSERT_TRUE(thumb);
            EXPECT_EQ(thumb->width, 480);  // the second, landscape picture
            EXPECT_EQ(thumb->height, 360);

            // The item screen and the picture viewer show it through the sealed-picture reader,
            // never from the file.
            doc->pendingType = 0;
            doc->pendingItem = 1;
            WalletItemViewController shown(h.t.ctx);
            const QString url = shown.rows()[0].toMap()["picture"].toString();
            EXPECT_EQ(url, PrivatePictures::url(WalletDocument::kPictureSource, files[1]));
            EXPECT_EQ(PrivatePictures::read(url.section('/', 3)), thumbFile);
            PictureViewController viewer(h.t.ctx, v->asString(), {}, nullptr, WalletDocument::kPictureSource);
            viewer.viewDidLoad();
            EXPECT_EQ(viewer.imageSource(), url);
            EXPECT_EQ(viewer.imageWidth(), 480);
            h.t.host.advance(1);  // the full picture
            EXPECT_EQ(viewer.imageWidth(), 1600);
        } else {
            EXPECT_EQ(pictureFiles(folder).size(), 2u);  // the saved pair stays, the cancelled pick is gone
        }
    }
}

// With a key set, the Wallet's first screen asks for it as it opens: a wrong key leaves the key
// screen up, "Cancel" returns to the launcher, the right key shows the categories.
TEST_F(WalletScreens, KeyIsAskedOnOpeningAndCancelLeaves) {
    ASSERT_TRUE(h.key.turnOn("open sesame", ""));
    WalletSession::setKey(std::nullopt);  // a new session
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "right key");
        PasscodeCheck::reset();
        h.t.host.calls.clear();
        WalletTypeViewController list(h.t.ctx);
        list.viewWillAppear();
        EXPECT_TRUE(h.t.host.hasCall("presentScreen PasswordViewController"));
        EXPECT_EQ(list.numberOfAllItems(), 0);  // nothing shown before the key
        PasswordViewController keyScreen(h.t.ctx, nullptr, PasswordViewController::KeyType);
        EXPECT_TRUE(keyScreen.helpAvailable());
        keyScreen.go({"wrong"});
        EXPECT_FALSE(keyScreen.closed());
        if (cancel) {
            keyScreen.cancel();
            EXPECT_TRUE(h.t.host.hasCall("popToRootScreen"));
        } else {
            keyScreen.go({"open sesame"});
            h.t.host.advance(0.1);
            EXPECT_FALSE(h.t.host.hasCall("popToRootScreen"));
            EXPECT_EQ(list.numberOfAllItems(), 3);
        }
    }
}
