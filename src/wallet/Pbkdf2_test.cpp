// The key derivation against published answers and against OpenSSL's own PBKDF2 over the shapes
// that take different paths: keys shorter than, equal to and longer than a hash block, empty salt
// and key, outputs that end inside a block or span several.
#include "wallet/Pbkdf2.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <iomanip>
#include <sstream>
#include <vector>

using namespace pk;

namespace {
std::string hex(const std::vector<std::uint8_t>& b) {
    std::ostringstream out;
    for (auto c : b) out << std::hex << std::setw(2) << std::setfill('0') << int(c);
    return out.str();
}

std::vector<std::uint8_t> derive(const std::string& key, const std::string& salt, std::uint32_t iterations,
                                 std::size_t size) {
    std::vector<std::uint8_t> out(size);
    EXPECT_TRUE(pbkdf2HmacSha256(key, reinterpret_cast<const std::uint8_t*>(salt.data()), salt.size(),
                                 iterations, out.data(), out.size()));
    return out;
}
}  // namespace

TEST(Pbkdf2, PublishedAnswers) {
    // RFC 7914, section 11.
    EXPECT_EQ(hex(derive("passwd", "salt", 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
    EXPECT_EQ(hex(derive("Password", "NaCl", 80000, 64)),
              "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
              "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(Pbkdf2, MatchesOpenSsl) {
    struct Case {
        std::string key, salt;
        std::uint32_t iterations;
        std::size_t size;
    } cases[] = {
        {"", "salt", 3, 32},
        {"key", "", 2, 64},
        {std::string(64, 'k'), "0123456789abcdef", 5, 64},
        {std::string(65, 'k'), "0123456789abcdef", 5, 64},
        {std::string(200, '\xe4'), std::string(100, 's'), 10000, 100},  // blocks side by side
        {"Schl\xc3\xbc"
         "ssel",
         "0123456789abcdef", 1000, 20},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> want(c.size);
        ASSERT_EQ(PKCS5_PBKDF2_HMAC(c.key.data(), static_cast<int>(c.key.size()),
                                    reinterpret_cast<const unsigned char*>(c.salt.data()),
                                    static_cast<int>(c.salt.size()), static_cast<int>(c.iterations),
                                    EVP_sha256(), static_cast<int>(want.size()), want.data()),
                  1);
        EXPECT_EQ(hex(derive(c.key, c.salt, c.iterations, c.size)), hex(want))
            << c.key.size() << "-byte key, " << c.iterations << " iterations, " << c.size << " bytes";
    }
}

TEST(Pbkdf2, RefusesZeroIterations) {
    std::uint8_t out[32];
    EXPECT_FALSE(pbkdf2HmacSha256("key", nullptr, 0, 0, out, sizeof out));
}
