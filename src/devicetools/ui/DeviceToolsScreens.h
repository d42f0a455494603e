#pragma once
// The device tools' stops in the screenshot tour (their screens are declared in devicetools.cmake).

namespace pk {

void registerDeviceToolsScreens();

}  // namespace pk
