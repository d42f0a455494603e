#include "backup/MRKZip.h"

#include "foundation/AppPaths.h"

#include <archive.h>
#include <archive_entry.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pk {

// What posted callbacks share with the wrapper: they run only while it lives.
struct MRKZip::Shared {
    bool alive = true;  // read and written on the main thread only
};

namespace {

constexpr std::size_t kChunk = 4096;
constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncryptedFlag = 1u << 0;
constexpr uLong kDescriptorFlag = 1u << 3;
constexpr int kCryptHeaderBytes = 12;
// The method number of a WinZip AES entry; its real method lies in the entry's AES field.
constexpr uLong kAesMethod = 99;
// Longest entry name, and longest part of one, that a restore writes (the file system's own
// limits are near these, and a name past them could not be written anyway).
constexpr std::size_t kMaxNameBytes = 1024;
constexpr std::size_t kMaxNamePartBytes = 255;

// The traditional ZIP cipher: three keys stirred by the password and by every plain byte. Its
// 12-byte header ends with the high byte of the entry's CRC (or of its time when a data
// descriptor follows), the one check a reader has before the CRC at the end.
class TraditionalCipher {
public:
    explicit TraditionalCipher(const std::string& password) {
        for (unsigned char c : password) update(c);
    }
    std::uint8_t encrypt(std::uint8_t plain) {
        const std::uint8_t out = plain ^ streamByte();
        update(plain);
        return out;
    }
    std::uint8_t decrypt(std::uint8_t cipher) {
        const std::uint8_t plain = cipher ^ streamByte();
        update(plain);
        return plain;
    }

private:
    static std::uint32_t crcStep(std::uint32_t crc, std::uint8_t b) {
        static const std::vector<std::uint32_t> table = [] {
            std::vector<std::uint32_t> t(256);
            for (std::uint32_t i = 0; i < 256; ++i) {
                std::uint32_t c = i;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        return table[(crc ^ b) & 0xff] ^ (crc >> 8);
    }
    std::uint8_t streamByte() const {
        const std::uint32_t temp = (keys_[2] & 0xffff) | 2;
        return static_cast<std::uint8_t>((temp * (temp ^ 1)) >> 8);
    }
    void update(std::uint8_t plain) {
        keys_[0] = crcStep(keys_[0], plain);
        keys_[1] = (keys_[1] + (keys_[0] & 0xff)) * 134775813u + 1;
        keys_[2] = crcStep(keys_[2], static_cast<std::uint8_t>(keys_[1] >> 24));
    }
    std::uint32_t keys_[3] = {305419896u, 591751049u, 878082192u};
};

// Raw deflate of a whole buffer with the archive's settings.
bool deflateAll(const std::string& in, std::string& out) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.resize(deflateBound(&z, static_cast<uLong>(in.size())) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

void pauseFor(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string shownName(const std::string& name) {
    constexpr std::size_t kShown = 60;
    std::string out = "\"";
    for (unsigned char c : name.substr(0, kShown)) {
        if (c < 0x20 || c == 0x7f)
            out += '?';
        else
            out += static_cast<char>(c);
    }
    if (name.size() > kShown) out += "...";
    return out + "\"";
}

// An entry's time from the source file's modification date in the local calendar; zeros when
// the date cannot be read.
tm_zip entryTime(const std::string& path) {
    tm_zip t{};
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return t;
    std::tm local{};
    const std::time_t when = st.st_mtime;
    if (!::localtime_r(&when, &local)) return t;
    t.tm_sec = static_cast<uInt>(local.tm_sec);
    t.tm_min = static_cast<uInt>(local.tm_min);
    t.tm_hour = static_cast<uInt>(local.tm_hour);
    t.tm_mday = static_cast<uInt>(local.tm_mday);
    t.tm_mon = static_cast<uInt>(local.tm_mon);
    t.tm_year = static_cast<uInt>(local.tm_year + 1900);
    return t;
}

void setFileTime(const std::string& path, const tm_unz& t) {
    std::tm local{};
    local.tm_sec = static_cast<int>(t.tm_sec);
    local.tm_min = static_cast<int>(t.tm_min);
    local.tm_hour = static_cast<int>(t.tm_hour);
    local.tm_mday = static_cast<int>(t.tm_mday);
    local.tm_mon = static_cast<int>(t.tm_mon);
    local.tm_year = static_cast<int>(t.tm_year) - 1900;
    local.tm_isdst = -1;
    const std::time_t when = std::mktime(&local);
    if (when == static_cast<std::time_t>(-1)) {
        std::fprintf(stderr, "Failed to set attributes\n");
        return;
    }
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = when;
    times[0].tv_nsec = times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        std::fprintf(stderr, "Failed to set attributes\n");
}

enum class PassResult { Ok, Failed, Refused, Cancelled };

// Whether a name, or one of its parts, is longer than a restore writes.
bool nameTooLong(const std::string& name) {
    if (name.size() > kMaxNameBytes) return true;
    std::size_t start = 0;
    for (std::size_t end; (end = name.find('/', start)) != std::string::npos; start = end + 1)
        if (end - start > kMaxNamePartBytes) return true;
    return name.size() - start > kMaxNamePartBytes;
}

struct EntryInfo {
    std::string name;  // backslashes made slashes
    bool folder = false;
    std::uint64_t size = 0;
    tm_unz time{};
    uLong flag = 0, method = 0, crc = 0, dosDate = 0;
};

// Reads the current entry's information and applies the general checks and the rules.
bool readEntryInfo(unzFile uf, const UnpackRules& rules, std::uint64_t index, EntryInfo& out,
                   std::string& reason) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(uf, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
        reason = "entry " + std::to_string(index + 1) + ": its information cannot be read";
        return false;
    }
    std::string raw(info.size_filename, '\0');
    if (info.size_filename > 0 &&
        unzGetCurrentFileInfo64(uf, &info, raw.data(), static_cast<uLong>(raw.size()), nullptr, 0, nullptr,
                                0) != UNZ_OK) {
        reason = "entry " + std::to_string(index + 1) + ": its name cannot be read";
        return false;
    }
    if (raw.find('\0') != std::string::npos) {
        reason = "entry " + shownName(raw) + " has a NUL in its name";
        return false;
    }
    std::string name = raw;
    for (char& c : name)
        if (c == '\\') c = '/';
    out.folder = !name.empty() && name.back() == '/';
    if (out.folder) name.pop_back();
    out.name = name;
    out.size = info.uncompressed_size;
    out.time = info.tmu_date;
    out.flag = info.flag;
    out.method = info.compression_method;
    out.crc = info.crc;
    out.dosDate = info.dosDate;
    if (nameTooLong(name)) {
        reason = "entry " + shownName(raw) + " has a name too long to be written";
        return false;
    }
    if (!MRKZip::isSafeEntryName(name)) {
        reason = "entry " + shownName(raw) + " leaves the folder";
        return false;
    }
    const unsigned mode = static_cast<unsigned>(info.external_fa >> 16) & 0xFFFFu;
    const unsigned kind = mode & S_IFMT;
    if (kind == S_IFLNK) {
        reason = "entry " + shownName(raw) + " is a link";
        return false;
    }
    if (kind != 0 && kind != S_IFREG && kind != S_IFDIR) {
        reason = "entry " + shownName(raw) + " is not a plain file";
        return false;
    }
    if (rules.allowName && !rules.allowName(name, out.folder)) {
        reason = "entry " + shownName(raw) + " is not part of a backup";
        return false;
    }
    if (out.size > rules.maxEntryBytes) {
        reason = "entry " + shownName(raw) + " is too large";
        return false;
    }
    return true;
}

// What the checks saw of an archive: its entries by name, and whether they are AES-encrypted.
struct CheckedArchive {
    std::map<std::string, EntryInfo> entries;
    bool aes = false;
};

// Every entry's name and declared size is checked before anything is written. A name may
// appear once: with two entries of one name the later one would silently replace the earlier.
// An archive whose files are AES-encrypted has every file encrypted so, so that no plain entry
// can be slipped in beside them.
PassResult checkAll(unzFile uf, const UnpackRules& rules, std::string& reason, CheckedArchive& checked) {
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(uf, &global) != UNZ_OK) {
        reason = "not a ZIP archive";
        return PassResult::Refused;
    }
    if (global.number_entry > rules.maxEntries) {
        reason = "too many entries (" + std::to_string(global.number_entry) + ")";
        return PassResult::Refused;
    }
    std::uint64_t count = 0, total = 0, aesFiles = 0, files = 0;
    std::string plainFile;
    int rc = unzGoToFirstFile(uf);
    if (rc != UNZ_OK) {
        reason = "the archive holds no entry";
        return PassResult::Refused;
    }
    while (rc == UNZ_OK) {
        if (++count > rules.maxEntries) {
            reason = "too many entries";
            return PassResult::Refused;
        }
        EntryInfo e;
        if (!readEntryInfo(uf, rules, count - 1, e, reason)) return PassResult::Refused;
        if (!checked.entries.emplace(e.name, e).second) {
            reason = "entry " + shownName(e.name) + " appears twice";
            return PassResult::Refused;
        }
        if (!e.folder) {
            ++files;
            if (e.method == kAesMethod && (e.flag & kEncryptedFlag))
                ++aesFiles;
            else if (plainFile.empty())
                plainFile = e.name;
        }
        total += e.size;
        if (total > rules.maxTotalBytes) {
            reason = "the archive is too large when unpacked";
            return PassResult::Refused;
        }
        rc = unzGoToNextFile(uf);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        reason = "the archive is damaged";
        return PassResult::Refused;
    }
    checked.aes = aesFiles > 0;
    if (checked.aes && aesFiles != files) {
        reason = "entry " + shownName(plainFile) + " is not encrypted like the others";
        return PassResult::Refused;
    }
    return PassResult::Ok;
}

// Turns an entry's raw bytes into the file: decrypts (checking the cipher header), inflates,
// counts the bytes against the declared size and the caps, writes, and checks the CRC at the end.
struct EntryReader {
    const EntryInfo& e;
    const UnpackRules& rules;
    std::uint64_t total;  // inflated bytes of the archive so far
    std::optional<TraditionalCipher> cipher;
    int headerLeft = 0;
    std::uint8_t lastHeaderByte = 0;
    bool deflated = false, ended = false, inflating = false;
    z_stream z{};
    std::uint64_t bytes = 0;
    uLong crc = crc32(0L, Z_NULL, 0);
    bool checkCrc = true;
    std::string reason;
    std::vector<std::uint8_t> plain, out;

    EntryReader(const EntryInfo& entry, const char* password, const UnpackRules& r, std::uint64_t totalSoFar)
        : e(entry), rules(r), total(totalSoFar), out(kChunk) {
        if (password) {
            cipher.emplace(password);
            headerLeft = kCryptHeaderBytes;
        }
        deflated = e.method == Z_DEFLATED;
        if (deflated) inflating = inflateInit2(&z, -MAX_WBITS) == Z_OK;
    }
    ~EntryReader() {
        if (inflating) inflateEnd(&z);
    }
    EntryReader(const EntryReader&) = delete;
    EntryReader& operator=(const EntryReader&) = delete;

    bool fail(const std::string& why) {
        reason = why;
        return false;
    }
    bool emit(const std::uint8_t* data, std::size_t n, int fd) {
        bytes += n;
        total += n;
        // The inflated bytes never go past the size the entry declares (the caps were checked
        // on those), so a lying header stops here.
        if (bytes > e.size || bytes > rules.maxEntryBytes || total > rules.maxTotalBytes)
            return fail("entry " + shownName(e.name) + " is larger than it says");
        crc = crc32(crc, data, static_cast<uInt>(n));
        if (::write(fd, data, n) != static_cast<ssize_t>(n))
            return fail("file " + shownName(e.name) + " cannot be written");
        return true;
    }
    bool feed(const std::uint8_t* data, std::size_t n, int fd) {
        plain.clear();
        for (std::size_t i = 0; i < n; ++i) {
            std::uint8_t b = data[i];
            if (cipher) {
                b = cipher->decrypt(b);
                if (headerLeft > 0) {
                    lastHeaderByte = b;
                    if (--headerLeft == 0) {
                        const auto check = static_cast<std::uint8_t>(
                            (e.flag & kDescriptorFlag) ? (e.dosDate >> 8) & 0xff : (e.crc >> 24) & 0xff);
                        if (lastHeaderByte != check)
                            return fail("entry " + shownName(e.name) + " is encrypted with another password");
                    }
                    continue;
                }
            }
            plain.push_back(b);
        }
        if (!deflated) return emit(plain.data(), plain.size(), fd);
        if (!inflating) return fail("entry " + shownName(e.name) + " cannot be read");
        z.next_in = plain.data();
        z.avail_in = static_cast<uInt>(plain.size());
        // Until the input is used up and zlib holds no more output.
        while (!ended) {
            z.next_out = out.data();
            z.avail_out = static_cast<uInt>(out.size());
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR)
                return fail("damaged entry " + shownName(e.name) + " (its data do not inflate)");
            if (!emit(out.data(), out.size() - z.avail_out, fd)) return false;
            if (rc == Z_STREAM_END) ended = true;
            if (rc == Z_BUF_ERROR || (z.avail_in == 0 && z.avail_out != 0)) break;
        }
        if (ended && z.avail_in > 0) return fail("entry " + shownName(e.name) + " is damaged");
        return true;
    }
    bool finish() {
        if (cipher && headerLeft > 0) return fail("entry " + shownName(e.name) + " is truncated");
        if (deflated && !ended) return fail("entry " + shownName(e.name) + " is truncated");
        if (bytes != e.size) return fail("entry " + shownName(e.name) + " is truncated");
        if (checkCrc && crc != e.crc)
            return fail("damaged entry " + shownName(e.name) + " (its check value does not match)");
        return true;
    }
};

struct ArchiveReaderCloser {
    void operator()(struct archive* a) const { archive_read_free(a); }
};

struct UnpackPass {
    const std::string& zipPath;
    const std::string& folder;
    const char* password;  // nullptr: none
    const UnpackRules& rules;
    const std::atomic<bool>* cancelled = nullptr;
    std::function<void(const std::string&)> error;
    std::string reason;
    std::vector<std::string> written;    // entry names of files written
    const char* userPassword = nullptr;  // for AES archives; nullptr: none
    bool aes = false;                    // the archive's files are AES-encrypted
    bool plainEntry = false;             // failed on an entry that is not encrypted
    MRKZip::PasswordProblem problem = MRKZip::PasswordProblem::None;

