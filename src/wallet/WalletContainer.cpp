#include "wallet/WalletContainer.h"

#include "wallet/AES256.h"
#include "wallet/Pbkdf2.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>
#include <memory>
#include <mutex>

namespace pk {

namespace {

constexpr char kMagic[4] = {'P', 'K', 'W', '2'};

struct Derived {
    std::array<std::uint8_t, 32> keyDigest{};  // SHA-256 of the key: the key itself is not kept here
    std::uint32_t iterations = 0;
    WalletContainer::Bytes salt;
    std::array<std::uint8_t, 64> material{};  // AES key, then MAC key
    Derived() = default;
    Derived(const Derived&) = delete;
    Derived& operator=(const Derived&) = delete;
    ~Derived() { OPENSSL_cleanse(material.data(), material.size()); }
};
using DerivedPtr = std::shared_ptr<const Derived>;

// The few keys a session uses (the built-in one, the user's, an old one while it changes), newest
// first. Keys may be derived on a worker thread ahead of use, so the list is only touched under
// the lock; an entry dropped from it lives on (and is wiped) with the last caller holding it.
struct Cache {
    std::mutex lock;
    std::list<DerivedPtr> entries;
};
Cache& cache() {
    static Cache c;
    return c;
}
constexpr std::size_t kCacheEntries = 4;

std::array<std::uint8_t, 32> digestOf(const std::string& key) {
    std::array<std::uint8_t, 32> d{};
    SHA256(reinterpret_cast<const unsigned char*>(key.data()), key.size(), d.data());
    return d;
}

// The entry for the key, count and salt, moved to the front; called with the lock held.
DerivedPtr findLocked(Cache& c, const std::array<std::uint8_t, 32>& digest, std::uint32_t iterations,
                      const WalletContainer::Bytes& salt) {
    for (auto it = c.entries.begin(); it != c.entries.end(); ++it)
        if ((*it)->keyDigest == digest && (*it)->iterations == iterations && (*it)->salt == salt) {
            c.entries.splice(c.entries.begin(), c.entries, it);
            return c.entries.front();
        }
    return nullptr;
}

DerivedPtr cached(const std::array<std::uint8_t, 32>& digest, std::uint32_t iterations,
                  const WalletContainer::Bytes& salt) {
    auto& c = cache();
    std::lock_guard guard(c.lock);
    return findLocked(c, digest, iterations, salt);
}

DerivedPtr derive(const std::string& key, std::uint32_t iterations, const WalletContainer::Bytes& salt) {
    const auto digest = digestOf(key);
    if (auto known = cached(digest, iterations, salt)) return known;
    // Worked out outside the lock, so a caller wanting another key is not held up; one that
    // wants the same key meanwhile works it out too, and the first kept is the one used.
    auto d = std::make_shared<Derived>();
    d->keyDigest = digest;
    d->iterations = iterations;
    d->salt = salt;
    if (!pbkdf2HmacSha256(key, salt.data(), salt.size(), iterations, d->material.data(), d->material.size()))
        return nullptr;
    auto& c = cache();
    std::lock_guard guard(c.lock);
    if (auto first = findLocked(c, digest, iterations, salt)) return first;
    c.entries.push_front(d);
    while (c.entries.size() > kCacheEntries) c.entries.pop_back();
    return d;
}

// The newest cached salt for a key, so that saves under one key keep one salt.
DerivedPtr cachedFor(const std::string& key) {
    const auto digest = digestOf(key);
    auto& c = cache();
    std::lock_guard guard(c.lock);
    for (const auto& d : c.entries)
        if (d->keyDigest == digest && d->iterations == WalletContainer::kIterations) return d;
    return nullptr;
}

// The count and salt of a sealed file's header; false when the header is not a valid one.
bool headerOf(const WalletContainer::Bytes& file, std::uint32_t& iterations, WalletContainer::Bytes& salt) {
    if (!WalletContainer::isSealed(file) || file.size() < WalletContainer::kHeaderBytes) return false;
    iterations = (std::uint32_t(file[4]) << 24) | (std::uint32_t(file[5]) << 16) |
                 (std::uint32_t(file[6]) << 8) | std::uint32_t(file[7]);
    if (iterations < WalletContainer::kMinIterations || iterations > WalletContainer::kMaxIterations)
        return false;
    salt.assign(file.begin() + 8, file.begin() + 8 + WalletContainer::kSaltBytes);
    return true;
}

bool hmac(const Derived& d, const std::uint8_t* data, std::size_t size, std::uint8_t out[32]) {
    unsigned int len = 32;
    return HMAC(EVP_sha256(), d.material.data() + 32, 32, data, size, out, &len) != nullptr && len == 32;
}

std::optional<WalletContainer::Bytes> aes(bool encrypt, const Derived& d, const std::uint8_t* iv,
                                          const std::uint8_t* in, std::size_t size) {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                        EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, d.material.data(), iv, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    WalletContainer::Bytes out(size + 16);
    int n = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, in, static_cast<int>(size)) != 1) return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(n + tail));
    return out;
}

}  // namespace

