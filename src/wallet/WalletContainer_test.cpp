#include "wallet/WalletContainer.h"

#include "wallet/AES256.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace pk;
using Bytes = WalletContainer::Bytes;

namespace {
Bytes bytes(const std::string& s) { return Bytes(s.begin(), s.end()); }
}  // namespace

TEST(WalletContainer, SealedFileOpensOnlyWithItsKeyAndUnchanged) {
    const Bytes plain = bytes("<plist>the wallet</plist>");
    // Keys of any length, including ones longer than the old 32-byte limit.
    for (const std::string key :
         {"k", "correct horse battery staple, and a lot more than thirty-two bytes", "ключ"}) {
        SCOPED_TRACE(key);
        const auto sealed = WalletContainer::seal(plain, key);
        ASSERT_TRUE(sealed);
        EXPECT_TRUE(WalletContainer::isSealed(*sealed));
        EXPECT_EQ(sealed->size() % 16, (WalletContainer::kHeaderBytes + WalletContainer::kTagBytes) % 16);
        EXPECT_EQ(WalletContainer::open(*sealed, key), plain);
        EXPECT_FALSE(WalletContainer::open(*sealed, key + "x"));
        EXPECT_FALSE(WalletContainer::open(*sealed, ""));
    }
    // A new IV every time; the same key keeps its salt.
    const auto a = WalletContainer::seal(plain, "same"), b = WalletContainer::seal(plain, "same");
    EXPECT_NE(*a, *b);
    EXPECT_TRUE(std::equal(a->begin() + 8, a->begin() + 24, b->begin() + 8));
    EXPECT_FALSE(std::equal(a->begin() + 24, a->begin() + 40, b->begin() + 24));
}

TEST(WalletContainer, AnyChangedByteOrCutOpensAsNothing) {
    const auto sealed = WalletContainer::seal(bytes(std::string(100, 'w')), "key");
    ASSERT_TRUE(sealed);
    for (size_t i = 0; i < sealed->size(); ++i) {
        Bytes changed = *sealed;
        changed[i] ^= 0x01;
        EXPECT_FALSE(WalletContainer::open(changed, "key")) << "byte " << i;
    }
    for (size_t cut : {size_t(1), size_t(16), size_t(32), sealed->size() - 4, sealed->size() - 1}) {
        Bytes shorter(sealed->begin(), sealed->end() - static_cast<long>(cut));
        EXPECT_FALSE(WalletContainer::open(shorter, "key")) << "cut " << cut;
    }
}

TEST(WalletContainer, IterationCountOutsideItsRangeIsRefused) {
    const Bytes salt(16, 7);
    struct Case {
        std::uint32_t iterations;
        bool opens;
    };
    // Counts are written by sealWith as given; open refuses those it would not use.
    for (const Case c :
         {Case{WalletContainer::kMinIterations, true}, Case{WalletContainer::kMinIterations - 1, false},
          Case{WalletContainer::kMaxIterations + 1, false}}) {
        Bytes file;
        if (c.iterations <= WalletContainer::kMaxIterations) {
            file = *WalletContainer::sealWith(bytes("x"), "key", c.iterations, salt);
        } else {
            file = *WalletContainer::sealWith(bytes("x"), "key", WalletContainer::kMinIterations, salt);
            const std::uint32_t n = c.iterations;
            file[4] = std::uint8_t(n >> 24), file[5] = std::uint8_t(n >> 16), file[6] = std::uint8_t(n >> 8),
            file[7] = std::uint8_t(n);
        }
        EXPECT_EQ(WalletContainer::open(file, "key").has_value(), c.opens) << c.iterations;
    }
}

TEST(WalletContainer, OlderUnsealedFileOpens) {
    // The older form made here with OpenSSL directly: AES-256-CBC, zero IV, the key zero-padded.
    const std::string key = "legacy key";
    const std::string text = "<plist><dict/></plist>";
    unsigned char k[32] = {}, iv[16] = {};
    std::copy(key.begin(), key.end(), k);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    Bytes out(text.size() + 16);
    int n = 0, tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, k, iv);
    EVP_EncryptUpdate(ctx, out.data(), &n, reinterpret_cast<const unsigned char*>(text.data()),
                      int(text.size()));
    EVP_EncryptFinal_ex(ctx, out.data() + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(size_t(n + tail));
    EXPECT_FALSE(WalletContainer::isSealed(out));
    EXPECT_EQ(WalletContainer::open(out, key), bytes(text));
}

TEST(WalletContainer, KeysDerivedAheadOnAWorkerAreTheOnesOpeningAndSealingUse) {
    WalletContainer::clearCache();
    const Bytes plain = bytes("<plist/>");
    const auto sealed =
        WalletContainer::sealWith(plain, "ahead", WalletContainer::kMinIterations, Bytes(16, 3));
    ASSERT_TRUE(sealed);
    WalletContainer::clearCache();
    const Bytes header(sealed->begin(), sealed->begin() + WalletContainer::kHeaderBytes);
    EXPECT_FALSE(WalletContainer::prepared(header, "ahead"));
    std::thread([&] { WalletContainer::prepare(header, "ahead"); }).join();
    EXPECT_TRUE(WalletContainer::prepared(header, "ahead"));
    EXPECT_FALSE(WalletContainer::prepared(header, "other"));
    EXPECT_EQ(WalletContainer::open(*sealed, "ahead"), plain);
    // An older file needs nothing derived.
    EXPECT_TRUE(WalletContainer::prepared(bytes("not a sealed file at all, but long enough"), "ahead"));

    // No wallet yet: the first seal under the key takes the salt prepared for it.
    EXPECT_FALSE(WalletContainer::prepared({}, "new"));
    std::thread([] { WalletContainer::prepare({}, "new"); }).join();
    EXPECT_TRUE(WalletContainer::prepared({}, "new"));
    const auto first = WalletContainer::seal(plain, "new");
    ASSERT_TRUE(first);
    EXPECT_TRUE(WalletContainer::prepared(Bytes(first->begin(), first->begin() + 40), "new"));
}

TEST(WalletContainer, KeysDerivedOnSeveralThreadsAtOnceStayUsable) {
    // More keys than are kept at once: entries are dropped while other threads still use theirs.
    WalletContainer::clearCache();
    const Bytes plain = bytes("<plist>shared</plist>");
    std::atomic<int> opened{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i)
        threads.emplace_back([&, i] {
            const std::string key = "key " + std::to_string(i);
            const auto sealed = WalletContainer::sealWith(plain, key, WalletContainer::kMinIterations,
                                                          Bytes(16, std::uint8_t(i)));
            if (sealed && WalletContainer::open(*sealed, key) == plain) ++opened;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(opened, 6);
}
