// Typed expressions: a value or a parser error, nothing else.
#include "numpad/CMathParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return -1;
    pk::CMathParser parser;
    parser.setExpression(std::string(reinterpret_cast<const char*>(data), size));
    try {
        (void)parser.evaluate();
    } catch (const pk::CParserException&) {
    }
    return 0;
}
