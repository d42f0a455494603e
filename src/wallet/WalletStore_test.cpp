#include "wallet/WalletTesting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pk;
using namespace pk::wallet;

namespace {

std::vector<std::string> categoryIds(const PlistDict& w) {
    std::vector<std::string> ids;
    for (const auto& v : *arrayAt(w, TypeInfoArray)) ids.push_back(text(v.asDict(), TypeID));
    return ids;
}

int countField(const PlistDict& w, const std::string& typeId, const std::string& fieldId) {
    int n = 0;
    for (const auto& v : *arrayAt(w, TypeInfoArray))
        if (text(v.asDict(), TypeID) == typeId)
            for (const auto& f : fieldsOf(v.asDict())) n += f.id == fieldId;
    return n;
}

unsigned mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 0777;
}

}  // namespace

TEST(WalletStore, FirstStartIsTheBundledWalletSealedAndOwnerOnly) {
    test::WalletHome h;
    EXPECT_FALSE(h.store.exists());
    auto w = h.store.load();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, FormatVersion), "1.0");
    EXPECT_EQ(categoryIds(*w),
              (std::vector<std::string>{"T163", "T635", "T82", "T303", "T592", "T174", "T960", "T817"}));
    // Upgrading the bundled wallet adds nothing: it already has what format 1.0 brings.
    PlistDict again = *w;
    again.erase(FormatVersion);
    WalletStore::upgrade(again);
    EXPECT_EQ(categoryIds(again), categoryIds(*w));
    EXPECT_EQ(countField(again, "T174", "F724"), 1);

    const std::string raw = h.raw();
    EXPECT_EQ(raw.substr(0, 4), "PKW2");
    EXPECT_EQ(raw.find("KeyWalletTypeInfoArray"), std::string::npos);
    EXPECT_FALSE(PlistFile::parse(raw));
    EXPECT_EQ(mode(h.store.walletPath()), 0600u);
}

TEST(WalletStore, OldFormatIsUpgradedOnce) {
    test::WalletHome h;
    PlistArray fields174;
    for (int i = 0; i < 7; ++i)
        fields174.push_back(fieldRecord({"F" + std::to_string(10 + i), "f", "Text", "Normal"}));
    PlistDict old{{FormatVersion, "0.9"},
                  {TypeInfoArray,
                   PlistArray{test::categoryRecord("T163", "Card", {{"F1", "Number", "Text", "Account"}}),
                              PlistDict{{TypeID, "T174"}, {TypeName, "Ins"}, {FieldInfoArray, fields174}},
                              test::categoryRecord("T5", "Own", {})}},
                  {"T163", PlistArray{test::itemRecord("Visa")}}};
    ASSERT_TRUE(h.store.saveWith(old, h.t.build.passphrase));
    auto w = h.store.load();
    ASSERT_TRUE(w);
    EXPECT_EQ(categoryIds(*w), (std::vector<std::string>{"T163", "T174", "T5", "T960", "T817"}));
    EXPECT_EQ(fieldsOf(*category(*w, 0)).back().id, "F748");
    EXPECT_EQ(fieldsOf(*category(*w, 1))[5].id, "F724");  // inserted at position 5
    EXPECT_EQ(fieldsOf(*category(*w, 4))[0].type, "Image");
    EXPECT_EQ(text(*w, FormatVersion), "1.0");
    // Saved upgraded: a second load changes nothing.
    const std::string after = h.raw();
    auto again = h.store.load();
    EXPECT_EQ(*again, *w);
    EXPECT_EQ(h.raw(), after);
    EXPECT_EQ(countField(*again, "T163", "F748"), 1);
}

TEST(WalletStore, LegacyFileReadsAndIsSealedAtTheNextSave) {
    test::WalletHome h;
    PlistDict w{{FormatVersion, "1.0"},
                {TypeInfoArray, PlistArray{test::categoryRecord("T1", "A", {})}},
                {"T1", PlistArray{test::itemRecord("Old item")}}};
    h.writeRaw(test::legacySeal(PlistFile::toXml(PlistValue(w)), h.t.build.passphrase));
    auto loaded = h.store.load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, w);
    EXPECT_NE(h.raw().substr(0, 4), "PKW2");  // loading alone does not rewrite it
    ASSERT_TRUE(h.store.save(*loaded));
    EXPECT_EQ(h.raw().substr(0, 4), "PKW2");
    EXPECT_EQ(*h.store.load(), w);
}

