// The ECB's daily reference rates XML.
#include "money/EcbReferenceRates.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)pk::EcbReferenceRates::parse(std::string(reinterpret_cast<const char*>(data), size), &error);
    return 0;
}
