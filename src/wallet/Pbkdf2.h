#pragma once
// PBKDF2-HMAC-SHA256. The HMAC's inner and outer pads are hashed once; each iteration then costs
// exactly two SHA-256 block transforms on a ready-padded block, without the per-call context
// set-up of the generic EVP route (which made up most of the time of a wallet open). The output
// blocks are independent; with many iterations they are worked out on threads side by side.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pk {

// Writes `outSize` bytes derived from `key` and `salt` to `out`. False when iterations is 0.
bool pbkdf2HmacSha256(const std::string& key, const std::uint8_t* salt, std::size_t saltSize,
                      std::uint32_t iterations, std::uint8_t* out, std::size_t outSize);

}  // namespace pk
