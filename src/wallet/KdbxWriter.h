#pragma once
// Writes a KeePass database (KDBX 4.0): the wallet's categories as groups, its items as entries.
// Outer header with the cipher (AES-256-CBC or ChaCha20) and Argon2id key derivation, the HMAC
// block stream, a GZip-compressed inner part whose protected values are masked with the ChaCha20
// inner stream. Nothing here writes a file: the caller gets the encrypted bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

// Argon2id costs: by default as KeePassXC creates databases (64 MiB, 10 iterations).
struct KdbxArgon2Params {
    std::uint64_t memoryBytes = 64ull << 20;
    std::uint64_t iterations = 10;
    std::uint32_t parallelism = 2;
};

class KdbxWriter {
public:
    enum class Cipher { Aes256, ChaCha20 };
    using Argon2Params = KdbxArgon2Params;
    struct Field {
        std::string key, value;
        bool isProtected = false;
    };
    struct Attachment {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    struct Entry {
        std::string title, notes;
        std::vector<Field> fields;
        std::vector<Attachment> attachments;
    };
    struct Group {
        std::string name;
        std::vector<Entry> entries;
    };

    // The encrypted database under `password`; nullopt (with a line on stderr) when a crypto or
    // compression step fails.
    static std::optional<std::vector<std::uint8_t>>
    write(const std::string& rootName, const std::vector<Group>& groups, const std::string& password,
          Cipher cipher = Cipher::Aes256, Argon2Params kdf = Argon2Params());
};

}  // namespace pk
