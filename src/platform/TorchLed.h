#pragma once
// The camera's flash LED as the kernel's LED class shows it: the first of
// <root>/sys/class/leds/*:torch or *:flash whose brightness can be written. The root is "/" on a
// running system and a fixture folder in tests. Used by the desktop host for its torch.

#include <string>

namespace pk {

class TorchLed {
public:
    explicit TorchLed(std::string root = "/");
    // Turns the LED off when this object lit it, so that it never stays on after the program.
    ~TorchLed();
    TorchLed(const TorchLed&) = delete;
    TorchLed& operator=(const TorchLed&) = delete;

    // A torch LED was found with a maximum brightness and a brightness file this process may write.
    bool available() const { return maxBrightness_ > 0; }
    // The LED's folder, empty when none was found.
    const std::string& path() const { return path_; }
    int maxBrightness() const { return maxBrightness_; }

    // Full brightness or off. False when there is no LED or the write failed.
    bool setOn(bool on);
    // A fraction 0..1 of the maximum brightness (clamped); anything above 0 lights at least 1.
    bool setBrightness(double fraction);

private:
    bool write(int value);

    std::string path_;
    int maxBrightness_ = 0;
    bool lit_ = false;
};

}  // namespace pk
