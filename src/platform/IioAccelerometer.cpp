#include "IioAccelerometer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace pk {

namespace fs = std::filesystem;

namespace {

// Attributes are a line or two; anything longer is not one of them and is not read on.
constexpr std::size_t kMaxAttributeBytes = 4096;

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string s(kMaxAttributeBytes + 1, '\0');
    in.read(s.data(), static_cast<std::streamsize>(s.size()));
    if (in.bad()) return std::nullopt;
    s.resize(static_cast<std::size_t>(in.gcount()));
    if (s.size() > kMaxAttributeBytes) return std::nullopt;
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

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits at every separator; "a;b" gives two parts, "a;" gives "a" and "".
std::vector<std::string_view> split(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = s.find(separator);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

}  // namespace

std::optional<IioAccelerometer::Matrix> IioAccelerometer::parseMountMatrix(const std::string& text) {
    // Exactly three rows of three plain decimal numbers: "x1, y1, z1; x2, y2, z2; x3, y3, z3".
    Matrix m{};
    const auto rows = split(trimmed(text), ';');
    if (rows.size() != 3) return std::nullopt;
    std::size_t n = 0;
    for (const auto row : rows) {
        const auto values = split(row, ',');
        if (values.size() != 3) return std::nullopt;
        for (const auto item : values) {
            auto value = trimmed(item);
            if (value.size() > 1 && value.front() == '+' && value[1] != '-') value.remove_prefix(1);
            if (value.empty()) return std::nullopt;
            const char* end = value.data() + value.size();
            const auto [ptr, ec] = std::from_chars(value.data(), end, m[n], std::chars_format::fixed);
            if (ec != std::errc() || ptr != end || !std::isfinite(m[n])) return std::nullopt;
            ++n;
        }
    }
    // A matrix that flattens the readings (all zeros, two equal rows) would pin the level to one
    // value whatever the device does; such a matrix is as unusable as an unreadable one.
    const double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) +
                       m[2] * (m[3] * m[7] - m[4] * m[6]);
    if (!(std::abs(det) > 1e-6)) return std::nullopt;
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
        const fs::path path = dir / name;
        std::error_code ec;
        if (!fs::exists(path, ec)) continue;
        // The device frame is what the tools measure against; with a matrix that cannot be
        // read, the chip's own axes are the best guess left.
        const auto text = readText(path);
        if (const auto m = text ? parseMountMatrix(*text) : std::nullopt) {
            a.mount_ = *m;
        } else {
            std::cerr << "pocketkit: ignoring unreadable or malformed mount matrix " << path.string()
                      << "; using the sensor's own axes\n";
        }
        break;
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
