#pragma once
// The wallet file and its pictures: loading (creating the default on first use, upgrading old
// formats once), saving sealed and owner-only, identifiers, deleting items with their pictures,
// resetting categories, removing everything, and the picture clean-up after a restore.
//
// Item pictures (a card's front and back are the secret itself) are sealed like the wallet file,
// under the same key, one file each, names unchanged. Older versions wrote them as plain JPEG
// files: those still read, and are sealed when the wallet is next saved.
//
// The key used is the session's user key when one is set (WalletSession), else the built-in
// passphrase. Picture files are touched only when their names have the picture form, so a name
// from the file such as "../x" is never opened or deleted.

#include "foundation/PlistValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class SettingsStore;

// The user's key for this process: never written anywhere.
class WalletSession {
public:
    static const std::optional<std::string>& key();
    static void setKey(std::optional<std::string> key);
};

class WalletStore {
public:
    static constexpr const char* FileName = "wallet.db";
    static constexpr const char* PicturePrefix = "PKT_WALLET_PHOTO_IMAGE";
    static constexpr const char* CleanupFlag = "kPKTWalletImageNeedsCleanup";
    static constexpr const char* PasswordEnabled = "KeyWalletPasswordEnabled";

    // `dataFolder`: where wallet.db and the pictures live; `defaultWallet`: the bundled default.
    WalletStore(std::string dataFolder, SettingsStore& settings, std::string builtInPassphrase,
                std::string defaultWalletPath);

    // The key the wallet is sealed with now; nullopt when a user key is on but not known yet.
    std::optional<std::string> currentKey() const;
    const std::string& builtInPassphrase() const { return builtIn_; }
    std::string walletPath() const;
    std::string picturePath(const std::string& name) const;
    const std::string& folder() const { return folder_; }
    bool exists() const;

    // Loads with the current key; creates the default wallet when there is no file.
    std::optional<PlistDict> load();
    // Loads with `key` (upgrading and saving with the same key when the format is old).
    std::optional<PlistDict> loadWith(const std::string& key);
    // Whether the file opens with `key` (no parse).
    bool opensWith(const std::string& key) const;
    // Work that derives ahead the keys opening the wallet under `key` (or creating it, when there
    // is no file) will need; it may run on any thread, also after this store is gone. Empty when
    // they are in memory already.
    std::function<void()> keyPreparation(const std::string& key) const;
    bool save(const PlistDict& wallet);
    bool saveWith(const PlistDict& wallet, const std::string& key);
    // The file as it is on disk (for putting it back after a failed key change), and putting it back.
    std::optional<std::string> rawFile() const;
    bool restoreRawFile(const std::string& bytes);

    // The bundled default wallet (plain property list), or nullopt.
    std::optional<PlistDict> defaultWallet() const;
    // Adds what format "1.0" brought when the version is below it; true when something changed.
    static bool upgrade(PlistDict& wallet);

    static std::string newCategoryId(const PlistArray& categories);
    static std::string newFieldId(const PlistArray& fields);

    // Deletes an item, its pictures and (when it was the last) its category's item array; saves.
    bool deleteItem(PlistDict& wallet, int typeIndex, int itemIndex);
    // The "thumb" file of the first image field with a value whose file exists; "" when none.
    std::string firstThumbnailPath(const PlistDict& wallet, int typeIndex, int itemIndex) const;
    // Replaces the categories with the default's, keeping every item array; saves.
    bool resetCategories(PlistDict& wallet);
    // Deletes every picture and wallet.db, and turns the key off.
    void removeAllData();
    // Runs the clean-up when the flag asks for it: deletes pictures that no item names.
    void cleanupImagesIfNeeded();
    // Deletes pictures no item of `wallet` names; returns how many files went.
    int deleteUnnamedPictures(const PlistDict& wallet);

    // Picture files.
    static bool isPictureName(const std::string& name);
    // "PKT_WALLET_PHOTO_IMAGE" + local time "%04d-%02d-%02d%02d%02d%02d-%d" with a random number,
    // formed again while a file of that name exists.
    std::string newPictureName(double now) const;
    // Removes a picture and its "thumb" file (only picture names; a missing file is fine).
    void removePicture(const std::string& name) const;
    // Seals `bytes` (an encoded picture) under the current key and writes them; false when the
    // name is not a picture name, the key is not known or the write fails.
    bool writePicture(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    // The encoded picture: opened under the current key, or as it is when it is an older plain
    // picture; nullopt when missing, damaged or sealed under another key.
    std::optional<std::vector<std::uint8_t>> readPicture(const std::string& name) const;
    // The same for a given folder and key, touching nothing else (safe on any thread).
    static std::optional<std::vector<std::uint8_t>>
    openPicture(const std::string& folder, const std::string& name, const std::string& key);
    // Whether encoded bytes are a plain (unsealed) picture as older versions wrote them.
    static bool isPlainPicture(const std::vector<std::uint8_t>& bytes);
    // Seals under `key` the plain pictures (and their "thumb" files) that `wallet` names; returns
    // how many files were sealed.
    int sealPlainPictures(const PlistDict& wallet, const std::string& key) const;
    // A picture file's contents before and after sealing it under another key.
    struct Resealed {
        std::string name;
        std::string before, after;
    };
    // Every picture file of the folder opened under `oldKey` (or plain) and sealed under `newKey`,
    // nothing written yet; files that do not open are left out (and named on the log). nullopt
    // when sealing fails.
    std::optional<std::vector<Resealed>> resealPictures(const std::string& oldKey,
                                                        const std::string& newKey) const;
    // Writes the files of `pictures`, their new contents (`after`) or their old ones; false when
    // any write fails.
    bool writeResealed(const std::vector<Resealed>& pictures, bool after) const;

    // The line written to the diagnostic log when the file does not open or parse.
    static constexpr const char* UnreadableLine = "Wallet: the wallet file could not be read.";

private:
    std::string folder_;
    SettingsStore& settings_;
    std::string builtIn_;
    std::string defaultPath_;
};

}  // namespace pk