    void say(const char* text) {
        if (error) error(text);
    }

    PassResult run() {
        unzFile uf = unzOpen64(zipPath.c_str());
        if (!uf) {
            reason = "not a ZIP archive";
            return PassResult::Refused;
        }
        CheckedArchive checked;
        PassResult result = checkAll(uf, rules, reason, checked);
        aes = checked.aes;
        if (result == PassResult::Ok && !aes) result = extract(uf);
        unzClose(uf);
        if (result == PassResult::Ok && aes) result = extractAes(checked);
        return result;
    }

    // AES entries, decrypted and inflated by libarchive; each must be one the checks saw, and
    // its bytes are counted against its declared size and the caps as they come.
    PassResult extractAes(const CheckedArchive& checked) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::unique_ptr<struct archive, ArchiveReaderCloser> a(archive_read_new());
        if (!a || archive_read_support_format_zip_seekable(a.get()) != ARCHIVE_OK) {
            reason = "the archive cannot be read";
            return PassResult::Failed;
        }
        if (userPassword && *userPassword) archive_read_add_passphrase(a.get(), userPassword);
        if (password && *password) archive_read_add_passphrase(a.get(), password);
        if (archive_read_open_filename(a.get(), zipPath.c_str(), 64 * 1024) != ARCHIVE_OK) {
            reason = "not a ZIP archive";
            return PassResult::Refused;
        }
        std::set<std::string> seen;
        std::uint64_t total = 0;
        std::vector<char> buffer(kChunk);
        for (;;) {
            if (cancelled && cancelled->load()) {
                reason = "cancelled";
                return PassResult::Cancelled;
            }
            struct archive_entry* ae = nullptr;
            const int rc = archive_read_next_header(a.get(), &ae);
            if (rc == ARCHIVE_EOF) break;
            if (rc != ARCHIVE_OK && rc != ARCHIVE_WARN) {
                say("Error occurs while getting file info");
                reason = "the archive is damaged";
                return PassResult::Failed;
            }
            const char* utf8 = archive_entry_pathname_utf8(ae);
            const char* raw = utf8 ? utf8 : archive_entry_pathname(ae);
            std::string name = raw ? raw : "";
            for (char& c : name)
                if (c == '\\') c = '/';
            const bool folder = !name.empty() && name.back() == '/';
            if (folder) name.pop_back();
            const auto it = checked.entries.find(name);
            if (it == checked.entries.end() || it->second.folder != folder || !seen.insert(name).second) {
                say("Error occurs while getting file info");
                reason = "entry " + shownName(name) + " is not the one the archive's directory lists";
                return PassResult::Refused;
            }
            EntryInfo e = it->second;
            const fs::path target = fs::path(this->folder) / e.name;
            if (e.folder) {
                fs::create_directories(target, ec);
                if (ec) {
                    reason = "folder " + shownName(e.name) + " cannot be created";
                    return PassResult::Failed;
                }
                continue;
            }
            fs::create_directories(target.parent_path(), ec);
            const int fd =
                ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                reason = "file " + shownName(e.name) + " cannot be written";
                return PassResult::Failed;
            }
            written.push_back(e.name);
            // libarchive hands over plain bytes; AE-2 keeps no CRC (its authentication code,
            // which libarchive checks, takes the CRC's place).
            EntryInfo plainInfo = e;
            plainInfo.method = 0;
            EntryReader reader(plainInfo, nullptr, rules, total);
            reader.checkCrc = false;
            bool ok = true;
            for (;;) {
                const la_ssize_t n = archive_read_data(a.get(), buffer.data(), buffer.size());
                if (n == 0) break;
                if (n < 0) {
                    const char* why = archive_error_string(a.get());
                    const std::string text = why ? why : "";
                    if (text.find("assphrase") != std::string::npos) {
                        problem = userPassword && *userPassword ? MRKZip::PasswordProblem::Wrong
                                                                : MRKZip::PasswordProblem::Missing;
                        reason = problem == MRKZip::PasswordProblem::Wrong
                                     ? "wrong password"
                                     : "this backup is protected with a password";
                    } else {
                        say("Failed to reading zip file");
                        reason =
                            "damaged entry " + shownName(e.name) + (text.empty() ? "" : " (" + text + ")");
                    }
                    ok = false;
                    break;
                }
                if (!reader.feed(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                 static_cast<std::size_t>(n), fd)) {
                    reason = reader.reason;
                    ok = false;
                    break;
                }
            }
            if (!finishEntry(e, reader, ok, fd, target, total)) return PassResult::Failed;
        }
        return PassResult::Ok;
    }

