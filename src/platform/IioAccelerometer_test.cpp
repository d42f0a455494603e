// The accelerometer reader on device trees laid out as the kernel lays them out.
#include "platform/IioAccelerometer.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace pk {
namespace {

namespace fs = std::filesystem;

class SysfsTree {
public:
    SysfsTree() {
        static std::atomic<int> n{0};
        root_ = fs::temp_directory_path() /
                ("pocketkit-iio-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::create_directories(root_);
    }
    ~SysfsTree() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    void device(const std::string& name, const std::map<std::string, std::string>& files) {
        fs::create_directories(root_ / name);
        for (const auto& [file, text] : files) std::ofstream(root_ / name / file) << text << "\n";
    }
    std::string path() const { return root_.string(); }

private:
    fs::path root_;
};

constexpr double g = IioAccelerometer::kStandardGravity;

TEST(IioAccelerometer, NoDevicesAndNoFolderFindNothing) {
    SysfsTree tree;
    EXPECT_FALSE(IioAccelerometer::find(tree.path()));
    EXPECT_FALSE(IioAccelerometer::find(tree.path() + "/missing"));
    // A light sensor is no accelerometer.
    tree.device("iio:device0", {{"name", "als"}, {"in_illuminance_raw", "12"}});
    EXPECT_FALSE(IioAccelerometer::find(tree.path()));
}

TEST(IioAccelerometer, SharedScaleFaceUpReadsMinusOneOnZ) {
    SysfsTree tree;
    tree.device("iio:device0", {{"name", "als"}, {"in_illuminance_raw", "12"}});
    // 1 g is 16384 counts at a scale of g / 16384.
    tree.device("iio:device1", {{"in_accel_x_raw", "0"},
                                {"in_accel_y_raw", "-8192"},
                                {"in_accel_z_raw", "16384"},
                                {"in_accel_scale", "0.000598550415"}});
    const auto a = IioAccelerometer::find(tree.path());
    ASSERT_TRUE(a);
    EXPECT_EQ(fs::path(a->deviceDir()).filename(), "iio:device1");
    const auto s = a->read();
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x, 0, 1e-9);
    EXPECT_NEAR(s->y, 0.5, 1e-6);
    EXPECT_NEAR(s->z, -1, 1e-6);
}

TEST(IioAccelerometer, PerAxisScaleAndOffset) {
    SysfsTree tree;
    tree.device("iio:device0", {{"in_accel_x_raw", "110"},
                                {"in_accel_y_raw", "0"},
                                {"in_accel_z_raw", "-40"},
                                {"in_accel_x_scale", "0.1"},
                                {"in_accel_y_scale", "0.2"},
                                {"in_accel_z_scale", "0.5"},
                                {"in_accel_offset", "-10"}});
    const auto s = IioAccelerometer::find(tree.path())->read();
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x, -(110 - 10) * 0.1 / g, 1e-9);
    EXPECT_NEAR(s->y, -(0 - 10) * 0.2 / g, 1e-9);
    EXPECT_NEAR(s->z, -(-40 - 10) * 0.5 / g, 1e-9);
}

TEST(IioAccelerometer, MountMatrixTurnsTheChipOntoTheDevicesAxes) {
    SysfsTree tree;
    // The chip is mounted turned by a quarter turn: its x is the device's y, its y the device's -x.
    tree.device("iio:device0", {{"in_accel_x_raw", "9.80665"},
                                {"in_accel_y_raw", "0"},
                                {"in_accel_z_raw", "0"},
                                {"in_accel_mount_matrix", "0, -1, 0; 1, 0, 0; 0, 0, 1"}});
    const auto s = IioAccelerometer::find(tree.path())->read();
    ASSERT_TRUE(s);
    EXPECT_NEAR(s->x, 0, 1e-9);
    EXPECT_NEAR(s->y, -1, 1e-9);
    EXPECT_NEAR(s->z, 0, 1e-9);

    EXPECT_FALSE(IioAccelerometer::parseMountMatrix("1, 0, 0; 0, 1, 0"));
    EXPECT_FALSE(IioAccelerometer::parseMountMatrix("1, 0, 0; 0, 1, 0; 0, 0, x"));
}

