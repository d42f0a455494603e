#pragma once
// The screens the front end can show, by controller name. A tool whose screen is not in the
// catalog opens nothing.

#include "foundation/PlistValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

struct AppContext;

// A picture the screenshot tour takes of a tool: the screens it pushes in order, after an
// optional preparation (sample data stored through the context).
struct TourStop {
    std::string name;                  // the picture's file name without ".png"
    std::vector<std::string> screens;  // pushed in order without animation
    std::function<void(AppContext&)> setUp = {};
    int settleMs = 450;  // time for animations and pictures before the shot
    // The screen on top when the picture is taken (a presented one); empty: the last pushed.
    std::string expectedScreen = {};
    // Runs after the picture, before the next stop: takes down what the stop left running.
    std::function<void(AppContext&)> tearDown = {};
    // The arguments each pushed screen is opened with (after setUp); none when absent.
    std::function<PlistDict(AppContext&, const std::string& screen)> arguments = {};
};

class ScreenCatalog {
public:
    static void registerScreen(const std::string& screenName, const std::string& view);
    static bool contains(const std::string& screenName);
    static std::optional<std::string> viewFor(const std::string& screenName);
    // Every registered screen name, sorted.
    static std::vector<std::string> names();
    // Stops a tool adds to the screenshot tour, in the order registered.
    static void registerTourStop(TourStop stop);
    static const std::vector<TourStop>& tourStops();

    static void clear();  // for tests
};

}  // namespace pk
