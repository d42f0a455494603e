#include "foundation/PlistFile.h"

#include <plist/plist.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pk {

namespace {

// Property lists count dates from 2001-01-01 UTC.
constexpr double kReferenceDateOffset = 978307200.0;
// Nesting deeper than this is refused rather than walked recursively.
constexpr int kMaxDepth = 256;

bool fromNode(plist_t node, PlistValue& out, int depth) {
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
        char* s = nullptr;
        plist_get_string_val(node, &s);
        out = PlistValue(std::string(s ? s : ""));
        std::free(s);
        return true;
    }
    case PLIST_KEY: {
        char* s = nullptr;
        plist_get_key_val(node, &s);
        out = PlistValue(std::string(s ? s : ""));
        std::free(s);
        return true;
    }
    case PLIST_DATE: {
        int32_t sec = 0, usec = 0;
        plist_get_date_val(node, &sec, &usec);
        out = PlistValue(PlistDate{sec + usec / 1e6 + kReferenceDateOffset});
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
            if (!fromNode(plist_array_get_item(node, i), item, depth + 1)) return false;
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
            char* key = nullptr;
            plist_t val = nullptr;
            plist_dict_next_item(node, it, &key, &val);
            if (!val) {
                std::free(key);
                break;
            }
            PlistValue item;
            bool ok = fromNode(val, item, depth + 1);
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
    default: return false;
    }
}

plist_t toNode(const PlistValue& v) {
    using T = PlistValue::Type;
    switch (v.type()) {
    case T::Null: return plist_new_string("");
    case T::Bool: return plist_new_bool(v.asBool() ? 1 : 0);
    case T::Integer: return plist_new_uint(static_cast<uint64_t>(v.asInteger()));
    case T::Real: return plist_new_real(v.asReal());
    case T::String: return plist_new_string(v.asString().c_str());
    case T::Date: {
        double rel = v.asDate().seconds - kReferenceDateOffset;
        double whole = std::floor(rel);
        return plist_new_date(static_cast<int32_t>(whole), static_cast<int32_t>(std::lround((rel - whole) * 1e6)));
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
    plist_t root = nullptr;
    plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
    if (!root) return std::nullopt;
    PlistValue out;
    bool ok = fromNode(root, out, 0);
    plist_free(root);
    if (!ok) return std::nullopt;
    return out;
}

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

bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         const std::function<bool()>& beforeRename) {
    namespace fs = std::filesystem;
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmpl = (target.has_parent_path() ? target.parent_path() / ("." + target.filename().string() + ".XXXXXX")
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
    ::fchmod(fd, 0644);
    if (::close(fd) != 0) ok = false;
    if (ok && beforeRename && !beforeRename()) return false;  // simulated interruption: leave as is
    if (ok && std::rename(name.data(), path.c_str()) != 0) ok = false;
    if (!ok) ::unlink(name.data());
    return ok;
}

}  // namespace pk
