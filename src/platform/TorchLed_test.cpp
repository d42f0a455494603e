#include "platform/TorchLed.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;

// A throw-away root with LED folders under sys/class/leds.
class LedRoot {
public:
    LedRoot() {
        static int counter = 0;
        root_ = fs::temp_directory_path() /
                ("pocketkit-leds-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root_);
        fs::create_directories(root_ / "sys/class/leds");
    }
    ~LedRoot() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // An LED folder; an empty max leaves the max_brightness file out, brightness false leaves out
    // the brightness file.
    void led(const std::string& name, const std::string& max, bool brightness = true) {
        const fs::path dir = root_ / "sys/class/leds" / name;
        fs::create_directories(dir);
        if (!max.empty()) std::ofstream(dir / "max_brightness") << max << "\n";
        if (brightness) std::ofstream(dir / "brightness") << "0\n";
    }
    std::string brightness(const std::string& name) const {
        std::ifstream in(root_ / "sys/class/leds" / name / "brightness");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string path() const { return root_.string(); }
    std::string ledPath(const std::string& name) const { return (root_ / "sys/class/leds" / name).string(); }

private:
    fs::path root_;
};

TEST(TorchLed, FindsTheTorchOrFlashLed) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> leds;  // name, max_brightness
        std::string found;                                      // empty: none
    };
    const std::vector<Case> cases = {
        {"none", {{"input3::capslock", "1"}}, ""},
        {"flash", {{"input3::capslock", "1"}, {"white:flash", "255"}}, "white:flash"},
        {"torch before flash", {{"white:flash", "255"}, {"white:torch", "100"}}, "white:torch"},
        {"no maximum", {{"white:flash", ""}}, ""},
        {"maximum zero", {{"white:torch", "0"}, {"white:flash", "15"}}, "white:flash"},
        {"not a number", {{"white:torch", "bright"}}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LedRoot root;
        for (const auto& [name, max] : c.leds) root.led(name, max);
        const TorchLed led(root.path());
        EXPECT_EQ(led.available(), !c.found.empty());
        EXPECT_EQ(led.path(), c.found.empty() ? "" : root.ledPath(c.found));
    }
    LedRoot noBrightness;  // nothing to write to
    noBrightness.led("white:torch", "255", false);
    EXPECT_FALSE(TorchLed(noBrightness.path()).available());
    EXPECT_FALSE(TorchLed(noBrightness.path()).setOn(true));
}

TEST(TorchLed, WritesOnOffAndBrightnessAndGoesOffAtTheEnd) {
    LedRoot root;
    root.led("white:torch", "200");
    {
        TorchLed led(root.path());
        ASSERT_TRUE(led.available());
        EXPECT_EQ(led.maxBrightness(), 200);
        EXPECT_TRUE(led.setOn(true));
        EXPECT_EQ(root.brightness("white:torch"), "200\n");
        EXPECT_TRUE(led.setOn(false));
        EXPECT_EQ(root.brightness("white:torch"), "0\n");
        EXPECT_TRUE(led.setBrightness(0.25));
        EXPECT_EQ(root.brightness("white:torch"), "50\n");
        EXPECT_TRUE(led.setBrightness(7));  // clamped
        EXPECT_EQ(root.brightness("white:torch"), "200\n");
        EXPECT_TRUE(led.setBrightness(0.001));  // dim, but not off
        EXPECT_EQ(root.brightness("white:torch"), "1\n");
        EXPECT_TRUE(led.setBrightness(-1));
        EXPECT_EQ(root.brightness("white:torch"), "0\n");
        led.setOn(true);
    }
    // The LED does not stay lit after its owner is gone.
    EXPECT_EQ(root.brightness("white:torch"), "0\n");
}

}  // namespace
}  // namespace pk
