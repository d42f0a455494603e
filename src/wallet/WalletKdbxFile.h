#pragma once
// KeePass files of the wallet as the front ends use them: writing an export beside its target
// and renaming it into place (owner only, never a plain copy on disk), reading a database
// within bounds, and importing its groups into the wallet with their pictures (all or nothing).

#include "foundation/PlistValue.h"
#include "wallet/KdbxReader.h"
#include "wallet/KdbxWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class WalletStore;

class WalletKdbxFile {
public:
    enum class ExportStatus { Done, PictureUnreadable, EncryptionFailed, WriteFailed };
    struct ExportResult {
        ExportStatus status = ExportStatus::Done;
        std::string failedPicture;  // PictureUnreadable: its name
    };
    // The wallet (its pictures opened from `pictureFolder` under `walletKey`) as a database under
    // `password`, written to `target` (replacing a file there only with `replace`). Safe on any
    // thread: it touches nothing but those files.
    static ExportResult exportWallet(const std::string& target, bool replace, const PlistDict& wallet,
                                     const std::string& pictureFolder, const std::string& walletKey,
                                     const std::string& password,
                                     KdbxWriter::Cipher cipher = KdbxWriter::Cipher::Aes256,
                                     KdbxWriter::Argon2Params kdf = KdbxWriter::Argon2Params());

    // Writes `bytes` to a new owner-only file beside `target`, flushes it and moves it to
    // `target`: over an existing file only with `replace`, else an existing file (also one that
    // appeared meanwhile) makes it fail. On any failure the temporary file is removed and
    // `target` is as it was.
    static bool writeBesideAndRename(const std::string& target, const std::vector<std::uint8_t>& bytes,
                                     bool replace);

    // The database at `path` opened with `password`; a file that cannot be read fails as
    // Unreadable, one over KdbxReader::MaxFile as TooLarge (without reading it).
    static KdbxReader::Result readDatabase(const std::string& path, const std::string& password);
    // Whether the start of the file at `path` is a KDBX 4 database (None), without a password.
    static KdbxReader::Failure probe(const std::string& path);

    // Appends the groups' entries to `wallet`, writes their pictures sealed and saves the wallet
    // once. Returns the number of items added; nullopt when a picture or the wallet could not
    // be written, in which case the pictures written are removed again and the file on disk is
    // unchanged (`wallet` itself then holds the merged state; the caller drops it).
    static std::optional<int> importGroups(WalletStore& store, PlistDict& wallet,
                                           const std::vector<KdbxWriter::Group>& groups, double now);
};

}  // namespace pk
