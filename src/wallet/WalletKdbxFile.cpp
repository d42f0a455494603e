/*
 * Carries KeePass databases between the disk and the wallet. An export passes through kdbxGroups
 * and KdbxWriter before writeBesideAndRename, so the target is touched only once conversion and
 * encryption have succeeded. Reading checks the kind and size of the file before loading it. An
 * import merges in memory, stores pictures as it goes and saves the wallet last. No state is kept
 * between calls.
 */
#include "wallet/WalletKdbxFile.h"

#include "foundation/PlistFile.h"
#include "wallet/WalletKdbxExport.h"
#include "wallet/WalletKdbxImport.h"
#include "wallet/WalletStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace pk {

WalletKdbxFile::ExportResult
WalletKdbxFile::exportWallet(const std::string& target, bool replace, const PlistDict& wallet,
                             const std::string& pictureFolder, const std::string& walletKey,
                             const std::string& password, KdbxWriter::Cipher cipher,
                             KdbxWriter::Argon2Params kdf) {
    ExportResult r;
    const auto groups = wallet::kdbxGroups(
        wallet,
        [&](const std::string& name) -> std::optional<std::vector<std::uint8_t>> {
            // An Image field may hold any text, so the name is checked before it is used in the
            // picture folder. A refused name ends the export as PictureUnreadable.
            if (!WalletStore::isPictureName(name)) return std::nullopt;
            return WalletStore::openPicture(pictureFolder, name, walletKey);
        },
        &r.failedPicture);
    if (!groups) {
        r.status = ExportStatus::PictureUnreadable;
        return r;
    }
    const auto db = KdbxWriter::write("Wallet", *groups, password, cipher, kdf);
    if (!db) {
        r.status = ExportStatus::EncryptionFailed;
        return r;
    }
    if (!writeBesideAndRename(target, *db, replace)) r.status = ExportStatus::WriteFailed;
    return r;
}

namespace {

// Moves `from` to `to` unless something is there already, in one step: the file system's own
// no-replace rename, or a hard link where that is not offered.
bool moveWithoutReplacing(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return true;
    // EINVAL means the file system lacks the flag and ENOSYS that the kernel lacks the call. Any
    // other error, such as EEXIST for a taken name, is final.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // link fails when the name exists, which keeps the no-replace rule. Until the unlink both
    // names lead to the same file.
    if (::link(from, to) != 0) return false;
    ::unlink(from);
    return true;
}

}  // namespace

bool WalletKdbxFile::writeBesideAndRename(const std::string& target, const std::vector<std::uint8_t>& bytes,
                                          bool replace) {
    std::filesystem::path dir = std::filesystem::path(target).parent_path();
    // A bare name such as "out.kdbx" has an empty parent path. The temporary file must share the
    // target's directory, since rename and link do not work across file systems.
    if (dir.empty()) dir = ".";
    // mkstemp makes the file readable and writable by its owner only.
    std::string tmpl = (dir / ".pocketkit-export-XXXXXX").string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) return false;
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from done. An error leaves done
    // short, which makes ok false.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when ok is false. The move runs
    // only after writing, flushing and closing have all succeeded.
    if (::close(fd) != 0 || !ok ||
        !(replace ? std::rename(tmpl.c_str(), target.c_str()) == 0
                  : moveWithoutReplacing(tmpl.c_str(), target.c_str()))) {
        std::remove(tmpl.c_str());
        return false;
    }
    return true;
}

KdbxReader::Result WalletKdbxFile::readDatabase(const std::string& path, const std::string& password) {
    KdbxReader::Result r;
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(path, ec);
    const auto size = regular ? std::filesystem::file_size(path, ec) : 0;
    // A missing path and a directory both end here, and ec also catches a failing file_size.
    if (!regular || ec) {
        r.error = "the file cannot be read";
        r.failure = KdbxReader::Failure::Unreadable;
        return r;
    }
    if (size > KdbxReader::MaxFile) {
        r.error = "the file is too large";
        r.failure = KdbxReader::Failure::TooLarge;
        return r;
    }
    const auto raw = readWholeFile(path);
    if (!raw) {
        r.error = "the file cannot be read";
        r.failure = KdbxReader::Failure::Unreadable;
        return r;
    }
    return KdbxReader::read(std::vector<std::uint8_t>(raw->begin(), raw->end()), password);
}

KdbxReader::Failure WalletKdbxFile::probe(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return KdbxReader::Failure::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in) return KdbxReader::Failure::Unreadable;
    std::uint8_t head[KdbxReader::ProbeSize] = {};
    // A file shorter than the buffer puts the stream in a failed state, but gcount still tells how
    // much was read. Passing that length keeps the zero padding from counting as content.
    in.read(reinterpret_cast<char*>(head), sizeof head);
    return KdbxReader::probe(head, static_cast<size_t>(in.gcount()));
}

std::optional<int> WalletKdbxFile::importGroups(WalletStore& store, PlistDict& wallet,
                                                const std::vector<KdbxWriter::Group>& groups, double now) {
    std::vector<std::string> written;
    bool pictureFailed = false;
    const int added =
        wallet::mergeKdbxGroups(wallet, groups, now, [&](const std::vector<std::uint8_t>& bytes) {
            // After a failed write the merge still runs to its end, because the callback can only
            // return an empty name. pictureFailed carries the failure out to the check below.
            const std::string name = store.newPictureName(now);
            if (!store.writePicture(name, bytes)) {
                pictureFailed = true;
                return std::string();
            }
            written.push_back(name);
            return name;
        });
    // The wallet is saved after its pictures, so the saved file does not refer to one that was not
    // written.
    if (pictureFailed || !store.save(wallet)) {
        for (const auto& name : written) store.removePicture(name);
        return std::nullopt;
    }
    return added;
}

}  // namespace pk