TEST(WalletStore, DamagedOrUnparsableFileLoadsAsNothingAndStaysUntouched) {
    test::WalletHome h;
    ASSERT_TRUE(h.store.load());
    const std::string good = h.raw();
    std::string flipped = good;
    flipped[flipped.size() / 2] ^= 0x20;
    const auto notAPlist =
        WalletContainer::seal(WalletContainer::Bytes{'n', 'o', 'p', 'e'}, h.t.build.passphrase);
    for (const std::string& bad :
         {flipped, good.substr(0, good.size() - 1), std::string(notAPlist->begin(), notAPlist->end())}) {
        h.writeRaw(bad);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(h.store.load());
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(h.raw(), bad);
        // At most the fixed line: nothing of the content.
        EXPECT_TRUE(log.empty() || log == std::string(WalletStore::UnreadableLine) + "\n") << log;
    }
}

TEST(WalletStore, DeletingItemsRemovesPicturesAndTheEmptyArray) {
    test::WalletHome h;
    const std::string pic = "PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-77";
    PlistDict w{
        {FormatVersion, "1.0"},
        {TypeInfoArray, PlistArray{test::categoryRecord("T1", "A", {{"F1", "Photo", "Image", "Normal"}})}},
        {"T1",
         PlistArray{test::itemRecord("one", {{"F1", pic}}), test::itemRecord("two", {{"F1", "../x"}})}}};
    h.touch(pic);
    h.touch(pic + "thumb");
    h.touch("../x");
    EXPECT_EQ(h.store.firstThumbnailPath(w, 0, 0), h.file(pic + "thumb"));
    EXPECT_EQ(h.store.firstThumbnailPath(w, 0, 1), "");  // not a picture name: never opened
    ASSERT_TRUE(h.store.deleteItem(w, 0, 0));
    EXPECT_FALSE(h.exists(pic));
    EXPECT_FALSE(h.exists(pic + "thumb"));
    ASSERT_TRUE(h.store.deleteItem(w, 0, 0));
    EXPECT_TRUE(h.exists("../x"));
    EXPECT_EQ(w.count("T1"), 0u);
    EXPECT_EQ(*h.store.load(), w);
}

TEST(WalletStore, CleanupKeepsNamedPicturesOfEveryItemAndNothingElseIsTouched) {
    test::WalletHome h;
    const std::string kept = "PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-1";
    const std::string hidden = "PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-2";  // item of a deleted category
    const std::string orphan = "PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-3";
    PlistDict w{
        {FormatVersion, "1.0"},
        {TypeInfoArray, PlistArray{test::categoryRecord("T1", "A", {{"F1", "Photo", "Image", "Normal"}})}},
        {"T1",
         PlistArray{test::itemRecord("one", {{"F1", kept}}), test::itemRecord("bad", {{"F1", "../x"}})}},
        {"T2", PlistArray{test::itemRecord("gone", {{"F9", hidden}})}}};
    ASSERT_TRUE(h.store.save(w));
    for (const auto& n : {kept, hidden, orphan}) {
        h.touch(n);
        h.touch(n + "thumb");
    }
    h.touch("../x");
    h.touch("PKT_WALLET_PHOTO_IMAGE.txt");  // not of the picture form: not ours to delete
    h.store.cleanupImagesIfNeeded();        // flag not set: nothing happens
    EXPECT_TRUE(h.exists(orphan));
    h.t.settings.setBool(WalletStore::CleanupFlag, true);
    h.store.cleanupImagesIfNeeded();
    EXPECT_FALSE(h.t.settings.boolForKey(WalletStore::CleanupFlag));
    for (const auto& n : {kept, kept + "thumb", hidden, hidden + "thumb", std::string("../x"),
                          std::string("PKT_WALLET_PHOTO_IMAGE.txt")})
        EXPECT_TRUE(h.exists(n)) << n;
    EXPECT_FALSE(h.exists(orphan));
    EXPECT_FALSE(h.exists(orphan + "thumb"));
    EXPECT_FALSE(std::filesystem::exists(h.file("walletImageFolder")));
}

