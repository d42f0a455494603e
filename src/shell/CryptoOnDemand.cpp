// The few OpenSSL functions the application calls (the wallet's and the passcode's ciphers,
// hashes and key derivation), defined in the program itself and forwarded to libcrypto, which is
// opened the first time one of them is called. So the library is neither loaded nor relocated at
// start (the program does not name it as needed, see CMakeLists.txt), only when a tool first
// encrypts, decrypts or hashes. The program exports none of these names, so libcrypto's own calls
// stay inside libcrypto.
//
// When the library cannot be opened, every function reports failure the way OpenSSL does (0 or
// no pointer); the callers already treat that as an error.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/opensslv.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>
#include <string>

namespace {

// Opens libcrypto on the first call and gives later callers the same handle; call_once makes
// concurrent first calls wait for the one opening it. A failed open is not retried: the handle
// stays null. The library is never closed, because the wrappers below keep pointers into it.
void* library() {
    static void* handle = nullptr;
    static std::once_flag once;
    std::call_once(once, [] {
        // The major version comes from the headers compiled in, so 3 gives libcrypto.so.3 and the
        // declared signatures and structs fit the library opened.
        const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
        // RTLD_NOW makes unresolved symbols fail here, where they are reported, rather than in a
        // later call; RTLD_LOCAL keeps the library's symbols out of other libraries' lookups.
        handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) std::fprintf(stderr, "Cannot load %s: %s\n", name.c_str(), ::dlerror());
    });
    return handle;
}

// Searches through the library's own handle, so it finds libcrypto's function and not the wrapper
// of the same name below, which would then call itself. The type comes from the header and the
// name is plain text: the compiler cannot check that they agree.
template <typename Function> Function* real(const char* name) {
    void* handle = library();
    void* symbol = handle ? ::dlsym(handle, name) : nullptr;
    if (handle && !symbol) std::fprintf(stderr, "libcrypto has no %s\n", name);
    return reinterpret_cast<Function*>(symbol);
}

}  // namespace

extern "C" {

// The static pointer, here as in the other wrappers, is resolved on the first call, once even with
// several threads, and then reused. A null result is kept too, so a function that failed to
// resolve goes on failing until the process ends.
int CRYPTO_memcmp(const void* a, const void* b, size_t len) {
    static auto* const f = real<decltype(::CRYPTO_memcmp)>("CRYPTO_memcmp");
    return f ? f(a, b, len) : -1;  // unequal: nothing compares equal without the library
}

// Wiping cannot report failure, so it has to work without the library: explicit_bzero is a clear
// the compiler may not drop as a dead store.
void OPENSSL_cleanse(void* ptr, size_t len) {
    static auto* const f = real<decltype(::OPENSSL_cleanse)>("OPENSSL_cleanse");
    if (f)
        f(ptr, len);
    else
        ::explicit_bzero(ptr, len);
}

EVP_CIPHER_CTX* EVP_CIPHER_CTX_new(void) {
    static auto* const f = real<decltype(::EVP_CIPHER_CTX_new)>("EVP_CIPHER_CTX_new");
    return f ? f() : nullptr;
}

// Without the library EVP_CIPHER_CTX_new gave out no context, so there is nothing to release.
void EVP_CIPHER_CTX_free(EVP_CIPHER_CTX* ctx) {
    static auto* const f = real<decltype(::EVP_CIPHER_CTX_free)>("EVP_CIPHER_CTX_free");
    if (f) f(ctx);
}

const EVP_CIPHER* EVP_aes_256_cbc(void) {
    static auto* const f = real<decltype(::EVP_aes_256_cbc)>("EVP_aes_256_cbc");
    return f ? f() : nullptr;
}

const EVP_CIPHER* EVP_chacha20(void) {
    static auto* const f = real<decltype(::EVP_chacha20)>("EVP_chacha20");
    return f ? f() : nullptr;
}

const EVP_MD* EVP_sha256(void) {
    static auto* const f = real<decltype(::EVP_sha256)>("EVP_sha256");
    return f ? f() : nullptr;
}

int EVP_CipherInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                      const unsigned char* iv, int enc) {
    static auto* const f = real<decltype(::EVP_CipherInit_ex)>("EVP_CipherInit_ex");
    return f ? f(ctx, cipher, impl, key, iv, enc) : 0;
}

// When the library is missing, neither out nor *outl is written: check the result before using the
// length.
int EVP_CipherUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    static auto* const f = real<decltype(::EVP_CipherUpdate)>("EVP_CipherUpdate");
    return f ? f(ctx, out, outl, in, inl) : 0;
}

int EVP_CipherFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl) {
    static auto* const f = real<decltype(::EVP_CipherFinal_ex)>("EVP_CipherFinal_ex");
    return f ? f(ctx, outm, outl) : 0;
}

int EVP_EncryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
    static auto* const f = real<decltype(::EVP_EncryptInit_ex)>("EVP_EncryptInit_ex");
    return f ? f(ctx, cipher, impl, key, iv) : 0;
}

