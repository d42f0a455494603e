#pragma once
// Reads a KeePass database (KDBX 4.0, AES-256-CBC or ChaCha20, Argon2id or Argon2d, GZip or
// none, ChaCha20 inner stream) into groups of entries. Every length is checked against what is
// left and against fixed ceilings, and the header and every block are authenticated before their
// contents are used: a wrong password or a damaged file gives an error, never a partial result.

#include "wallet/KdbxWriter.h"

#include <optional>
#include <string>
#include <vector>

namespace pk {

class KdbxReader {
public:
    struct Result {
        std::vector<KdbxWriter::Group> groups;  // one per group with entries, by its name
        std::string error;                      // set when groups could not be read
    };
    static Result read(const std::vector<std::uint8_t>& file, const std::string& password);
    // The largest file read, and the largest inner part after decompression.
    static constexpr size_t MaxFile = 256u << 20;
    static constexpr size_t MaxInner = 512u << 20;
};

}  // namespace pk
