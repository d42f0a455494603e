#pragma once
// What reading and writing a KeePass (KDBX 4) file share: the digests, and the keys a file's
// master seed and the password's transformed key give — the cipher key, and the HMAC key of each
// block (and of the header, block index 2^64 - 1). Key material is wiped by whoever holds it.

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pk::kdbx {

using Bytes = std::vector<std::uint8_t>;

inline Bytes sha256(const Bytes& in) {
    Bytes out(32);
    SHA256(in.data(), in.size(), out.data());
    return out;
}

inline Bytes sha512(const Bytes& in) {
    Bytes out(64);
    SHA512(in.data(), in.size(), out.data());
    return out;
}

inline Bytes hmacSha256(const Bytes& key, const std::uint8_t* data, std::size_t n) {
    Bytes out(32);
    unsigned len = 32;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data, n, out.data(), &len);
    return out;
}

inline void wipe(Bytes& b) {
    OPENSSL_cleanse(b.data(), b.size());
    b.clear();
}

// The password's composite key (one password, no key file): SHA-256 of its SHA-256.
inline Bytes compositeKey(const Bytes& password) { return sha256(sha256(password)); }

struct FileKeys {
    Bytes cipherKey;  // SHA-256(seed | transformed key)
    Bytes hmacBase;   // SHA-512(seed | transformed key | 1)
    FileKeys() = default;
    FileKeys(const FileKeys&) = delete;
    FileKeys& operator=(const FileKeys&) = delete;
    ~FileKeys() {
        wipe(cipherKey);
        wipe(hmacBase);
    }
};

// Fills `keys` from the master seed and the transformed key, which is wiped.
inline void deriveFileKeys(const Bytes& masterSeed, Bytes& transformed, FileKeys& keys) {
    Bytes seedAndKey = masterSeed;
    seedAndKey.insert(seedAndKey.end(), transformed.begin(), transformed.end());
    wipe(transformed);
    keys.cipherKey = sha256(seedAndKey);
    seedAndKey.push_back(1);
    keys.hmacBase = sha512(seedAndKey);
    wipe(seedAndKey);
}

// The HMAC key of block `index`: SHA-512(index, 64-bit little-endian | HMAC base).
inline Bytes blockKey(const Bytes& hmacBase, std::uint64_t index) {
    Bytes b;
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<std::uint8_t>(index >> (8 * i)));
    b.insert(b.end(), hmacBase.begin(), hmacBase.end());
    Bytes key = sha512(b);
    wipe(b);
    return key;
}

}  // namespace pk::kdbx
