#include "foundation/PlistFile.h"

#include "foundation/AppPaths.h"

#include <plist/plist.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace pk {

namespace {

// Property lists count dates from 2001-01-01 UTC.
constexpr double kReferenceDateOffset = 978307200.0;
// Nesting deeper than this is refused rather than walked recursively.
constexpr int kMaxDepth = 256;

// libplist keeps dates internally as a double with a wide range and reads and writes their XML
// and binary forms correctly, but its accessors take and give 32-bit seconds since 2001, which
// cover only 1932-12-13 to 2069-01-19. Dates outside that window are written through the date's
// text form and read from the node's binary form instead.

struct CivilDate {
    std::int64_t year;
    unsigned month, day;
};

CivilDate civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// The earliest and latest instants (seconds since 1970) the date accessors carry exactly.
constexpr double kNarrowDateMin = -2147483647.0 + kReferenceDateOffset;
constexpr double kNarrowDateMax = 2147483646.0 + kReferenceDateOffset;
// Property lists write four-digit years; instants outside years 1000 to 9999 are stored as
// the nearest of those ends.
constexpr double kWideDateMin = -30610224000.0;  // 1000-01-01T00:00:00Z
constexpr double kWideDateMax = 253402300799.0;  // 9999-12-31T23:59:59Z

// Dates are read within years 1 to 9999 (UTC), the span of a four-digit year, which every date
// computation downstream (local days, calendars, notifications) handles; a date outside it, or
// one that is not a number at all, marks the file as damaged.
constexpr double kReadableDateMin = -62135596800.0;  // 0001-01-01T00:00:00Z
constexpr double kReadableDateEnd = 253402300800.0;  // 10000-01-01T00:00:00Z

// The seconds of a date node read from an XML list, whose dates the library reads as whole
// seconds: found by halving with the library's comparison, which is sound for seconds from 0 to
// 2^31 - 2 (years 2001 to 2069); nothing for others, which then take the binary form.
std::optional<double> wholeDateSeconds(plist_t node) {
    constexpr int32_t kLast = std::numeric_limits<int32_t>::max() - 1;
    if (plist_date_val_compare(node, 0, 0) < 0 || plist_date_val_compare(node, kLast, 0) > 0)
        return std::nullopt;
    int64_t low = 0, high = kLast;
    while (low <= high) {
        const int64_t mid = low + (high - low) / 2;
        const int c = plist_date_val_compare(node, static_cast<int32_t>(mid), 0);
        if (c == 0) return static_cast<double>(mid);
        if (c > 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return std::nullopt;  // between two whole seconds
}

// The seconds since 2001 a date node holds, exactly as the library keeps them: its accessor
// converts to 32-bit integers (undefined outside their range), so the value is taken from the
// node's binary form instead, where a lone date is "bplist00", the marker 0x33 and a big-endian
// double.
std::optional<double> storedDateSeconds(plist_t node) {
    plist_t lone = plist_copy(node);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(lone, &bin, &len);
    plist_free(lone);
    std::optional<double> out;
    if (bin && len >= 17 && std::memcmp(bin, "bplist00", 8) == 0 &&
        static_cast<unsigned char>(bin[8]) == 0x33) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits = bits << 8 | static_cast<unsigned char>(bin[9 + i]);
        double seconds = 0;
        std::memcpy(&seconds, &bits, sizeof seconds);
        out = seconds;
    }
    plist_to_bin_free(bin);
    return out;
}

// The big-endian unsigned integer of `size` bytes at `p`.
uint64_t bigEndian(const unsigned char* p, size_t size) {
    uint64_t v = 0;
    for (size_t i = 0; i < size; ++i) v = v << 8 | p[i];
    return v;
}

// Whether a binary property list that the library accepted holds a string or dictionary key
// with a NUL character. The library cuts keys at their first NUL without a word (and asserts on
// such strings), so the objects are checked on the bytes: every object the offset table names
// that is an ASCII (0x5_) or UTF-16 (0x6_) string. Anything that does not add up counts as NUL.
bool binaryHoldsNulText(const std::string& bytes) {
    constexpr size_t kHeader = 8, kTrailer = 32;
    if (bytes.size() < kHeader + kTrailer) return true;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t end = bytes.size() - kTrailer;
    const unsigned char* trailer = data + end;
    const size_t offsetSize = trailer[6];
    const uint64_t objects = bigEndian(trailer + 8, 8);
    const uint64_t table = bigEndian(trailer + 24, 8);
    if (offsetSize < 1 || offsetSize > 8 || table < kHeader || table > end ||
        objects > (end - table) / offsetSize)
        return true;
    // The strings first, then one pass over them in order of their start: the table may name
    // the same bytes many times, so each search resumes where the last one stopped.
    struct Text {
        size_t start, count, unit;
    };
    std::vector<Text> texts;
    for (uint64_t i = 0; i < objects; ++i) {
        const uint64_t at = bigEndian(data + table + i * offsetSize, offsetSize);
        if (at < kHeader || at >= end) return true;
        const unsigned kind = data[at] >> 4;
        if (kind != 5 && kind != 6) continue;
        uint64_t count = data[at] & 0x0f;
        size_t pos = at + 1;
        if (count == 0x0f) {
            if (pos >= end || data[pos] >> 4 != 1) return true;
            const size_t size = size_t{1} << (data[pos] & 0x0f);
            if (size > 8 || size > end - pos - 1) return true;
            count = bigEndian(data + pos + 1, size);
            pos += 1 + size;
        }
        const size_t unit = kind == 6 ? 2 : 1;
        if (count > (end - pos) / unit) return true;
        if (count > 0) texts.push_back({pos, static_cast<size_t>(count), unit});
    }
    std::sort(texts.begin(), texts.end(), [](const Text& a, const Text& b) { return a.start < b.start; });
    // The next NUL byte at or after a position, and the next NUL pair (UTF-16 U+0000) of each
    // parity; positions only grow, so every byte is looked at a bounded number of times.
    size_t nextByte = kHeader, nextPair[2] = {kHeader + (kHeader & 1), kHeader + 1 - (kHeader & 1)};
    for (const Text& t : texts) {
        if (t.unit == 1) {
            nextByte = std::max(nextByte, t.start);
            while (nextByte < end && data[nextByte] != 0) ++nextByte;
            if (nextByte < t.start + t.count) return true;
        } else {
            size_t& at = nextPair[t.start & 1];
            at = std::max(at, t.start);
            while (at + 1 < end && !(data[at] == 0 && data[at + 1] == 0)) at += 2;
            if (at + 1 < end && at < t.start + 2 * t.count) return true;
        }
    }
    return false;
}

// A date node for an instant outside the accessors' window, made from its text form.
plist_t wideDateNode(double seconds) {
    const double clamped = std::isnan(seconds) ? kReferenceDateOffset
                                               : std::clamp(std::floor(seconds), kWideDateMin, kWideDateMax);
    const auto whole = static_cast<std::int64_t>(clamped);
    std::int64_t days = whole / 86400, rest = whole % 86400;
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    const CivilDate c = civilFromDays(days);
    char xml[256];
    std::snprintf(xml, sizeof xml,
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><array>"
                  "<date>%04lld-%02u-%02uT%02lld:%02lld:%02lldZ</date></array></plist>",
                  static_cast<long long>(c.year), c.month, c.day, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    plist_t root = nullptr;
    plist_from_xml(xml, static_cast<uint32_t>(std::strlen(xml)), &root);
    plist_t node = root ? plist_array_get_item(root, 0) : nullptr;
    plist_t out = node ? plist_copy(node) : nullptr;
    if (root) plist_free(root);
    return out ? out : plist_new_date(0, 0);
}

bool fromNode(plist_t node, PlistValue& out, int depth, bool fromXml) {
    if (!node || depth > kMaxDepth) return false;
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t b = 0;
        plist_get_bool_val(node, &b);
        out = PlistValue(b != 0);
        return true;
    }
    case PLIST_UINT: {
        uint64_t v = 0;
        plist_get_uint_val(node, &v);
        out = PlistValue(static_cast<long long>(v));
        return true;
    }
    case PLIST_REAL: {
        double d = 0;
        plist_get_real_val(node, &d);
        out = PlistValue(d);
        return true;
    }
    case PLIST_STRING: {
        // Read by length: a string carrying a NUL is damage (the library's own copy asserts on it).
        uint64_t len = 0;
        const char* s = plist_get_string_ptr(node, &len);
        if (!s && len) return false;
        if (s && std::memchr(s, 0, len)) return false;
        out = PlistValue(std::string(s ? s : "", s ? len : 0));
        return true;
    }
    case PLIST_DATE: {
        auto stored = fromXml ? wholeDateSeconds(node) : std::nullopt;
        if (!stored) stored = storedDateSeconds(node);
        if (!stored || !std::isfinite(*stored)) return false;
        const double seconds = *stored + kReferenceDateOffset;
        if (!(seconds >= kReadableDateMin && seconds < kReadableDateEnd)) return false;
        out = PlistValue(PlistDate{seconds});
        return true;
    }
    case PLIST_DATA: {
        char* d = nullptr;
        uint64_t len = 0;
        plist_get_data_val(node, &d, &len);
        PlistData data;
        if (d) data.bytes.assign(reinterpret_cast<uint8_t*>(d), reinterpret_cast<uint8_t*>(d) + len);
        std::free(d);
        out = PlistValue(std::move(data));
        return true;
    }
    case PLIST_ARRAY: {
        PlistArray arr;
        uint32_t n = plist_array_get_size(node);
        arr.reserve(n);
        for (uint32_t i = 0; i < n; ++i) {
            PlistValue item;
            if (!fromNode(plist_array_get_item(node, i), item, depth + 1, fromXml)) return false;
            arr.push_back(std::move(item));
        }
        out = PlistValue(std::move(arr));
        return true;
    }
    case PLIST_DICT: {
        PlistDict dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        for (;;) {
            // The key is taken from its node, not copied by the iterator; a key holding a NUL
            // never gets here (parse() refuses such files on their bytes).
            plist_t val = nullptr;
            plist_dict_next_item(node, it, nullptr, &val);
            if (!val) break;
            plist_t keyNode = plist_dict_item_get_key(val);
            if (!keyNode || plist_get_node_type(keyNode) != PLIST_KEY) {
                std::free(it);
                return false;
            }
            char* key = nullptr;
            plist_get_key_val(keyNode, &key);
            PlistValue item;
            const bool ok = fromNode(val, item, depth + 1, fromXml);
            if (ok) dict.emplace(key ? key : "", std::move(item));
            std::free(key);
            if (!ok) {
                std::free(it);
                return false;
            }
        }
        std::free(it);
        out = PlistValue(std::move(dict));
        return true;
    }
    case PLIST_UID: {
        uint64_t v = 0;
        plist_get_uid_val(node, &v);
        out = PlistValue(static_cast<long long>(v));
        return true;
    }
    default:
        return false;
    }
}

plist_t toNode(const PlistValue& v) {
    using T = PlistValue::Type;
    switch (v.type()) {
    case T::Null:
        return plist_new_string("");
    case T::Bool:
        return plist_new_bool(v.asBool() ? 1 : 0);
    case T::Integer:
        return plist_new_uint(static_cast<uint64_t>(v.asInteger()));
    case T::Real:
        return plist_new_real(v.asReal());
    case T::String:
        return plist_new_string(v.asString().c_str());
    case T::Date: {
        const double seconds = v.asDate().seconds;
        if (!(seconds >= kNarrowDateMin && seconds <= kNarrowDateMax)) return wideDateNode(seconds);
        double rel = seconds - kReferenceDateOffset;
        double whole = std::floor(rel);
        return plist_new_date(static_cast<int32_t>(whole),
                              static_cast<int32_t>(std::lround((rel - whole) * 1e6)));
    }
    case T::Data: {
        const auto& b = v.asData().bytes;
        return plist_new_data(reinterpret_cast<const char*>(b.data()), b.size());
    }
    case T::Array: {
        plist_t arr = plist_new_array();
        for (const auto& item : v.asArray()) plist_array_append_item(arr, toNode(item));
        return arr;
    }
    case T::Dict: {
        plist_t dict = plist_new_dict();
        for (const auto& [k, item] : v.asDict()) plist_dict_set_item(dict, k.c_str(), toNode(item));
        return dict;
    }
    }
    return plist_new_string("");
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<PlistValue> PlistFile::parse(const std::string& bytes) {
    if (bytes.empty() || bytes.size() > 0x7fffffffu) return std::nullopt;
    // Text carrying NUL characters is damage in either form: XML has no way to write one, and
    // the library would keep such a key cut short or stop the process on such a string.
    const bool binary = plist_is_binary(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (!binary && std::memchr(bytes.data(), 0, bytes.size())) return std::nullopt;
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    PlistValue out;
    bool ok = (!binary || !binaryHoldsNulText(bytes)) && fromNode(root, out, 0, !binary);
    plist_free(root);
    if (!ok) return std::nullopt;
    return out;
}

bool PlistFile::isClean(const std::string& bytes) { return parse(bytes).has_value(); }

std::optional<PlistValue> PlistFile::read(const std::string& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    return parse(*bytes);
}

std::string PlistFile::toXml(const PlistValue& value) {
    plist_t node = toNode(value);
    char* xml = nullptr;
    uint32_t len = 0;
    plist_to_xml(node, &xml, &len);
    std::string out(xml ? xml : "", xml ? len : 0);
    plist_to_xml_free(xml);
    plist_free(node);
    return out;
}

std::string PlistFile::toBinary(const PlistValue& value) {
    plist_t node = toNode(value);
    char* bin = nullptr;
    uint32_t len = 0;
    plist_to_bin(node, &bin, &len);
    std::string out(bin ? bin : "", bin ? len : 0);
    plist_to_bin_free(bin);
    plist_free(node);
    return out;
}

bool PlistFile::writeXml(const std::string& path, const PlistValue& value) {
    return writeFileAtomically(path, toXml(value));
}

namespace {

// Whether `path` is a regular file (not a link) holding exactly `bytes` with permission bits `mode`.
bool holdsAlready(const std::string& path, const std::string& bytes, unsigned mode) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 07777) == mode &&
                st.st_size == static_cast<off_t>(bytes.size());
    std::string held;
    if (same) {
        held.resize(bytes.size());
        size_t got = 0;
        while (got < held.size()) {
            const ssize_t n = ::read(fd, held.data() + got, held.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        same = got == held.size() && held == bytes;
    }
    ::close(fd);
    return same;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         const std::function<bool()>& beforeRename, std::optional<unsigned> requested) {
    namespace fs = std::filesystem;
    const bool isPrivate = AppPaths::isPrivateFile(path);
    unsigned mode = AppPaths::newFileMode(path);
    struct stat existing {};
    if (isPrivate)
        mode = 0600;
    else if (requested)
        mode = *requested & 07777;
    else if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        mode = existing.st_mode & 07777;
    // Saving what the file already holds (settings synchronised at each start, say) would cost a
    // flush to disk for nothing.
    if (!beforeRename && holdsAlready(path, bytes, mode)) return true;
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path() && !fs::is_directory(target.parent_path(), ec)) {
        fs::create_directories(target.parent_path(), ec);
        if (isPrivate)
            fs::permissions(target.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
    }
    std::string tmpl =
        (target.has_parent_path() ? target.parent_path() / ("." + target.filename().string() + ".XXXXXX")
                                  : fs::path("." + target.filename().string() + ".XXXXXX"))
            .string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (ok && ::fsync(fd) != 0) ok = false;
    ::fchmod(fd, static_cast<mode_t>(mode));
    if (::close(fd) != 0) ok = false;
    if (ok && beforeRename && !beforeRename()) return false;  // simulated interruption: leave as is
    if (ok && std::rename(name.data(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(name.data());
    return ok;
}

bool isInterruptedWriteName(const std::string& fileName) {
    // "." + name + "." + XXXXXX, as mkstemp fills the template.
    constexpr size_t kSuffix = 7;
    if (fileName.size() < 2 + kSuffix || fileName[0] != '.') return false;
    const size_t dot = fileName.size() - kSuffix;
    if (fileName[dot] != '.') return false;
    for (size_t i = dot + 1; i < fileName.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(fileName[i]))) return false;
    return true;
}

int removeInterruptedWrites(const std::string& folder, double minAgeSeconds) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int removed = 0;
    const auto now = fs::file_time_type::clock::now();
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entryError;
        if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) continue;
        if (!isInterruptedWriteName(entry.path().filename().string())) continue;
        const auto written = entry.last_write_time(entryError);
        if (entryError) continue;
        if (std::chrono::duration<double>(now - written).count() < minAgeSeconds) continue;
        if (fs::remove(entry.path(), entryError)) ++removed;
    }
    return removed;
}

}  // namespace pk