int EVP_EncryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    static auto* const f = real<decltype(::EVP_EncryptUpdate)>("EVP_EncryptUpdate");
    return f ? f(ctx, out, outl, in, inl) : 0;
}

// With padding on, the last block comes out here: 20 bytes under AES-CBC give 16 from the update
// and 16 more from this call.
int EVP_EncryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl) {
    static auto* const f = real<decltype(::EVP_EncryptFinal_ex)>("EVP_EncryptFinal_ex");
    return f ? f(ctx, out, outl) : 0;
}

int EVP_DecryptInit_ex(EVP_CIPHER_CTX* ctx, const EVP_CIPHER* cipher, ENGINE* impl, const unsigned char* key,
                       const unsigned char* iv) {
    static auto* const f = real<decltype(::EVP_DecryptInit_ex)>("EVP_DecryptInit_ex");
    return f ? f(ctx, cipher, impl, key, iv) : 0;
}

int EVP_DecryptUpdate(EVP_CIPHER_CTX* ctx, unsigned char* out, int* outl, const unsigned char* in, int inl) {
    static auto* const f = real<decltype(::EVP_DecryptUpdate)>("EVP_DecryptUpdate");
    return f ? f(ctx, out, outl, in, inl) : 0;
}

// OpenSSL also returns 0 for bad padding, so the result alone does not tell a wrong key from a
// missing library.
int EVP_DecryptFinal_ex(EVP_CIPHER_CTX* ctx, unsigned char* outm, int* outl) {
    static auto* const f = real<decltype(::EVP_DecryptFinal_ex)>("EVP_DecryptFinal_ex");
    return f ? f(ctx, outm, outl) : 0;
}

// Failure is -1 because 0 is the valid length for empty input. 16 bytes become 24 characters and a
// closing NUL, so t needs 25 bytes.
int EVP_EncodeBlock(unsigned char* t, const unsigned char* from, int n) {
    static auto* const f = real<decltype(::EVP_EncodeBlock)>("EVP_EncodeBlock");
    return f ? f(t, from, n) : -1;
}

// The length returned counts padding: "AA==" gives 3 although it holds one byte.
int EVP_DecodeBlock(unsigned char* t, const unsigned char* from, int n) {
    static auto* const f = real<decltype(::EVP_DecodeBlock)>("EVP_DecodeBlock");
    return f ? f(t, from, n) : -1;
}

unsigned char* HMAC(const EVP_MD* evp_md, const void* key, int key_len, const unsigned char* data,
                    size_t data_len, unsigned char* md, unsigned int* md_len) {
    static auto* const f = real<decltype(::HMAC)>("HMAC");
    return f ? f(evp_md, key, key_len, data, data_len, md, md_len) : nullptr;
}

int PKCS5_PBKDF2_HMAC(const char* pass, int passlen, const unsigned char* salt, int saltlen, int iter,
                      const EVP_MD* digest, int keylen, unsigned char* out) {
    static auto* const f = real<decltype(::PKCS5_PBKDF2_HMAC)>("PKCS5_PBKDF2_HMAC");
    return f ? f(pass, passlen, salt, saltlen, iter, digest, keylen, out) : 0;
}

// On 0 from a missing library buf keeps its old contents, which must not pass for random bytes.
int RAND_bytes(unsigned char* buf, int num) {
    static auto* const f = real<decltype(::RAND_bytes)>("RAND_bytes");
    return f ? f(buf, num) : 0;
}

unsigned char* SHA256(const unsigned char* d, size_t n, unsigned char* md) {
    static auto* const f = real<decltype(::SHA256)>("SHA256");
    return f ? f(d, n, md) : nullptr;
}

unsigned char* SHA512(const unsigned char* d, size_t n, unsigned char* md) {
    static auto* const f = real<decltype(::SHA512)>("SHA512");
    return f ? f(d, n, md) : nullptr;
}

int SHA256_Init(SHA256_CTX* c) {
    static auto* const f = real<decltype(::SHA256_Init)>("SHA256_Init");
    return f ? f(c) : 0;
}

int SHA256_Update(SHA256_CTX* c, const void* data, size_t len) {
    static auto* const f = real<decltype(::SHA256_Update)>("SHA256_Update");
    return f ? f(c, data, len) : 0;
}

int SHA256_Final(unsigned char* md, SHA256_CTX* c) {
    static auto* const f = real<decltype(::SHA256_Final)>("SHA256_Final");
    return f ? f(md, c) : 0;
}

// With no return value, a missing library leaves the context unchanged without a sign; the 0 from
// SHA256_Init is where the caller learns of it.
void SHA256_Transform(SHA256_CTX* c, const unsigned char* data) {
    static auto* const f = real<decltype(::SHA256_Transform)>("SHA256_Transform");
    if (f) f(c, data);
}

}  // extern "C"
