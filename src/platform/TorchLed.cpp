#include "platform/TorchLed.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace pk {

namespace fs = std::filesystem;

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The number in a small kernel attribute file; 0 when it is missing or not a number.
int readSmallNumber(const fs::path& file) {
    std::ifstream in(file);
    if (!in) return 0;
    char text[32] = {};
    in.read(text, sizeof text - 1);
    int value = 0;
    if (std::sscanf(text, "%d", &value) != 1 || value < 0) return 0;
    return value;
}

}  // namespace

TorchLed::TorchLed(std::string root) {
    std::error_code ec;
    std::vector<fs::path> torches, flashes;
    for (fs::directory_iterator it(fs::path(root) / "sys/class/leds", ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (endsWith(name, ":torch"))
            torches.push_back(it->path());
        else if (endsWith(name, ":flash"))
            flashes.push_back(it->path());
    }
    std::sort(torches.begin(), torches.end());
    std::sort(flashes.begin(), flashes.end());
    // A torch LED is meant for steady light; a flash LED's brightness is its torch mode.
    torches.insert(torches.end(), flashes.begin(), flashes.end());
    for (const auto& dir : torches) {
        const int max = readSmallNumber(dir / "max_brightness");
        if (max <= 0 || ::access((dir / "brightness").c_str(), W_OK) != 0) continue;
        path_ = dir.string();
        maxBrightness_ = max;
        break;
    }
}

TorchLed::~TorchLed() {
    if (lit_) write(0);
}

bool TorchLed::setOn(bool on) { return setBrightness(on ? 1.0 : 0.0); }

bool TorchLed::setBrightness(double fraction) {
    if (!available()) return false;
    if (!(fraction > 0)) fraction = 0;  // also NaN
    fraction = std::min(fraction, 1.0);
    int value = static_cast<int>(std::lround(fraction * maxBrightness_));
    if (fraction > 0) value = std::max(value, 1);
    return write(value);
}

bool TorchLed::write(int value) {
    std::ofstream out(fs::path(path_) / "brightness");
    if (!out) return false;
    out << value << '\n';
    out.flush();
    if (!out) {
        std::fprintf(stderr, "torch: cannot write the brightness of %s\n", path_.c_str());
        return false;
    }
    lit_ = value > 0;
    return true;
}

}  // namespace pk
