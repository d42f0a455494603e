// The currency rate file as served.
#include "money/CurrencyRateFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)pk::CurrencyRateFile::parse(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
