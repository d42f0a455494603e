#pragma once
// Reads an accelerometer through the kernel's industrial I/O interface: the first device under
// the devices folder (normally /sys/bus/iio/devices) with in_accel_{x,y,z}_raw. A reading is
// (raw + offset) x scale in m/s^2, turned by the mount matrix onto the device's axes and given
// in units of gravity with the sign the tools expect: lying face up reads z = -1.

#include "platform/HostServices.h"

#include <array>
#include <optional>
#include <string>

namespace pk {

class IioAccelerometer {
public:
    static constexpr const char* kDefaultDevicesDir = "/sys/bus/iio/devices";
    static constexpr double kStandardGravity = 9.80665;  // m/s^2

    // The first accelerometer under devicesDir (its "iio:device*" folders in name order), or
    // nothing when there is none.
    static std::optional<IioAccelerometer> find(const std::string& devicesDir = kDefaultDevicesDir);
    // The accelerometer in one device folder, or nothing when it has no acceleration channels.
    static std::optional<IioAccelerometer> open(const std::string& deviceDir);

    const std::string& deviceDir() const { return dir_; }
    // One sample, or nothing when a channel cannot be read (the device went away).
    std::optional<AccelerationSample> read() const;

    // The mount matrix of a device as the kernel writes it, rows separated by ';' and values by
    // ',', read row by row: device = M x sensor. Nothing when the text is not exactly three rows
    // of three decimal numbers or the matrix is singular; the reader then keeps the chip's axes.
    using Matrix = std::array<double, 9>;
    static std::optional<Matrix> parseMountMatrix(const std::string& text);

private:
    std::string dir_;
    std::array<double, 3> scale_{1, 1, 1};
    std::array<double, 3> offset_{0, 0, 0};
    Matrix mount_{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

}  // namespace pk