TEST(WalletStore, ResetCategoryKeepsItemsAndRemoveAllStartsOver) {
    test::WalletHome h;
    auto w = h.store.load();
    (*w)[TypeInfoArray] = PlistArray{test::categoryRecord("T7", "Mine", {})};
    (*w)["T7"] = PlistArray{test::itemRecord("kept")};
    (*w)["T163"] = PlistArray{test::itemRecord("card")};
    ASSERT_TRUE(h.store.resetCategories(*w));
    auto reset = h.store.load();
    EXPECT_EQ(categoryIds(*reset).front(), "T163");
    EXPECT_EQ(reset->count("T7"), 1u);
    EXPECT_EQ(reset->count("T163"), 1u);

    const std::string pic = "PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-5";
    h.touch(pic);
    h.touch("notes.txt");
    h.t.settings.setBool(WalletStore::PasswordEnabled, true);
    h.t.settings.setString("KeyWalletPasswordHint", "h");
    h.store.removeAllData();
    EXPECT_FALSE(h.store.exists());
    EXPECT_FALSE(h.exists(pic));
    EXPECT_TRUE(h.exists("notes.txt"));
    EXPECT_FALSE(h.t.settings.boolForKey(WalletStore::PasswordEnabled));
    EXPECT_FALSE(h.t.settings.objectForKey("KeyWalletPasswordHint"));
    EXPECT_EQ(arrayAt(*h.store.load(), TypeInfoArray)->size(), 8u);
}

TEST(WalletStore, IdentifiersAndPictureNames) {
    PlistArray cats;
    for (int i = 0; i < 999; ++i) cats.push_back(PlistDict{{TypeID, "T" + std::to_string(i)}});
    EXPECT_EQ(WalletStore::newCategoryId(cats), "T999");  // the one number left
    const std::string f = WalletStore::newFieldId(PlistArray{});
    EXPECT_EQ(f[0], 'F');
    EXPECT_LT(std::stoi(f.substr(1)), 1000);

    struct Case {
        const char* name;
        bool picture;
    };
    for (const Case c : {Case{"PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-12", true},
                         Case{"PKT_WALLET_PHOTO_IMAGE2026-01-0212030405-12thumb", true},
                         Case{"../PKT_WALLET_PHOTO_IMAGE1", false},
                         Case{"PKT_WALLET_PHOTO_IMAGE1/../x", false}, Case{"PKT_WALLET_PHOTO_IMAGE", false},
                         Case{"PKT_WALLET_PHOTO_IMAGE1.jpg", false}, Case{"wallet.db", false}})
        EXPECT_EQ(WalletStore::isPictureName(c.name), c.picture) << c.name;

    test::WalletHome h;
    const std::string name = h.store.newPictureName(h.t.host.now());
    EXPECT_TRUE(WalletStore::isPictureName(name)) << name;
    ASSERT_TRUE(h.store.writePicture(name, {1, 2, 3}));
    EXPECT_EQ(mode(h.file(name)), 0600u);
    EXPECT_FALSE(h.store.writePicture("../evil", {1}));
}

namespace {
// A few bytes that read as a JPEG file to anything that looks at its signature.
const std::vector<std::uint8_t> kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J',  'F',
                                         'I',  'F',  0,    1,    2, 3,    0xFF, 0xD9};

bool plainOnDisk(const test::WalletHome& h, const std::string& name) {
    const auto raw = readWholeFile(h.file(name)).value_or("");
    return raw.find("\xFF\xD8\xFF") != std::string::npos || raw.find("JFIF") != std::string::npos;
}

