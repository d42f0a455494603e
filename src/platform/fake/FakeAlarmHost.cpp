#include "platform/fake/FakeAlarmHost.h"

#include <algorithm>
#include <cstdio>

namespace pk {

bool FakeAlarmHost::playAlarmSound(int player, const std::string& path, int loops, double volume) {
    char vol[16];
    std::snprintf(vol, sizeof vol, "%g", volume);
    calls.push_back("playAlarmSound " + std::to_string(player) + " " + path + " " + std::to_string(loops) +
                    " " + vol);
    if (std::find(unplayableSounds.begin(), unplayableSounds.end(), path) != unplayableSounds.end())
        return false;
    alarmSoundPlayers[player] = path;
    return true;
}

void FakeAlarmHost::stopAlarmSound(int player) {
    calls.push_back("stopAlarmSound " + std::to_string(player));
    alarmSoundPlayers.erase(player);
}

void FakeAlarmHost::dismissPresented() { FakeHost::dismissPresented(); }

}  // namespace pk