TEST(IioAccelerometer, MountMatrixCases) {
    // The chip reads (1, 2, 3) g; the tools see minus the device-frame vector M x (1, 2, 3).
    const std::string padded = "1, 0, 0; 0, 1, 0; 0, 0, 1" + std::string(5000, ' ');
    struct Case {
        const char* name;
        const char* file;  // nullptr: no matrix at all
        std::string text;
        std::array<double, 3> expected;
        bool diagnostic;
    };
    const Case cases[] = {
        {"identity", "in_accel_mount_matrix", "1, 0, 0; 0, 1, 0; 0, 0, 1", {-1, -2, -3}, false},
        {"missing", nullptr, "", {-1, -2, -3}, false},
        {"rotated 90", "in_accel_mount_matrix", "0, -1, 0; 1, 0, 0; 0, 0, 1", {2, -1, -3}, false},
        {"inverted", "mount_matrix", "-1.0, 0, 0; 0, -1.0, 0; 0, 0, 1.0", {1, 2, -3}, false},
        {"face down", "in_accel_mount_matrix", "1, 0, 0; 0, -1, 0; 0, 0, -1", {-1, 2, 3}, false},
        {"two rows", "in_accel_mount_matrix", "1, 0, 0; 0, 1, 0", {-1, -2, -3}, true},
        {"rows of the wrong length",
         "in_accel_mount_matrix",
         "0, 1, 0, 0; 1, 0; 0, 0, 1",
         {-1, -2, -3},
         true},
        {"trailing separator", "in_accel_mount_matrix", "0, -1, 0; 1, 0, 0; 0, 0, 1;", {-1, -2, -3}, true},
        {"trailing junk", "in_accel_mount_matrix", "0, -1, 0; 1, 0, 0; 0, 0, 1x", {-1, -2, -3}, true},
        {"not a number", "in_accel_mount_matrix", "0, -1, 0; 1, 0, 0; 0, 0, nan", {-1, -2, -3}, true},
        {"singular", "in_accel_mount_matrix", "0, 0, 0; 0, 0, 0; 0, 0, 0", {-1, -2, -3}, true},
        {"empty", "in_accel_mount_matrix", "", {-1, -2, -3}, true},
        {"oversized", "in_accel_mount_matrix", padded, {-1, -2, -3}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SysfsTree tree;
        std::map<std::string, std::string> files{{"in_accel_x_raw", "1"},
                                                 {"in_accel_y_raw", "2"},
                                                 {"in_accel_z_raw", "3"},
                                                 {"in_accel_scale", "9.80665"}};
        if (c.file) files[c.file] = c.text;
        tree.device("iio:device0", files);
        testing::internal::CaptureStderr();
        const auto a = IioAccelerometer::find(tree.path());
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(a);
        EXPECT_EQ(err.find("mount matrix") != std::string::npos, c.diagnostic) << err;
        const auto s = a->read();
        ASSERT_TRUE(s);
        EXPECT_NEAR(s->x, c.expected[0], 1e-9);
        EXPECT_NEAR(s->y, c.expected[1], 1e-9);
        EXPECT_NEAR(s->z, c.expected[2], 1e-9);
    }
}

TEST(IioAccelerometer, AVanishedChannelGivesNoSample) {
    SysfsTree tree;
    tree.device("iio:device0", {{"in_accel_x_raw", "1"}, {"in_accel_y_raw", "2"}, {"in_accel_z_raw", "3"}});
    const auto a = IioAccelerometer::find(tree.path());
    ASSERT_TRUE(a);
    fs::remove(fs::path(a->deviceDir()) / "in_accel_z_raw");
    EXPECT_FALSE(a->read());
}

}  // namespace
}  // namespace pk
