// Imported CSV tables.
#include "formats/Csv.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)pk::Csv::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