    // What ends every entry of either pass: the file closed, the byte count carried on, the
    // reader's own checks (size, check value) and the entry's time; false when any failed.
    bool finishEntry(const EntryInfo& e, EntryReader& reader, bool ok, int fd, const fs::path& target,
                     std::uint64_t& total) {
        const bool closed = ::close(fd) == 0;
        total = reader.total;
        if (ok && !closed) {
            reason = "file " + shownName(e.name) + " cannot be written";
            ok = false;
        }
        if (ok && !reader.finish()) {
            say("Failed to reading zip file");
            reason = reader.reason;
            ok = false;
        }
        if (ok) setFileTime(target.string(), e.time);
        return ok;
    }

    PassResult extract(unzFile uf) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (unzGoToFirstFile(uf) != UNZ_OK) {
            say("Failed");
            reason = "the archive holds no entry";
            return PassResult::Failed;
        }
        std::uint64_t index = 0, total = 0;
        std::vector<char> buffer(kChunk);
        for (int rc = UNZ_OK; rc == UNZ_OK; rc = unzGoToNextFile(uf), ++index) {
            if (cancelled && cancelled->load()) {
                reason = "cancelled";
                return PassResult::Cancelled;
            }
            EntryInfo e;
            if (!readEntryInfo(uf, rules, index, e, reason)) {
                say("Error occurs while getting file info");
                return PassResult::Refused;
            }
            const fs::path target = fs::path(folder) / e.name;
            if (e.folder) {
                fs::create_directories(target, ec);
                if (ec) {
                    reason = "folder " + shownName(e.name) + " cannot be created";
                    return PassResult::Failed;
                }
                continue;
            }
            const bool encrypted = (e.flag & kEncryptedFlag) != 0;
            if (encrypted != (password != nullptr) || (e.method != 0 && e.method != Z_DEFLATED)) {
                say("Error occurs");
                plainEntry = !encrypted && password;
                reason = encrypted  ? "entry " + shownName(e.name) + " is encrypted with another password"
                         : password ? "entry " + shownName(e.name) + " is not encrypted"
                                    : "entry " + shownName(e.name) + " cannot be read";
                return PassResult::Failed;
            }
            int method = 0, level = 0;
            if (unzOpenCurrentFile2(uf, &method, &level, 1) != UNZ_OK) {
                say("Error occurs");
                reason = "entry " + shownName(e.name) + " cannot be opened";
                return PassResult::Failed;
            }
            fs::create_directories(target.parent_path(), ec);
            const int fd =
                ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) {
                unzCloseCurrentFile(uf);
                reason = "file " + shownName(e.name) + " cannot be written";
                return PassResult::Failed;
            }
            written.push_back(e.name);
            EntryReader reader(e, password, rules, total);
            bool ok = true;
            for (;;) {
                const int n = unzReadCurrentFile(uf, buffer.data(), static_cast<unsigned>(buffer.size()));
                if (n == 0) break;
                if (n < 0) {
                    say("Failed to reading zip file");
                    reason = "entry " + shownName(e.name) + " is damaged";
                    ok = false;
                    break;
                }
                if (!reader.feed(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                 static_cast<std::size_t>(n), fd)) {
                    reason = reader.reason;
                    ok = false;
                    break;
                }
            }
            unzCloseCurrentFile(uf);
            if (!finishEntry(e, reader, ok, fd, target, total)) return PassResult::Failed;
        }
        return PassResult::Ok;
    }
};

