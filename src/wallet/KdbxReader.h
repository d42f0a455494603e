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
    // Why a file was not read, for the user's message.
    enum class Failure {
        None,
        Unreadable,
        TooLarge,
        NotKeePass,
        OlderVersion,
        Unsupported,
        WrongPassword,
        Damaged
    };
    struct Result {
        std::vector<KdbxWriter::Group> groups;  // one per group with entries, by its name
        std::string error;                      // set when groups could not be read
        Failure failure = Failure::None;
    };
    static Result read(const std::vector<std::uint8_t>& file, const std::string& password);
    // What the first bytes say: None for the start of a KDBX 4 database, NotKeePass or
    // OlderVersion otherwise (needs ProbeSize bytes).
    static Failure probe(const std::uint8_t* head, size_t size);
    static constexpr size_t ProbeSize = 12;
    // The largest file read, and the largest inner part after decompression.
    static constexpr size_t MaxFile = 256u << 20;
    static constexpr size_t MaxInner = 512u << 20;
};

}  // namespace pk
