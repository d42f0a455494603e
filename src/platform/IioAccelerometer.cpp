#include "IioAccelerometer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace pk {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    std::string s = ss.str();
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r')) s.pop_back();
    return s;
}

// A number as the kernel writes it ("0.000598", "-12"), independent of the C locale.
std::optional<double> readNumber(const fs::path& path) {
    const auto text = readText(path);
    if (!text || text->empty()) return std::nullopt;
    std::istringstream in(*text);
    in.imbue(std::locale::classic());
    double v = 0;
    if (!(in >> v)) return std::nullopt;
    return v;
}

// A per-axis attribute, else the shared one, else the fallback.
double axisAttribute(const fs::path& dir, char axis, const char* what, double fallback) {
    if (auto v = readNumber(dir / (std::string("in_accel_") + axis + "_" + what))) return *v;
    if (auto v = readNumber(dir / (std::string("in_accel_") + what))) return *v;
    return fallback;
}

}  // namespace

std::optional<IioAccelerometer::Matrix> IioAccelerometer::parseMountMatrix(const std::string& text) {
    Matrix m{};
    std::string cleaned = text;
    std::replace(cleaned.begin(), cleaned.end(), ';', ',');
    std::istringstream in(cleaned);
    in.imbue(std::locale::classic());
    std::string item;
    std::size_t n = 0;
    while (std::getline(in, item, ',')) {
        if (n >= m.size()) return std::nullopt;
        std::istringstream value(item);
        value.imbue(std::locale::classic());
        if (!(value >> m[n])) return std::nullopt;
        ++n;
    }
    if (n != m.size()) return std::nullopt;
    return m;
}

std::optional<IioAccelerometer> IioAccelerometer::open(const std::string& deviceDir) {
    const fs::path dir(deviceDir);
    for (char axis : {'x', 'y', 'z'})
        if (!readNumber(dir / (std::string("in_accel_") + axis + "_raw"))) return std::nullopt;
    IioAccelerometer a;
    a.dir_ = deviceDir;
    for (int i = 0; i < 3; ++i) {
        const char axis = static_cast<char>('x' + i);
        a.scale_[static_cast<std::size_t>(i)] = axisAttribute(dir, axis, "scale", 1.0);
        a.offset_[static_cast<std::size_t>(i)] = axisAttribute(dir, axis, "offset", 0.0);
    }
    for (const char* name : {"in_accel_mount_matrix", "mount_matrix", "in_mount_matrix"}) {
        if (const auto text = readText(dir / name)) {
            if (const auto m = parseMountMatrix(*text)) a.mount_ = *m;
            break;
        }
    }
    return a;
}

std::optional<IioAccelerometer> IioAccelerometer::find(const std::string& devicesDir) {
    std::error_code ec;
    std::vector<fs::path> devices;
    for (fs::directory_iterator it(devicesDir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("iio:device", 0) == 0) devices.push_back(it->path());
    }
    std::sort(devices.begin(), devices.end());
    for (const auto& d : devices)
        if (auto a = open(d.string())) return a;
    return std::nullopt;
}

std::optional<AccelerationSample> IioAccelerometer::read() const {
    const fs::path dir(dir_);
    double v[3];
    for (int i = 0; i < 3; ++i) {
        const auto raw = readNumber(dir / (std::string("in_accel_") + static_cast<char>('x' + i) + "_raw"));
        if (!raw) return std::nullopt;
        v[i] = (*raw + offset_[static_cast<std::size_t>(i)]) * scale_[static_cast<std::size_t>(i)];
    }
    double d[3];
    for (int r = 0; r < 3; ++r) {
        const auto row = static_cast<std::size_t>(r * 3);
        d[r] = mount_[row] * v[0] + mount_[row + 1] * v[1] + mount_[row + 2] * v[2];
    }
    // The kernel reports the reaction to gravity (face up: z = +g); the tools expect gravity
    // itself (face up: z = -1).
    return AccelerationSample{-d[0] / kStandardGravity, -d[1] / kStandardGravity, -d[2] / kStandardGravity};
}

}  // namespace pk