void removeWritten(const std::string& folder, const std::vector<std::string>& written) {
    std::error_code ec;
    for (const auto& name : written) fs::remove(fs::path(folder) / name, ec);
}

}  // namespace

// ---- MRKZip --------------------------------------------------------------------------------

MRKZip::MRKZip(std::string password, Poster post, double closePauseSeconds)
    : password_(std::move(password)), post_(std::move(post)), pause_(closePauseSeconds),
      shared_(std::make_shared<Shared>()) {}

MRKZip::~MRKZip() {
    cancelled_ = true;
    join();
    shared_->alive = false;
    closeZipFile();
}

void MRKZip::setUserPassword(std::string password) { userPassword_ = std::move(password); }

void MRKZip::join() {
    if (thread_.joinable()) thread_.join();
}

std::string MRKZip::targetFile() const {
    std::lock_guard lock(mutex_);
    return targetFile_;
}

std::string MRKZip::failureReason() const {
    std::lock_guard lock(mutex_);
    return failure_;
}

std::vector<std::string> MRKZip::unpackedEntries() const {
    std::lock_guard lock(mutex_);
    return unpacked_;
}

void MRKZip::setUnpackRules(UnpackRules rules) {
    std::lock_guard lock(mutex_);
    rules_ = std::move(rules);
}

