#include "wallet/WalletStore.h"

#include "foundation/PlistFile.h"
#include "foundation/SettingsStore.h"
#include "foundation/StampedName.h"
#include "foundation/Strings.h"
#include "wallet/WalletContainer.h"
#include "wallet/WalletData.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <set>

namespace pk {

namespace fs = std::filesystem;
using namespace wallet;

namespace {
std::optional<std::string>& sessionKey() {
    static std::optional<std::string> key;
    return key;
}

unsigned randomNumber() {
    static std::mt19937 generator{std::random_device{}()};
    return generator();
}

PlistDict newCategory(const std::string& id, const std::string& name, const std::string& icon) {
    return PlistDict{{TypeID, id}, {TypeName, name}, {TypeIconPath, icon}, {FieldInfoArray, PlistArray{}}};
}

PlistDict photoField(const std::string& id) {
    return fieldRecord(Field{id, Strings::tr("common", "Photo"), "Image", "Normal"});
}
}  // namespace

const std::optional<std::string>& WalletSession::key() { return sessionKey(); }
void WalletSession::setKey(std::optional<std::string> key) { sessionKey() = std::move(key); }

WalletStore::WalletStore(std::string dataFolder, SettingsStore& settings, std::string builtInPassphrase,
                         std::string defaultWalletPath)
    : folder_(std::move(dataFolder)), settings_(settings), builtIn_(std::move(builtInPassphrase)),
      defaultPath_(std::move(defaultWalletPath)) {}

std::optional<std::string> WalletStore::currentKey() const {
    if (!settings_.boolForKey(PasswordEnabled)) return builtIn_;
    return WalletSession::key();
}

std::string WalletStore::walletPath() const { return (fs::path(folder_) / FileName).string(); }

std::string WalletStore::picturePath(const std::string& name) const {
    return (fs::path(folder_) / name).string();
}

bool WalletStore::exists() const {
    std::error_code ec;
    return fs::is_regular_file(walletPath(), ec);
}

std::optional<PlistDict> WalletStore::defaultWallet() const {
    auto v = PlistFile::read(defaultPath_);
    if (!v || !v->isDict() || !arrayAt(v->asDict(), TypeInfoArray)) return std::nullopt;
    return v->asDict();
}

std::optional<PlistDict> WalletStore::load() {
    const auto key = currentKey();
    if (!key) return std::nullopt;
    if (!exists()) {
        auto wallet = defaultWallet();
        if (!wallet) return std::nullopt;
        // The bundled names are English keys of the "common" table: a new wallet speaks the
        // user's language.
        if (PlistArray* types = arrayAt(*wallet, TypeInfoArray))
            for (auto& t : *types) {
                if (!t.isDict()) continue;
                PlistDict& cat = t.asDict();
                if (auto n = text(cat, TypeName); !n.empty()) cat[TypeName] = Strings::tr("common", n);
                if (PlistArray* fields = arrayAt(cat, FieldInfoArray))
                    for (auto& fv : *fields)
                        if (fv.isDict())
                            if (auto n = text(fv.asDict(), FieldName); !n.empty())
                                fv.asDict()[FieldName] = Strings::tr("common", n);
            }
        (*wallet)[FormatVersion] = "1.0";
        if (!saveWith(*wallet, *key)) return std::nullopt;
    }
    return loadWith(*key);
}

bool WalletStore::opensWith(const std::string& key) const {
    auto raw = readWholeFile(walletPath());
    return raw && WalletContainer::open(WalletContainer::Bytes(raw->begin(), raw->end()), key).has_value();
}

std::function<void()> WalletStore::keyPreparation(const std::string& key) const {
    WalletContainer::Bytes header;
    if (exists()) {
        // Only the header names the salt and count: the rest is read when the wallet loads.
        std::ifstream in(walletPath(), std::ios::binary);
        header.resize(WalletContainer::kHeaderBytes);
        in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
        header.resize(static_cast<std::size_t>(in.gcount()));
        if (header.empty()) return {};
    }
    if (WalletContainer::prepared(header, key)) return {};
    return [header = std::move(header), key] { WalletContainer::prepare(header, key); };
}

std::optional<PlistDict> WalletStore::loadWith(const std::string& key) {
    auto raw = readWholeFile(walletPath());
    if (!raw) return std::nullopt;
    auto plain = WalletContainer::open(WalletContainer::Bytes(raw->begin(), raw->end()), key);
    if (!plain) return std::nullopt;
    auto value = PlistFile::parse(std::string(plain->begin(), plain->end()));
    if (!value || !value->isDict()) {
        // The parser's own message may quote the decrypted content: only a fixed line is logged.
        std::cerr << UnreadableLine << "\n";
        return std::nullopt;
    }
    PlistDict wallet = std::move(value->asDict());
    if (upgrade(wallet)) saveWith(wallet, key);
    return wallet;
}

bool WalletStore::save(const PlistDict& wallet) {
    const auto key = currentKey();
    return key && saveWith(wallet, *key);
}

bool WalletStore::saveWith(const PlistDict& wallet, const std::string& key) {
    const std::string xml = PlistFile::toXml(PlistValue(wallet));
    auto sealed = WalletContainer::seal(WalletContainer::Bytes(xml.begin(), xml.end()), key);
    if (!sealed) return false;
    if (!writeFileAtomically(walletPath(), std::string(sealed->begin(), sealed->end()), {}, 0600))
        return false;
    sealPlainPictures(wallet, key);
    return true;
}

std::optional<std::string> WalletStore::rawFile() const { return readWholeFile(walletPath()); }

bool WalletStore::restoreRawFile(const std::string& bytes) {
    return writeFileAtomically(walletPath(), bytes, {}, 0600);
}

bool WalletStore::upgrade(PlistDict& wallet) {
    auto version = wallet.find(FormatVersion);
    if (version != wallet.end() && version->second.toDouble(0) >= 1.0) return false;
    PlistArray* types = arrayAt(wallet, TypeInfoArray);
    if (!types) {
        wallet[TypeInfoArray] = PlistArray{};
        types = arrayAt(wallet, TypeInfoArray);
    }
    auto has = [&](const std::string& id) {
        return std::any_of(types->begin(), types->end(),
                           [&](const PlistValue& v) { return v.isDict() && text(v.asDict(), TypeID) == id; });
    };
    if (!has("T960"))
        types->push_back(newCategory("T960", Strings::tr("common", "Memo"), "icon_wallet_22.png"));
    if (!has("T817")) {
        PlistDict photos = newCategory("T817", Strings::tr("common", "Photos"), "icon_wallet_59.png");
        photos[FieldInfoArray] = PlistArray{photoField("F554")};
        types->push_back(std::move(photos));
    }
    const std::pair<const char*, const char*> photoFields[] = {{"T163", "F748"}, {"T635", "F707"},
                                                               {"T82", "F793"},  {"T303", "F968"},
                                                               {"T592", "F915"}, {"T174", "F724"}};
    for (auto& v : *types) {
        if (!v.isDict()) continue;
        PlistDict& cat = v.asDict();
        const std::string id = text(cat, TypeID);
        for (const auto& [typeId, fieldId] : photoFields) {
            if (id != typeId) continue;
            PlistArray* fields = arrayAt(cat, FieldInfoArray);
            if (!fields) {
                cat[FieldInfoArray] = PlistArray{};
                fields = arrayAt(cat, FieldInfoArray);
            }
            const bool present = std::any_of(fields->begin(), fields->end(), [&](const PlistValue& f) {
                return f.isDict() && text(f.asDict(), FieldID) == fieldId;
            });
            if (present) continue;
            if (id == "T174" && fields->size() >= 6)
                fields->insert(fields->begin() + 5, photoField(fieldId));
            else
                fields->push_back(photoField(fieldId));
        }
    }
    wallet[FormatVersion] = "1.0";
    return true;
}

namespace {
std::string newId(char prefix, const PlistArray& records, const char* idKey) {
    std::set<std::string> used;
    for (const auto& v : records)
        if (v.isDict()) used.insert(text(v.asDict(), idKey));
    for (int attempt = 0; attempt < 100000; ++attempt) {
        std::string id = prefix + std::to_string(randomNumber() % 1000);
        if (!used.count(id)) return id;
    }
    // All 1000 taken: the first free number above them.
    for (int n = 1000;; ++n) {
        std::string id = prefix + std::to_string(n);
        if (!used.count(id)) return id;
    }
}
}  // namespace

std::string WalletStore::newCategoryId(const PlistArray& categories) {
    return newId('T', categories, TypeID);
}

std::string WalletStore::newFieldId(const PlistArray& fields) { return newId('F', fields, FieldID); }

bool WalletStore::deleteItem(PlistDict& wallet, int typeIndex, int itemIndex) {
    const PlistDict* cat = category(wallet, typeIndex);
    if (!cat) return false;
    const std::string typeId = text(*cat, TypeID);
    const auto fields = fieldsOf(*cat);
    PlistArray* items = arrayAt(wallet, typeId);
    if (!items || itemIndex < 0 || itemIndex >= static_cast<int>(items->size())) return false;
    const PlistValue& record = (*items)[static_cast<size_t>(itemIndex)];
    if (record.isDict())
        for (const auto& f : fields) {
            if (f.type != "Image") continue;
            const PlistValue* v = valueOf(record.asDict(), f.id);
            if (v && v->isString() && !v->asString().empty()) {
                std::cerr << "removeWalletImagefile " << v->asString() << "\n";
                removePicture(v->asString());
            }
        }
    items->erase(items->begin() + itemIndex);
    if (items->empty()) wallet.erase(typeId);
    return save(wallet);
}

std::string WalletStore::firstThumbnailPath(const PlistDict& wallet, int typeIndex, int itemIndex) const {
    const PlistDict* cat = category(wallet, typeIndex);
    const PlistDict* record = item(wallet, typeIndex, itemIndex);
    if (!cat || !record) return {};
    for (const auto& f : fieldsOf(*cat)) {
        if (f.type != "Image") continue;
        const PlistValue* v = valueOf(*record, f.id);
        if (!v || !v->isString() || !isPictureName(v->asString())) continue;
        const std::string thumb = picturePath(v->asString() + "thumb");
        std::error_code ec;
        if (fs::is_regular_file(thumb, ec)) return thumb;
    }
    return {};
}

bool WalletStore::resetCategories(PlistDict& wallet) {
    auto defaults = defaultWallet();
    if (!defaults) return false;
    if (auto* types = arrayAt(*defaults, TypeInfoArray)) wallet[TypeInfoArray] = *types;
    return save(wallet);
}

void WalletStore::removeAllData() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (isPictureName(name) && entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
    }
    fs::remove(walletPath(), ec);
    WalletContainer::clearCache();
    WalletSession::setKey(std::nullopt);
    settings_.setBool(PasswordEnabled, false);
    for (const char* key : {"KeyWalletRegisteredPassword", "kWalletSecretInformation",
                            "KeyWalletPasswordHint", "KeyWalletPasswordHintEncrypted"})
        settings_.removeObject(key);
    settings_.synchronize();
}