PlistDict walletWithPicture(const std::string& pic) {
    return PlistDict{{FormatVersion, "1.0"},
                     {TypeInfoArray,
                      PlistArray{test::categoryRecord("T1", "Cards", {{"F1", "Front", "Image", "Normal"}})}},
                     {"T1", PlistArray{test::itemRecord("card", {{"F1", pic}})}}};
}
}  // namespace

TEST(WalletStore, PicturesAreSealedUnderTheWalletsKeyAndOlderPlainOnesAreSealedAtTheNextSave) {
    test::WalletHome h;
    const std::string pic = h.store.newPictureName(h.t.host.now());
    ASSERT_TRUE(h.store.writePicture(pic, kJpeg));
    ASSERT_TRUE(h.store.writePicture(pic + "thumb", kJpeg));
    for (const auto& name : {pic, pic + "thumb"}) {
        EXPECT_FALSE(plainOnDisk(h, name)) << name;
        EXPECT_EQ(readWholeFile(h.file(name))->substr(0, 4), "PKW2");
        EXPECT_EQ(h.store.readPicture(name), kJpeg);
        EXPECT_EQ(mode(h.file(name)), 0600u);
    }
    EXPECT_FALSE(WalletStore::openPicture(h.t.paths.libraryDir(), pic, "another key"));

    // A picture an older version wrote in the clear opens as it is, and is sealed with the wallet.
    const std::string old = "PKT_WALLET_PHOTO_IMAGE2019-05-0612000000-3";
    h.touch(old, std::string(kJpeg.begin(), kJpeg.end()));
    h.touch(old + "thumb", std::string(kJpeg.begin(), kJpeg.end()));
    h.touch("PKT_WALLET_PHOTO_IMAGE2019-05-0612000000-4", "damaged");  // neither sealed nor a picture
    EXPECT_EQ(h.store.readPicture(old), kJpeg);
    EXPECT_FALSE(h.store.readPicture("PKT_WALLET_PHOTO_IMAGE2019-05-0612000000-4"));
    ASSERT_TRUE(h.store.save(walletWithPicture(old)));
    for (const auto& name : {old, old + "thumb"}) {
        EXPECT_FALSE(plainOnDisk(h, name)) << name;
        EXPECT_EQ(h.store.readPicture(name), kJpeg) << name;
        EXPECT_EQ(mode(h.file(name)), 0600u);
    }
}

TEST(WalletStore, SettingChangingAndTurningOffTheKeySealsThePicturesAgain) {
    test::WalletHome h;
    ASSERT_TRUE(h.store.load());
    const std::string pic = h.store.newPictureName(h.t.host.now());
    ASSERT_TRUE(h.store.writePicture(pic, kJpeg));
    ASSERT_TRUE(h.store.writePicture(pic + "thumb", kJpeg));
    h.touch("PKT_WALLET_PHOTO_IMAGE2019-05-0612000000-4", "damaged");  // left as it is, blocks nothing
    const std::string folder = h.t.paths.libraryDir();
    const std::string builtIn = h.t.build.passphrase;
    auto opensUnder = [&](const std::string& key) {
        return WalletStore::openPicture(folder, pic, key) == kJpeg &&
               WalletStore::openPicture(folder, pic + "thumb", key) == kJpeg;
    };
    EXPECT_TRUE(opensUnder(builtIn));

    ASSERT_TRUE(h.key.turnOn("first key", ""));
    EXPECT_TRUE(opensUnder("first key"));
    EXPECT_FALSE(WalletStore::openPicture(folder, pic, builtIn));
    EXPECT_EQ(h.store.readPicture(pic), kJpeg);

    ASSERT_TRUE(h.key.change("first key", "second key", ""));
    EXPECT_TRUE(opensUnder("second key"));
    EXPECT_FALSE(WalletStore::openPicture(folder, pic, "first key"));

    ASSERT_TRUE(h.key.turnOff("second key"));
    EXPECT_TRUE(opensUnder(builtIn));
    EXPECT_FALSE(plainOnDisk(h, pic));
    EXPECT_EQ(readWholeFile(h.file("PKT_WALLET_PHOTO_IMAGE2019-05-0612000000-4")), "damaged");
}