void MRKZip::cancelOperation() { cancelled_ = true; }

void MRKZip::finish(bool success) {
    auto shared = shared_;
    MRKZipDelegate* delegate = delegate_;
    running_ = false;
    if (!post_) return;
    post_([shared, delegate, success] {
        if (shared->alive && delegate) delegate->CompletedProcess(success);
    });
}

bool MRKZip::createAesZipFile(const std::string& path, const std::string& password) {
    closeZipFile();
    std::error_code ec;
    fs::remove(path, ec);
    struct archive* a = archive_write_new();
    if (!a) return false;
    // Deflated entries encrypted with AES-256 (AE-2); the names are marked as UTF-8.
    const bool ready = archive_write_set_format_zip(a) == ARCHIVE_OK &&
                       archive_write_set_option(a, "zip", "compression", "deflate") == ARCHIVE_OK &&
                       archive_write_set_option(a, "zip", "encryption", "aes256") == ARCHIVE_OK &&
                       archive_write_set_option(a, "zip", "hdrcharset", "UTF-8") == ARCHIVE_OK &&
                       archive_write_set_passphrase(a, password.c_str()) == ARCHIVE_OK &&
                       archive_write_open_filename(a, path.c_str()) == ARCHIVE_OK;
    if (!ready) {
        std::fprintf(stderr, "pocketkit: an AES archive cannot be written: %s\n",
                     archive_error_string(a) ? archive_error_string(a) : "unknown error");
        archive_write_free(a);
        fs::remove(path, ec);
        return false;
    }
    archiveWriter_ = a;
    return true;
}

