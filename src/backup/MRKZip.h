#pragma once
// The zip wrapper: packs a list of files into an encrypted ZIP archive and unpacks one, each on
// a worker thread of its own, over minizip (and libarchive for AES). Callbacks reach the
// delegate through a poster that runs them on the main thread; every operation ends with
// exactly one CompletedProcess.
//
// By default every entry is deflated (level 6, window bits 15, memory level 8, default
// strategy) and encrypted with the traditional ZIP encryption under the built-in passphrase,
// whose header check is the CRC-32 of the whole file (so each file is read whole before it is
// packed): the format every installation reads. With a password of the user's own the same
// entries are deflated and encrypted with AES-256 in the WinZip AE-2 format instead (written
// and read through libarchive; 7-Zip and libarchive's tools read it too). An archive is written
// into a temporary file beside its path and renamed over it only when packing succeeds, so a
// failed or cancelled pack leaves an earlier archive of the same name as it was.
//
// Unpacking is checked before anything is written where it matters: each entry's name must pass
// the operation's UnpackRules (no absolute names, no empty, "." or ".." parts, no NUL, no links,
// no name twice, none too long to write, only the names the rules allow), the counts and
// inflated sizes stay under the caps, and each entry's CRC (for AES its authentication code) is
// checked when it is closed. These checks read the archive's directory with minizip whichever
// library then decrypts, and the decrypted entries must be the ones checked.
//
// A traditional archive is read in two passes. The first uses the built-in passphrase (an entry
// that is not encrypted fails it); when it fails for any reason but a cancel or a refusal by the
// checks (which a password does not change), the target folder is emptied and a second pass
// runs without a password, for archives written without one. Only the second pass's outcome is
// reported, but when both fail the reason is the first pass's, unless the first failed because
// the archive is not encrypted: the second pass of an encrypted archive could only ever say that
// it is encrypted. An AES archive is read once, with the user's password (and the built-in one).

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace pk {

// Receiver of MRKZip's callbacks. Each has a default that does nothing.
class MRKZipDelegate {
public:
    virtual ~MRKZipDelegate() = default;
    // Once at the end of every pack or unpack, on the main thread.
    virtual void CompletedProcess(bool success) { (void)success; }
    // After each file has been packed, on the main thread: bytes done and in all.
    virtual void CompressProgress(double done, double total) { (void)done, (void)total; }
    // Part of the protocol; unpacking reports no progress.
    virtual void DecompressProgress(double done, double total) { (void)done, (void)total; }
    // On the worker thread: "Failed", "Error occurs", "Error occurs while getting file info",
    // "Failed to reading zip file".
    virtual void ErrorMessage(const std::string& text) { (void)text; }
    // Part of the protocol; unpacking always overwrites.
    virtual bool OverWriteOperation(const std::string& path) {
        (void)path;
        return true;
    }
};

// One file of a pack: the source path and the entry's name inside the archive ("/" between
// folders).
struct ZipListItem {
    std::string name;
    std::string newname;
    bool operator==(const ZipListItem&) const = default;
};
using ZipFileList = std::vector<ZipListItem>;

// What an unpack accepts. `allowName` sees the entry name with backslashes made slashes, after
// the general checks passed; a folder entry (trailing slash) is passed without its slash and
// with `folder` set.
struct UnpackRules {
    std::function<bool(const std::string& name, bool folder)> allowName;
    std::uint64_t maxEntries = 10000;
    std::uint64_t maxEntryBytes = 256ull << 20;  // inflated bytes of one entry
    std::uint64_t maxTotalBytes = 2ull << 30;    // inflated bytes of all entries
};

class MRKZip {
public:
    // Why an unpack of an AES archive failed, when it was the password.
    enum class PasswordProblem {
        None,
        Missing,  // the archive needs a password of the user's and none was given
        Wrong,    // the given password does not open it
    };

    // Runs a function on the main thread, later (the application's event loop, or a queue the
    // command line drains).
    using Poster = std::function<void(std::function<void()>)>;

    // `password`: the archive password (empty: none). `closePauseSeconds`: the pause before an
    // archive is closed at the end of a pack and after a failure (1 in the application, 0 in the
    // command line and tests).
    MRKZip(std::string password, Poster post, double closePauseSeconds = 1.0);
    // Cancels a running operation and waits for its thread; callbacks not yet run are dropped.
    ~MRKZip();
    MRKZip(const MRKZip&) = delete;
    MRKZip& operator=(const MRKZip&) = delete;

    // The delegate must stay alive until CompletedProcess has arrived (or this is destroyed).
    void setDelegate(MRKZipDelegate* delegate) { delegate_ = delegate; }
    MRKZipDelegate* delegate() const { return delegate_; }
    // Path of the archive being unpacked; set when an unpack starts.
    std::string targetFile() const;

    // Packs the files of the list, in order, into the archive at `zipPath` on a new worker
    // thread. The list is copied. Returns whether the thread was started (false while another
    // operation of this object runs). When the files add up to 0 bytes no archive is written
    // and the pack succeeds.
    bool CreateZipFileWithList(const std::string& zipPath, const ZipFileList& list);
    // Unpacks the archive into `folder` (created when missing; emptied before the second pass,
    // so it must be a folder that belongs to the unpack) on a new worker thread. Returns whether
    // the thread was started.
    bool UnzipFile(const std::string& zipPath, const std::string& folder);
    // Asks the running operation to stop at the next file or entry.
    void cancelOperation();

    // A password of the user's own (empty: none). Packs then encrypt every entry with AES-256
    // (WinZip AE-2) under it instead of the traditional encryption; unpacks of AES archives try
    // it. Kept only in memory, never logged.
    void setUserPassword(std::string password);
    // Why the last unpack failed when the password was the cause; None otherwise.
    PasswordProblem passwordProblem() const { return problem_; }

    // The rules the next unpacks apply; the default allows every name that passes the general
    // checks.
    void setUnpackRules(UnpackRules rules);
    // Why the last operation failed, in words for a person ("entry 3 \"../x\" leaves the
    // folder", "wrong password or damaged entry \"fulldb\""); empty after success.
    std::string failureReason() const;
    // The entry names the last successful unpack wrote, in archive order (folders left out).
    std::vector<std::string> unpackedEntries() const;
    // Whether the last unpack that succeeded needed the password (false: read by the second pass).
    bool unzipWithPassword() const { return unzipWithPassword_; }
    double currentByte() const { return currentByte_; }
    double totalByte() const { return totalByte_; }
    bool running() const { return running_; }

    // ---- the steps, usable on the calling thread --------------------------------------------

    // Creates an archive at the path (replacing a file there), with a password or none.
    bool createZipFile(const std::string& path, const std::optional<std::string>& password);
    // The same for an archive whose entries are AES-256 encrypted (WinZip AE-2) under `password`.
    bool createAesZipFile(const std::string& path, const std::string& password);
    // Adds one file under an entry name; fails when no archive is open.
    bool addFileToZip(const std::string& sourcePath, const std::string& entryName);
    bool closeZipFile();

    // Unpacks an archive on the calling thread with the password only (no second pass), under
    // `rules`; on failure nothing stays in `folder` that this call wrote. Used for small
    // archives the restore reads directly.
    static bool unpackNow(const std::string& zipPath, const std::string& folder, const std::string& password,
                          const UnpackRules& rules, std::string* reason = nullptr,
                          std::vector<std::string>* written = nullptr);

    // Whether a name passes the general checks (backslashes already made slashes): not empty,
    // not absolute, no empty, "." or ".." part, no NUL, no drive letter.
    static bool isSafeEntryName(const std::string& name);

private:
    struct Shared;
    void finish(bool success);
    void join();

    std::string password_;
    Poster post_;
    double pause_;
    MRKZipDelegate* delegate_ = nullptr;
    std::shared_ptr<Shared> shared_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> unzipWithPassword_{false};
    std::atomic<double> currentByte_{0};
    std::atomic<double> totalByte_{0};
    void* zipFile_ = nullptr;        // minizip writer of the pack under way
    void* archiveWriter_ = nullptr;  // libarchive writer of an AES pack under way
    std::string userPassword_;
    std::atomic<PasswordProblem> problem_{PasswordProblem::None};
    std::optional<std::string> writePassword_;
    mutable std::mutex mutex_;
    std::string targetFile_;
    std::string failure_;
    std::vector<std::string> unpacked_;
    UnpackRules rules_;
};

// A main-thread queue for front ends without an event loop (the command line, tests): post()
// from any thread, then run the posted functions on the owning thread.
class MainThreadQueue {
public:
    MRKZip::Poster poster();
    void post(std::function<void()> fn);
    // Runs posted functions until `done` returns true.
    void runUntil(const std::function<bool()>& done);
    // Runs what is posted now, without waiting.
    void drain();

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace pk
