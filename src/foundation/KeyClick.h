#pragma once
#include "foundation/SettingsStore.h"
#include "platform/HostServices.h"

namespace pk {

// The key click (system sound 1104), played only while "kDefaultSoundEffectOn" is on.
inline void playKeyClick(HostServices& host, const SettingsStore& settings) {
    if (settings.boolForKey("kDefaultSoundEffectOn")) host.playSystemSound(1104);
}

}  // namespace pk
