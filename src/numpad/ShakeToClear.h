#pragma once
// Shake to clear, shared by the calculator tools: while the tool's screen is shown and the
// setting "kDefaultUseShakeToAllClear" is on, accelerometer samples (every 0.04 s) are smoothed
// per axis; a quick change of 2 g or more, at most once per 0.5 s, plays the erasing sound and
// runs the tool's clear action.

#include "platform/HostServices.h"

#include <functional>

namespace pk {

struct AppContext;
class SettingsStore;

class ShakeToClear {
public:
    static constexpr double kSampleInterval = 0.04;  // seconds
    static constexpr double kThreshold = 2.0;        // standard gravity
    static constexpr double kQuietTime = 0.5;        // seconds between two clears

    ShakeToClear(HostServices& host, const SettingsStore& settings, std::function<void()> clearAction);
    ShakeToClear(const AppContext& context, std::function<void()> clearAction);
    ~ShakeToClear();
    ShakeToClear(const ShakeToClear&) = delete;
    ShakeToClear& operator=(const ShakeToClear&) = delete;

    // When the tool's screen is shown: takes the accelerometer when the setting is on and the
    // device has one. Returns whether samples now arrive.
    bool start();
    // When the screen goes: gives the accelerometer back.
    void stop();
    bool isRunning() const { return running_; }

    // One sample (x, y, z in standard gravity).
    void handleSample(const AccelerationSample& sample);
    // When the last clear happened (host clock); the distant past before the first.
    double lastShakeTime() const { return lastShake_; }

private:
    void playErasingSound();

    HostServices& host_;
    const SettingsStore& settings_;
    std::function<void()> clearAction_;
    bool running_ = false;
    double smoothed_[3] = {0, 0, 0};
    double lastShake_;
};

}  // namespace pk