void WalletStore::cleanupImagesIfNeeded() {
    if (!settings_.boolForKey(CleanupFlag)) return;
    settings_.setBool(CleanupFlag, false);
    settings_.synchronize();
    if (auto wallet = load()) deleteUnnamedPictures(*wallet);
}

int WalletStore::deleteUnnamedPictures(const PlistDict& wallet) {
    std::set<std::string> keep;
    for (const auto& name : pictureNames(wallet))
        if (isPictureName(name)) {
            keep.insert(name);
            keep.insert(name + "thumb");
        }
    int removed = 0;
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (isPictureName(name) && !keep.count(name) && entry.is_regular_file(ec))
            doomed.push_back(entry.path());
    }
    for (const auto& p : doomed)
        if (fs::remove(p, ec)) ++removed;
    return removed;
}

bool WalletStore::isPictureName(const std::string& name) {
    return isStampedName(name, "PKT_WALLET_PHOTO_IMAGE", "thumb");
}

std::string WalletStore::newPictureName(double now) const {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&t, &local);
    for (;;) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%s%04d-%02d-%02d%02d%02d%02d-%u", PicturePrefix, local.tm_year + 1900,
                      local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                      randomNumber() % 100000000u);
        std::error_code ec;
        if (!fs::exists(picturePath(buf), ec) && !fs::exists(picturePath(std::string(buf) + "thumb"), ec))
            return buf;
    }
}

