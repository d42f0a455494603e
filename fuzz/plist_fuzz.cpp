// Property lists, XML and binary, as read from any file or reply.
#include "foundation/PlistFile.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (auto value = pk::PlistFile::parse(bytes)) (void)pk::PlistFile::toXml(*value);
    (void)pk::PlistFile::isClean(bytes);
    return 0;
}
