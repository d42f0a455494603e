#include "WalletScreens.h"

#include "WalletEditItemViewController.h"
#include "WalletSessionUi.h"
#include "devicetools/PictureOperations.h"
#include "foundation/ScreenCatalog.h"
#include "wallet/WalletData.h"

namespace pk {

using namespace wallet;

namespace {

// A card-like picture for the sample item.
std::string storeSamplePicture(WalletDocument& doc) {
    auto& host = doc.context().host;
    const Image card = host.drawPicture(960, 600, [](Canvas& c) {
        c.fillRect(0, 0, 960, 600, Color{0.10, 0.29, 0.62, 1});
        c.fillRect(0, 380, 960, 220, Color{0.07, 0.20, 0.45, 1});
        c.fillRect(80, 200, 130, 100, Color{0.93, 0.78, 0.36, 1});
        c.drawText(80, 60, 800, 80, "FIRST BANK", 56, Color{1, 1, 1, 1}, TextAlign::Left, true);
        c.drawText(80, 320, 800, 70, "4929  1234  5678  1234", 52, Color{1, 1, 1, 1}, TextAlign::Left);
        c.drawText(80, 450, 500, 60, "ALEX MORGAN", 40, Color{0.9, 0.93, 1, 1}, TextAlign::Left);
        c.drawText(640, 450, 240, 60, "08/29", 40, Color{0.9, 0.93, 1, 1}, TextAlign::Right);
    });
    const std::string name = doc.store().newPictureName(host.now());
    const auto [tw, th] = WalletEditItemViewController::thumbSize(card.width, card.height);
    doc.store().writePicture(name, host.encodeJpeg(card, 1.0));
    doc.store().writePicture(
        name + "thumb",
        host.encodeJpeg(pictures::resized(card, tw, th, pictures::InterpolationQuality::Medium), 1.0));
    return name;
}

int typeIndexOf(const PlistDict& w, const std::string& id) {
    const PlistArray* types = arrayAt(w, TypeInfoArray);
    for (int t = 0; types && t < static_cast<int>(types->size()); ++t)
        if (const PlistDict* c = category(w, t); c && text(*c, TypeID) == id) return t;
    return 0;
}

// A fresh sample wallet under the built-in passphrase; the item with the picture comes first.
void storeSampleWallet(AppContext& context, bool withKey = false) {
    WalletDocument::resetShared();
    WalletSession::setKey(std::nullopt);
    auto& doc = WalletDocument::shared(context);
    doc.store().removeAllData();
    auto w = doc.store().load();
    if (!w) return;
    const double now = context.host.now();
    auto item = [&](const std::string& name, const std::string& icon, PlistDict values) {
        values[LastUpdated] = PlistDate{now};
        return PlistValue(PlistDict{{ItemName, name}, {ItemIconPath, icon}, {ValueDictionary, values}});
    };
    (*w)["T163"] = PlistArray{
        item("Visa Gold", "icon_wallet_01.png",
             {{"F101", "4929123456781234"},
              {"F102", "Alex Morgan"},
              {"F103", "08/29"},
              {"F104", "123"},
              {"F105", "First Bank"},
              {"F106", "+1 800 555 0100"},
              {"F748", storeSamplePicture(doc)},
              {Memo, "Travel card"}}),
        item("City Card", "icon_wallet_01.png", {{"F101", "5100000000004321"}, {"F102", "Alex Morgan"}})};
    (*w)["T635"] = PlistArray{
        item("Savings", "icon_wallet_02.png", {{"F201", "DE8937040044053201"}, {"F202", "Savings Bank"}}),
        item("Checking", "icon_wallet_47.png", {{"F201", "120045"}, {"F202", "First Bank"}})};
    (*w)["T303"] =
        PlistArray{item("Mail", "icon_wallet_23.png",
                        {{"F401", "mail.example.org"}, {"F402", "alex"}, {"F403", "s3cret"}}),
                   item("Book Shop", "icon_wallet_36.png",
                        {{"F401", "https://books.example.org"}, {"F402", "alex.m"}, {"F403", "pa55"}})};
    (*w)["T82"] = PlistArray{item("Gym", "icon_wallet_19.png", {{"F301", "88231"}, {"F302", "Alex Morgan"}})};
    (*w)["T960"] = PlistArray{item("Wi-Fi at home", "icon_wallet_25.png", {{Memo, "Network: Morgan-Home"}})};
    doc.store().save(*w);
    doc.wallet() = w;
    doc.pendingType = typeIndexOf(*w, "T163");
    doc.pendingItem = 0;
    doc.pendingAllCategories = true;
    if (withKey) {
        doc.key().turnOn("sample key", "the usual one");
        WalletSession::setKey(std::nullopt);  // a new session: the Wallet asks
    } else {
        WalletSession::setKey(context.build.passphrase);
    }
}

}  // namespace

void registerWalletTour() {
    ScreenCatalog::registerTourStop(
        {"wallet-categories", {"WalletTypeViewController"}, [](AppContext& c) { storeSampleWallet(c); }});
    ScreenCatalog::registerTourStop({"wallet-items",
                                     {"WalletTypeViewController", "WalletItemsViewController"},
                                     [](AppContext& c) { storeSampleWallet(c); }});
    ScreenCatalog::registerTourStop(
        {"wallet-item-picture",
         {"WalletTypeViewController", "WalletItemsViewController", "WalletItemViewController"},
         [](AppContext& c) { storeSampleWallet(c); }});
    ScreenCatalog::registerTourStop({"wallet-editor",
                                     {"WalletTypeViewController", "WalletItemsViewController",
                                      "WalletItemViewController", "WalletEditItemViewController"},
                                     [](AppContext& c) { storeSampleWallet(c); }});
    ScreenCatalog::registerTourStop(
        {"wallet-icons", {"WalletTypeViewController", "WalletIconSelectViewController"}, [](AppContext& c) {
             storeSampleWallet(c);
             WalletDocument::shared(c).iconShown = "icon_wallet_07.png";
         }});
    ScreenCatalog::registerTourStop({"wallet-category-editor",
                                     {"WalletTypeViewController", "WalletTypeAddViewController"},
                                     [](AppContext& c) { storeSampleWallet(c); }});
    for (const char* field : {"EditWalletFieldViewController", "WalletFieldTypeViewController",
                              "WalletFieldStyleViewController"}) {
        std::vector<std::string> screens = {"WalletTypeViewController", "WalletTypeAddViewController",
                                            "EditWalletFieldViewController"};
        if (screens.back() != field) screens.push_back(field);
        ScreenCatalog::registerTourStop(
            {std::string("wallet-") + field, screens, [](AppContext& c) { storeSampleWallet(c); }});
    }
    ScreenCatalog::registerTourStop(
        {"wallet-settings", {"WalletSettingsViewController"}, [](AppContext& c) { storeSampleWallet(c); }});
    ScreenCatalog::registerTourStop({"wallet-kdbx-export",
                                     {"WalletSettingsViewController", "WalletKdbxPasswordViewController"},
                                     [](AppContext& c) {
                                         storeSampleWallet(c);
                                         auto& doc = WalletDocument::shared(c);
                                         doc.kdbxExporting = true;
                                         doc.kdbxPath = "Wallet.kdbx";
                                     }});
    ScreenCatalog::registerTourStop({"wallet-encryption",
                                     {"WalletTypeViewController", "SecuritySaleViewController"},
                                     [](AppContext& c) { storeSampleWallet(c); }});
}

}  // namespace pk
