#pragma once
// The sealed form of the wallet file.
//
//   "PKW2" | iterations (32-bit, big-endian) | salt (16) | IV (16) | AES-256-CBC ciphertext | tag (32)
//
// PBKDF2-HMAC-SHA256 of the key's UTF-8 bytes over the salt gives 64 bytes: the AES key, then the
// HMAC-SHA256 key. The tag covers everything before it and is compared in constant time before
// anything is decrypted, so a changed or cut file, or a wrong key, opens as nothing. Each key gets
// its own salt; every seal draws a new IV. Derived keys are kept in memory (PBKDF2 is slow on
// purpose), keyed by a digest of the key, the salt and the count; they can be derived ahead on
// another thread (prepare), and every function here may be called from any thread.
//
// A file without the magic is the older form: AES-256-CBC under the key padded to 32 bytes with a
// zero IV (AES256.h). It still opens; the next save writes the sealed form.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class WalletContainer {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::uint32_t kIterations = 200000;
    static constexpr std::uint32_t kMinIterations = 100000;
    static constexpr std::uint32_t kMaxIterations = 10000000;
    static constexpr std::size_t kSaltBytes = 16, kIvBytes = 16, kTagBytes = 32;
    static constexpr std::size_t kHeaderBytes = 4 + 4 + kSaltBytes + kIvBytes;

    static bool isSealed(const Bytes& file);
    // Seals `plain` under `key`. The salt of the last file opened or sealed with the same key is
    // reused (its derived keys are cached); otherwise a new one is drawn. nullopt when the random
    // source or the cipher fails.
    static std::optional<Bytes> seal(const Bytes& plain, const std::string& key);
    // Opens a sealed file, or an older unsealed one; nullopt for a wrong key or a damaged file.
    static std::optional<Bytes> open(const Bytes& file, const std::string& key);
    // Whether opening `file` under `key` finds its derived keys in memory (an older or damaged
    // file needs none); for an empty `file` (no wallet yet), whether sealing under `key` does.
    static bool prepared(const Bytes& file, const std::string& key);
    // Derives and keeps what `prepared` finds missing (slow: meant for a worker thread).
    static void prepare(const Bytes& file, const std::string& key);
    // Forgets every derived key (tests; removing the wallet).
    static void clearCache();
    // Seals with a given count and salt (tests build files with them).
    static std::optional<Bytes> sealWith(const Bytes& plain, const std::string& key, std::uint32_t iterations,
                                         const Bytes& salt);
};

}  // namespace pk
