#include "wallet/Pbkdf2.h"

// SHA256_Init/Update/Final/Transform are deprecated in OpenSSL 3 in favour of EVP, but the block
// transform is exactly what this loop needs; they remain part of the library.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

namespace pk {

namespace {
constexpr std::size_t kBlock = 64, kDigest = 32;
// Below this a thread costs more than it saves.
constexpr std::uint32_t kParallelIterations = 10000;

void digestOut(const SHA256_CTX& c, std::uint8_t* out) {
    for (int i = 0; i < 8; ++i) {
        const std::uint32_t v = c.h[i];
        out[4 * i] = static_cast<std::uint8_t>(v >> 24);
        out[4 * i + 1] = static_cast<std::uint8_t>(v >> 16);
        out[4 * i + 2] = static_cast<std::uint8_t>(v >> 8);
        out[4 * i + 3] = static_cast<std::uint8_t>(v);
    }
}
// One output block: T_index = U_1 ^ U_2 ^ ... ^ U_iterations.
void deriveBlock(const SHA256_CTX& inner, const SHA256_CTX& outer, const std::uint8_t* salt,
                 std::size_t saltSize, std::uint32_t index, std::uint32_t iterations,
                 std::array<std::uint8_t, kDigest>& t) {
    const std::uint8_t be[4] = {static_cast<std::uint8_t>(index >> 24),
                                static_cast<std::uint8_t>(index >> 16), static_cast<std::uint8_t>(index >> 8),
                                static_cast<std::uint8_t>(index)};
    std::array<std::uint8_t, kDigest> u{};
    SHA256_CTX c = inner;
    SHA256_Update(&c, salt, saltSize);
    SHA256_Update(&c, be, sizeof be);
    SHA256_Final(u.data(), &c);
    c = outer;
    SHA256_Update(&c, u.data(), kDigest);
    SHA256_Final(u.data(), &c);
    t = u;
    // A digest after the 64-byte pad, padded as the last block of a 96-byte message.
    std::array<std::uint8_t, kBlock> block{};
    std::memcpy(block.data(), u.data(), kDigest);
    block[kDigest] = 0x80;
    block[kBlock - 2] = 0x03;  // 96 bytes = 0x300 bits, big-endian in the last 8 bytes
    for (std::uint32_t i = 1; i < iterations; ++i) {
        c = inner;
        SHA256_Transform(&c, block.data());
        digestOut(c, block.data());
        c = outer;
        SHA256_Transform(&c, block.data());
        digestOut(c, block.data());
        for (std::size_t j = 0; j < kDigest; ++j) t[j] ^= block[j];
    }
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(u.data(), u.size());
    OPENSSL_cleanse(block.data(), block.size());
}
}  // namespace

bool pbkdf2HmacSha256(const std::string& key, const std::uint8_t* salt, std::size_t saltSize,
                      std::uint32_t iterations, std::uint8_t* out, std::size_t outSize) {
    if (iterations == 0) return false;
    std::array<std::uint8_t, kBlock> k{};
    if (key.size() > kBlock)
        SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), k.data());
    else
        std::memcpy(k.data(), key.data(), key.size());
    std::array<std::uint8_t, kBlock> pad{};
    SHA256_CTX inner, outer;
    for (std::size_t i = 0; i < kBlock; ++i) pad[i] = k[i] ^ 0x36;
    SHA256_Init(&inner);
    SHA256_Update(&inner, pad.data(), kBlock);
    for (std::size_t i = 0; i < kBlock; ++i) pad[i] = k[i] ^ 0x5c;
    SHA256_Init(&outer);
    SHA256_Update(&outer, pad.data(), kBlock);
    OPENSSL_cleanse(k.data(), k.size());
    OPENSSL_cleanse(pad.data(), pad.size());

    // The blocks do not depend on each other: with many iterations the later ones are worked out
    // on threads of their own while this one works out the first.
    const std::size_t blocks = (outSize + kDigest - 1) / kDigest;
    std::vector<std::array<std::uint8_t, kDigest>> t(blocks);
    std::vector<std::thread> helpers;
    if (blocks > 1 && iterations >= kParallelIterations) {
        for (std::size_t b = 1; b < blocks; ++b) {
            try {
                helpers.emplace_back(deriveBlock, std::cref(inner), std::cref(outer), salt, saltSize,
                                     static_cast<std::uint32_t>(b + 1), iterations, std::ref(t[b]));
            } catch (const std::system_error&) {
                break;  // no thread to be had: this one does the rest
            }
        }
    }
    deriveBlock(inner, outer, salt, saltSize, 1, iterations, t[0]);
    for (auto& h : helpers) h.join();
    for (std::size_t b = helpers.size() + 1; b < blocks; ++b)
        deriveBlock(inner, outer, salt, saltSize, static_cast<std::uint32_t>(b + 1), iterations, t[b]);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t n = std::min(outSize - b * kDigest, kDigest);
        std::memcpy(out + b * kDigest, t[b].data(), n);
        OPENSSL_cleanse(t[b].data(), t[b].size());
    }
    OPENSSL_cleanse(&inner, sizeof inner);
    OPENSSL_cleanse(&outer, sizeof outer);
    return true;
}

}  // namespace pk