bool MRKZip::createZipFile(const std::string& path, const std::optional<std::string>& password) {
    closeZipFile();
    std::error_code ec;
    fs::remove(path, ec);
    zipFile_ = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    writePassword_ = password;
    return zipFile_ != nullptr;
}

bool MRKZip::addFileToZip(const std::string& sourcePath, const std::string& entryName) {
    if (!zipFile_ && !archiveWriter_) return false;
    zip_fileinfo info{};
    info.tmz_date = entryTime(sourcePath);
    std::FILE* f = std::fopen(sourcePath.c_str(), "rb");
    if (!f) return false;
    std::string content;
    char chunk[65536];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) content.append(chunk, n);
    const bool readOk = !std::ferror(f);
    std::fclose(f);
    if (!readOk) return false;
    // Entries above 4 GiB would need the 64-bit extension; no data file comes near it.
    if (content.size() >= 0xffffffffu) return false;
    if (archiveWriter_) {
        auto* a = static_cast<struct archive*>(archiveWriter_);
        struct archive_entry* ae = archive_entry_new();
        if (!ae) return false;
        archive_entry_set_pathname_utf8(ae, entryName.c_str());
        archive_entry_set_filetype(ae, AE_IFREG);
        archive_entry_set_perm(ae, 0644);
        archive_entry_set_size(ae, static_cast<la_int64_t>(content.size()));
        struct stat st {};
        if (::stat(sourcePath.c_str(), &st) == 0) archive_entry_set_mtime(ae, st.st_mtime, 0);
        bool ok = archive_write_header(a, ae) == ARCHIVE_OK;
        archive_entry_free(ae);
        ok = ok && (content.empty() || archive_write_data(a, content.data(), content.size()) ==
                                           static_cast<la_ssize_t>(content.size()));
        return archive_write_finish_entry(a) == ARCHIVE_OK && ok;
    }
    auto* zf = static_cast<zipFile>(zipFile_);
    if (!writePassword_) {
        if (zipOpenNewFileInZip4_64(zf, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0,
                                    0, kUtf8NameFlag, 0) != ZIP_OK)
            return false;
        const bool ok =
            zipWriteInFileInZip(zf, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK;
        return zipCloseFileInZip(zf) == ZIP_OK && ok;
    }
    // Encrypted: the CRC of the whole file is known first, the deflated bytes follow the
    // cipher's header, and the entry is written raw with the encryption flag.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(content.data()),
                            static_cast<uInt>(content.size()));
    std::string packed;
    if (!deflateAll(content, packed)) return false;
    std::string sealed(kCryptHeaderBytes + packed.size(), '\0');
    TraditionalCipher cipher(*writePassword_);
    std::random_device random;
    for (int i = 0; i < kCryptHeaderBytes - 2; ++i)
        sealed[i] = static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(random())));
    sealed[10] = static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(crc >> 16)));
    sealed[11] = static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(crc >> 24)));
    for (std::size_t i = 0; i < packed.size(); ++i)
        sealed[kCryptHeaderBytes + i] =
            static_cast<char>(cipher.encrypt(static_cast<std::uint8_t>(packed[i])));
    if (zipOpenNewFileInZip4_64(zf, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0,
                                kUtf8NameFlag | kEncryptedFlag, 0) != ZIP_OK)
        return false;
    const bool ok = zipWriteInFileInZip(zf, sealed.data(), static_cast<unsigned>(sealed.size())) == ZIP_OK;
    return zipCloseFileInZipRaw64(zf, content.size(), crc) == ZIP_OK && ok;
}

