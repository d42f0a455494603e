#include "foundation/DataFile.h"

#include "foundation/PlistFile.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

namespace pk {

namespace fs = std::filesystem;

namespace {

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

std::string copyName(const std::string& path, int n) {
    return n == 1 ? path + ".damaged" : path + ".damaged." + std::to_string(n);
}

}  // namespace

DataFile::Loaded DataFile::load(const std::string& path) {
    Loaded out;
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return out;
    out.state = State::Damaged;
    if (!fs::is_regular_file(path, ec)) return out;
    const auto bytes = readWholeFile(path);
    if (!bytes) return out;
    out.value = PlistFile::parse(*bytes);
    if (out.value) out.state = State::Read;
    return out;
}

std::optional<std::string> DataFile::keepDamagedCopy(const std::string& path) {
    const auto bytes = readWholeFile(path);
    if (!bytes) return std::nullopt;
    struct stat st {};
    std::optional<unsigned> mode;
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;

    std::error_code ec;
    std::string target, oldest;
    fs::file_time_type oldestTime = fs::file_time_type::max();
    for (int n = 1; n <= kMaxDamagedCopies && target.empty(); ++n) {
        const std::string name = copyName(path, n);
        if (!fs::exists(name, ec)) {
            target = name;
            break;
        }
        if (readWholeFile(name) == bytes) return name;
        const auto written = fs::last_write_time(name, ec);
        if (!ec && written < oldestTime) {
            oldestTime = written;
            oldest = name;
        }
    }
    if (target.empty()) target = oldest.empty() ? copyName(path, kMaxDamagedCopies) : oldest;
    if (!writeFileAtomically(target, *bytes, {}, mode)) return std::nullopt;
    return target;
}

bool DataFile::replace(const std::string& path, const PlistValue& value, DataFileUse use, bool damaged) {
    if (use == DataFileUse::ReadOnly) {
        if (damaged)
            std::fprintf(stderr, "%s is damaged; its defaults are used and the file is left as it is\n",
                         path.c_str());
        return false;
    }
    if (damaged) {
        const auto kept = keepDamagedCopy(path);
        if (!kept) {
            std::fprintf(stderr, "%s is damaged and cannot be kept aside; it is left as it is\n",
                         fileName(path).c_str());
            return false;
        }
        std::fprintf(stderr, "%s is damaged; it is kept as %s and replaced by its defaults\n",
                     fileName(path).c_str(), fileName(*kept).c_str());
    }
    if (PlistFile::writeXml(path, value)) return true;
    std::fprintf(stderr, "Critical Error: Fail to write %s\n", fileName(path).c_str());
    return false;
}

}  // namespace pk
