#pragma once
#include <optional>
#include <string>

namespace pk {

// Classifies the hardware by its machine identifier (the uname machine field).
// A missing identifier (uname failed) gives 0.
int deviceModelCode(const std::optional<std::string>& machineIdentifier);

}  // namespace pk