bool MRKZip::closeZipFile() {
    if (archiveWriter_) {
        auto* a = static_cast<struct archive*>(archiveWriter_);
        archiveWriter_ = nullptr;
        const bool ok = archive_write_close(a) == ARCHIVE_OK;
        archive_write_free(a);
        return ok;
    }
    if (!zipFile_) return false;
    const bool ok = zipClose(static_cast<zipFile>(zipFile_), nullptr) == ZIP_OK;
    zipFile_ = nullptr;
    return ok;
}

bool MRKZip::CreateZipFileWithList(const std::string& zipPath, const ZipFileList& list) {
    if (running_) return false;
    join();
    running_ = true;
    cancelled_ = false;
    {
        std::lock_guard lock(mutex_);
        failure_.clear();
    }
    thread_ = std::thread([this, zipPath, list] {
        double total = 0;
        for (const auto& item : list) {
            std::error_code ec;
            const auto size = fs::file_size(item.name, ec);
            if (!ec) total += static_cast<double>(size);
        }
        totalByte_ = total;
        currentByte_ = 0;
        auto fail = [this](const std::string& why, bool pause) {
            {
                std::lock_guard lock(mutex_);
                failure_ = why;
            }
            if (pause) pauseFor(pause_);
            finish(false);
        };
        if (!(total > 0)) {
            pauseFor(pause_);
            finish(true);
            return;
        }
        // Packed into a temporary file beside the archive ("." + name + "." + six characters,
        // the form interrupted writes leave and start-up removes), renamed over it at the end.
        const fs::path target(zipPath);
        std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
        const int fd = ::mkstemp(temp.data());
        if (fd < 0) return fail("the archive cannot be created", true);
        ::close(fd);
        auto abandon = [&](const std::string& why, bool pause) {
            closeZipFile();
            std::error_code ec;
            fs::remove(temp, ec);
            fail(why, pause);
        };
        const bool created =
            !userPassword_.empty()
                ? createAesZipFile(temp, userPassword_)
                : createZipFile(temp,
                                password_.empty() ? std::nullopt : std::optional<std::string>(password_));
        if (!created) return abandon("the archive cannot be created", true);
        for (const auto& item : list) {
            if (cancelled_) return abandon("cancelled", false);
            if (!addFileToZip(item.name, item.newname))
                return abandon("\"" + item.name + "\" cannot be packed", true);
            std::error_code ec;
            const auto size = fs::file_size(item.name, ec);
            currentByte_ = currentByte_ + (ec ? 0.0 : static_cast<double>(size));
            if (post_) {
                auto shared = shared_;
                MRKZipDelegate* delegate = delegate_;
                const double done = currentByte_, all = totalByte_;
                post_([shared, delegate, done, all] {
                    if (shared->alive && delegate) delegate->CompressProgress(done, all);
                });
            }
        }
        pauseFor(pause_);
        if (cancelled_) return abandon("cancelled", false);
        if (!closeZipFile()) return abandon("the archive cannot be written", false);
        ::chmod(temp.c_str(), AppPaths::newFileMode(zipPath));
        std::error_code ec;
        fs::rename(temp, zipPath, ec);
        if (ec) {
            fs::remove(temp, ec);
            return fail("the archive cannot be written", false);
        }
        finish(true);
    });
    return true;
}