void WalletStore::removePicture(const std::string& name) const {
    if (!isPictureName(name) || name.ends_with("thumb")) return;
    std::error_code ec;
    fs::remove(picturePath(name), ec);
    fs::remove(picturePath(name + "thumb"), ec);
}

bool WalletStore::writePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    if (!isPictureName(name)) return false;
    const auto key = currentKey();
    if (!key) return false;
    const auto sealed = WalletContainer::seal(bytes, *key);
    if (!sealed) return false;
    return writeFileAtomically(picturePath(name), std::string(sealed->begin(), sealed->end()), {}, 0600);
}

std::optional<std::vector<std::uint8_t>> WalletStore::readPicture(const std::string& name) const {
    const auto key = currentKey();
    if (!key) return std::nullopt;
    return openPicture(folder_, name, *key);
}

bool WalletStore::isPlainPicture(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    static constexpr std::uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    auto startsWith = [&](const auto& magic) {
        return bytes.size() >= std::size(magic) &&
               std::equal(std::begin(magic), std::end(magic), bytes.begin());
    };
    return startsWith(jpeg) || startsWith(png);
}

std::optional<std::vector<std::uint8_t>>
WalletStore::openPicture(const std::string& folder, const std::string& name, const std::string& key) {
    if (!isPictureName(name)) return std::nullopt;
    const auto raw = readWholeFile((fs::path(folder) / name).string());
    if (!raw) return std::nullopt;
    WalletContainer::Bytes bytes(raw->begin(), raw->end());
    if (WalletContainer::isSealed(bytes)) return WalletContainer::open(bytes, key);
    // Pictures were never written in the wallet file's older cipher: anything else unsealed is
    // damaged.
    if (isPlainPicture(bytes)) return bytes;
    return std::nullopt;
}