bool WalletContainer::isSealed(const Bytes& file) {
    return file.size() >= 4 && std::memcmp(file.data(), kMagic, 4) == 0;
}

std::optional<WalletContainer::Bytes> WalletContainer::sealWith(const Bytes& plain, const std::string& key,
                                                                std::uint32_t iterations, const Bytes& salt) {
    const DerivedPtr d = derive(key, iterations, salt);
    if (!d) return std::nullopt;
    std::uint8_t iv[kIvBytes];
    if (RAND_bytes(iv, sizeof iv) != 1) return std::nullopt;
    auto cipher = aes(true, *d, iv, plain.data(), plain.size());
    if (!cipher) return std::nullopt;
    Bytes out(kMagic, kMagic + 4);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(iterations >> shift));
    out.insert(out.end(), salt.begin(), salt.end());
    out.insert(out.end(), iv, iv + kIvBytes);
    out.insert(out.end(), cipher->begin(), cipher->end());
    std::uint8_t tag[kTagBytes];
    if (!hmac(*d, out.data(), out.size(), tag)) return std::nullopt;
    out.insert(out.end(), tag, tag + kTagBytes);
    return out;
}

std::optional<WalletContainer::Bytes> WalletContainer::seal(const Bytes& plain, const std::string& key) {
    Bytes salt;
    if (const DerivedPtr known = cachedFor(key)) {
        salt = known->salt;
    } else {
        salt.resize(kSaltBytes);
        if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return std::nullopt;
    }
    return sealWith(plain, key, kIterations, salt);
}

std::optional<WalletContainer::Bytes> WalletContainer::open(const Bytes& file, const std::string& key) {
    if (!isSealed(file)) {
        auto plain = AESDecryptWithPassphrase(file, key);
        if (!plain) return std::nullopt;
        return Bytes(plain->begin(), plain->end());
    }
    // At least one cipher block between the header and the tag.
    if (file.size() < kHeaderBytes + 16 + kTagBytes || (file.size() - kHeaderBytes - kTagBytes) % 16 != 0)
        return std::nullopt;
    std::uint32_t iterations = 0;
    Bytes salt;
    if (!headerOf(file, iterations, salt)) return std::nullopt;
    const DerivedPtr d = derive(key, iterations, salt);
    if (!d) return std::nullopt;
    const std::size_t body = file.size() - kTagBytes;
    std::uint8_t tag[kTagBytes];
    if (!hmac(*d, file.data(), body, tag) || CRYPTO_memcmp(tag, file.data() + body, kTagBytes) != 0)
        return std::nullopt;
    return aes(false, *d, file.data() + 8 + kSaltBytes, file.data() + kHeaderBytes, body - kHeaderBytes);
}

bool WalletContainer::prepared(const Bytes& file, const std::string& key) {
    if (file.empty()) return cachedFor(key) != nullptr;
    std::uint32_t iterations = 0;
    Bytes salt;
    // An older file needs no derivation; a damaged header will not open whatever is derived.
    if (!headerOf(file, iterations, salt)) return true;
    return cached(digestOf(key), iterations, salt) != nullptr;
}

void WalletContainer::prepare(const Bytes& file, const std::string& key) {
    std::uint32_t iterations = kIterations;
    Bytes salt;
    if (file.empty()) {
        if (cachedFor(key)) return;
        salt.resize(kSaltBytes);
        if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return;
    } else if (!headerOf(file, iterations, salt)) {
        return;
    }
    derive(key, iterations, salt);  // finds what is in memory already
}

void WalletContainer::clearCache() {
    auto& c = cache();
    std::lock_guard guard(c.lock);
    c.entries.clear();
}

}  // namespace pk