bool MRKZip::UnzipFile(const std::string& zipPath, const std::string& folder) {
    if (running_) return false;
    join();
    running_ = true;
    cancelled_ = false;
    unzipWithPassword_ = !password_.empty();
    problem_ = PasswordProblem::None;
    UnpackRules rules;
    {
        std::lock_guard lock(mutex_);
        targetFile_ = zipPath;
        failure_.clear();
        unpacked_.clear();
        rules = rules_;
    }
    thread_ = std::thread([this, zipPath, folder, rules] {
        MRKZipDelegate* delegate = delegate_;
        auto say = [delegate](const std::string& text) {
            if (delegate) delegate->ErrorMessage(text);
        };
        const std::string userPassword = userPassword_;
        UnpackPass first{zipPath, folder,      unzipWithPassword_ ? password_.c_str() : nullptr,
                         rules,   &cancelled_, say,
                         {},      {}};
        first.userPassword = userPassword.c_str();
        PassResult r = first.run();
        std::string reason = first.reason;
        std::vector<std::string> written = first.written;
        problem_ = first.problem;
        // The second pass runs without a password into an emptied folder; a refusal by the
        // checks (names, caps) would be the same without a password, a cancel stops, and an AES
        // archive has no plain reading.
        if (r == PassResult::Failed && unzipWithPassword_ && !first.aes) {
            unzipWithPassword_ = false;
            std::error_code ec;
            fs::remove_all(folder, ec);
            fs::create_directories(folder, ec);
            UnpackPass second{zipPath, folder, nullptr, rules, &cancelled_, say, {}, {}};
            r = second.run();
            written = second.written;
            // Of an encrypted archive the second pass can only say that it is encrypted; the
            // first pass's reason is the real one.
            if (r == PassResult::Ok || r == PassResult::Cancelled || first.plainEntry) reason = second.reason;
        }
        {
            std::lock_guard lock(mutex_);
            if (r == PassResult::Ok) {
                failure_.clear();
                unpacked_ = written;
            } else {
                failure_ = reason;
            }
        }
        finish(r == PassResult::Ok);
    });
    return true;
}

bool MRKZip::unpackNow(const std::string& zipPath, const std::string& folder, const std::string& password,
                       const UnpackRules& rules, std::string* reason, std::vector<std::string>* written) {
    UnpackPass pass{zipPath, folder, password.empty() ? nullptr : password.c_str(), rules, nullptr, {},
                    {},      {}};
    const PassResult r = pass.run();
    if (r != PassResult::Ok) removeWritten(folder, pass.written);
    if (reason) *reason = pass.reason;
    if (written) *written = r == PassResult::Ok ? pass.written : std::vector<std::string>{};
    return r == PassResult::Ok;
}

bool MRKZip::isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\0') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    std::size_t start = 0;
    while (true) {
        const std::size_t end = name.find('/', start);
        const std::string part =
            name.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// ---- MainThreadQueue --------------------------------------------------------------------------

MRKZip::Poster MainThreadQueue::poster() {
    return [this](std::function<void()> fn) { post(std::move(fn)); };
}

void MainThreadQueue::post(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    cv_.notify_all();
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> now;
    {
        std::lock_guard lock(mutex_);
        now.swap(queue_);
    }
    for (auto& fn : now) fn();
}

void MainThreadQueue::runUntil(const std::function<bool()>& done) {
    while (!done()) {
        std::vector<std::function<void()>> now;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return !queue_.empty(); });
            now.swap(queue_);
        }
        for (auto& fn : now) fn();
    }
}

}  // namespace pk