int WalletStore::sealPlainPictures(const PlistDict& wallet, const std::string& key) const {
    int sealed = 0;
    for (const auto& picture : pictureNames(wallet)) {
        if (!isPictureName(picture) || picture.ends_with("thumb")) continue;
        for (const std::string& name : {picture, picture + "thumb"}) {
            const std::string path = picturePath(name);
            std::error_code ec;
            if (!fs::is_regular_file(path, ec)) continue;
            // Every save looks: only the first bytes are read unless the picture is plain.
            WalletContainer::Bytes head(8);
            {
                std::ifstream in(path, std::ios::binary);
                in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
                head.resize(static_cast<std::size_t>(in.gcount()));
            }
            if (!isPlainPicture(head)) continue;
            const auto raw = readWholeFile(path);
            if (!raw) continue;
            const WalletContainer::Bytes bytes(raw->begin(), raw->end());
            if (!isPlainPicture(bytes)) continue;
            const auto box = WalletContainer::seal(bytes, key);
            if (box && writeFileAtomically(path, std::string(box->begin(), box->end()), {}, 0600))
                ++sealed;
            else
                std::fprintf(stderr, "Wallet: a picture could not be sealed.\n");
        }
    }
    return sealed;
}

std::optional<std::vector<WalletStore::Resealed>>
WalletStore::resealPictures(const std::string& oldKey, const std::string& newKey) const {
    std::vector<Resealed> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        if (!isPictureName(name) || !entry.is_regular_file(ec)) continue;
        const auto raw = readWholeFile(entry.path().string());
        const auto plain = openPicture(folder_, name, oldKey);
        if (!raw || !plain) {
            std::fprintf(stderr, "Wallet: a picture that does not open was left as it is.\n");
            continue;
        }
        const auto box = WalletContainer::seal(*plain, newKey);
        if (!box) return std::nullopt;
        out.push_back({name, *raw, std::string(box->begin(), box->end())});
    }
    return out;
}

bool WalletStore::writeResealed(const std::vector<Resealed>& pictures, bool after) const {
    bool ok = true;
    for (const auto& p : pictures)
        ok = writeFileAtomically(picturePath(p.name), after ? p.after : p.before, {}, 0600) && ok;
    return ok;
}

}  // namespace pk
