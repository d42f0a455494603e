#include "wallet/KdbxWriter.h"

#include "wallet/KdbxKeys.h"

#include <argon2.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>

namespace pk {

namespace {

using Bytes = std::vector<std::uint8_t>;
using kdbx::hmacSha256;
using kdbx::sha256;
using kdbx::sha512;
using kdbx::wipe;

void put(Bytes& b, const void* p, size_t n) {
    const auto* c = static_cast<const std::uint8_t*>(p);
    b.insert(b.end(), c, c + n);
}
void put(Bytes& b, const std::string& s) { put(b, s.data(), s.size()); }
template <typename T> void putLe(Bytes& b, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
Bytes hex(const char* h) {
    Bytes b;
    for (size_t i = 0; h[i] && h[i + 1]; i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h + i, 2), nullptr, 16)));
    return b;
}
Bytes randomBytes(size_t n) {
    Bytes b(n);
    if (RAND_bytes(b.data(), static_cast<int>(n)) != 1) b.clear();
    return b;
}

// One outer header field: identifier, 32-bit length, value.
void headerField(Bytes& h, std::uint8_t id, const Bytes& value) {
    h.push_back(id);
    putLe<std::uint32_t>(h, static_cast<std::uint32_t>(value.size()));
    put(h, value.data(), value.size());
}
void variantEntry(Bytes& d, std::uint8_t type, const std::string& key, const Bytes& value) {
    d.push_back(type);
    putLe<std::int32_t>(d, static_cast<std::int32_t>(key.size()));
    put(d, key);
    putLe<std::int32_t>(d, static_cast<std::int32_t>(value.size()));
    put(d, value.data(), value.size());
}
template <typename T> Bytes le(T v) {
    Bytes b;
    putLe<T>(b, v);
    return b;
}

std::optional<Bytes> gzip(const Bytes& in) {
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    Bytes out(deflateBound(&z, in.size()) + 64);
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<Bytes> encrypt(KdbxWriter::Cipher c, const Bytes& key, const Bytes& iv, const Bytes& in) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    Bytes fullIv = iv;
    if (c == KdbxWriter::Cipher::ChaCha20) fullIv.insert(fullIv.begin(), 4, 0);  // counter 0
    const EVP_CIPHER* cipher = c == KdbxWriter::Cipher::Aes256 ? EVP_aes_256_cbc() : EVP_chacha20();
    Bytes out(in.size() + 32);
    int n = 0, tail = 0;
    const bool ok = EVP_EncryptInit_ex(ctx, cipher, nullptr, key.data(), fullIv.data()) == 1 &&
                    EVP_EncryptUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size())) == 1 &&
                    EVP_EncryptFinal_ex(ctx, out.data() + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

// The ChaCha20 key stream protected values are masked with, in document order.
class InnerStream {
public:
    explicit InnerStream(const Bytes& streamKey) {
        Bytes h = sha512(streamKey);
        Bytes iv(16, 0);
        std::memcpy(iv.data() + 4, h.data() + 32, 12);
        ctx_ = EVP_CIPHER_CTX_new();
        ok_ = ctx_ && EVP_EncryptInit_ex(ctx_, EVP_chacha20(), nullptr, h.data(), iv.data()) == 1;
        wipe(h);
    }
    ~InnerStream() { EVP_CIPHER_CTX_free(ctx_); }
    InnerStream(const InnerStream&) = delete;
    InnerStream& operator=(const InnerStream&) = delete;
    bool ok() const { return ok_; }
    Bytes mask(const std::string& s) {
        Bytes out(s.size() + 1);
        int n = 0;
        if (!ok_ || EVP_EncryptUpdate(ctx_, out.data(), &n, reinterpret_cast<const std::uint8_t*>(s.data()),
                                      static_cast<int>(s.size())) != 1)
            ok_ = false;
        out.resize(static_cast<size_t>(n));
        return out;
    }

private:
    EVP_CIPHER_CTX* ctx_ = nullptr;
    bool ok_ = false;
};

std::string base64(const Bytes& b) {
    std::string out(4 * ((b.size() + 2) / 3) + 1, '\0');
    const int n =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), b.data(), static_cast<int>(b.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

// Text for XML character data and attribute values; characters XML 1.0 cannot carry are dropped.
std::string xml(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') break;
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string uuid() { return base64(randomBytes(16)); }

std::string stringElement(const std::string& key, const std::string& value, bool prot, InnerStream& stream) {
    std::string s = "<String><Key>" + xml(key) + "</Key>";
    if (prot)
        s += "<Value Protected=\"True\">" + base64(stream.mask(value)) + "</Value>";
    else
        s += "<Value>" + xml(value) + "</Value>";
    return s + "</String>";
}

}  // namespace

std::optional<std::vector<std::uint8_t>> KdbxWriter::write(const std::string& rootName,
                                                           const std::vector<Group>& groups,
                                                           const std::string& password, Cipher cipher,
                                                           Argon2Params kdf) {
    const auto fail = [](const char* what) {
        std::fprintf(stderr, "kdbx: %s failed\n", what);
        return std::nullopt;
    };
    const Bytes masterSeed = randomBytes(32), salt = randomBytes(32);
    const Bytes iv = randomBytes(cipher == Cipher::Aes256 ? 16 : 12);
    Bytes streamKey = randomBytes(64);
    if (masterSeed.empty() || salt.empty() || iv.empty() || streamKey.empty()) return fail("random");

    // Outer header.
    Bytes h;
    putLe<std::uint32_t>(h, 0x9AA2D903u);
    putLe<std::uint32_t>(h, 0xB54BFB67u);
    putLe<std::uint32_t>(h, 0x00040000u);
    headerField(h, 2,
                hex(cipher == Cipher::Aes256 ? "31c1f2e6bf714350be5805216afc5aff"
                                             : "d6038a2b8b6f4cb5a524339a31dbb59a"));
    headerField(h, 3, le<std::uint32_t>(1));  // GZip
    headerField(h, 4, masterSeed);
    headerField(h, 7, iv);
    Bytes kdfDict;
    putLe<std::uint16_t>(kdfDict, 0x0100);
    variantEntry(kdfDict, 0x42, "$UUID", hex("9e298b1956db4773b23dfc3ec6f0a1e6"));  // Argon2id
    variantEntry(kdfDict, 0x42, "S", salt);
    variantEntry(kdfDict, 0x04, "P", le<std::uint32_t>(kdf.parallelism));
    variantEntry(kdfDict, 0x05, "M", le<std::uint64_t>(kdf.memoryBytes));
    variantEntry(kdfDict, 0x05, "I", le<std::uint64_t>(kdf.iterations));
    variantEntry(kdfDict, 0x04, "V", le<std::uint32_t>(0x13));
    kdfDict.push_back(0);
    headerField(h, 11, kdfDict);
    headerField(h, 0, Bytes{'\r', '\n', '\r', '\n'});

    // Keys: the password's composite key through Argon2id, then the cipher and HMAC keys.
    Bytes pw(password.begin(), password.end());
    Bytes composite = kdbx::compositeKey(pw);
    wipe(pw);
    Bytes transformed(32);
    const int rc = argon2id_hash_raw(static_cast<std::uint32_t>(kdf.iterations),
                                     static_cast<std::uint32_t>(kdf.memoryBytes / 1024), kdf.parallelism,
                                     composite.data(), composite.size(), salt.data(), salt.size(),
                                     transformed.data(), transformed.size());
    wipe(composite);
    if (rc != ARGON2_OK) return fail("key derivation");
    kdbx::FileKeys keys;
    kdbx::deriveFileKeys(masterSeed, transformed, keys);
    const auto blockKey = [&keys](std::uint64_t index) { return kdbx::blockKey(keys.hmacBase, index); };

    // Inner part: header with the stream key and the attachments, then the XML.
    Bytes inner;
    headerField(inner, 1, le<std::uint32_t>(3));  // ChaCha20
    headerField(inner, 2, streamKey);
    InnerStream stream(streamKey);
    wipe(streamKey);
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<KeePassFile><Meta>"
                      "<Generator>Pocketkit</Generator><DatabaseName>" +
                      xml(rootName) + "</DatabaseName></Meta><Root><Group><UUID>" + uuid() + "</UUID><Name>" +
                      xml(rootName) + "</Name>";
    int binaryIndex = 0;
    for (const Group& g : groups) {
        doc += "<Group><UUID>" + uuid() + "</UUID><Name>" + xml(g.name) + "</Name>";
        for (const Entry& e : g.entries) {
            doc += "<Entry><UUID>" + uuid() + "</UUID>";
            doc += stringElement("Title", e.title, false, stream);
            if (!e.notes.empty()) doc += stringElement("Notes", e.notes, false, stream);
            for (const Field& f : e.fields) doc += stringElement(f.key, f.value, f.isProtected, stream);
            for (const Attachment& a : e.attachments) {
                Bytes field{1};  // protected in memory
                put(field, a.bytes.data(), a.bytes.size());
                headerField(inner, 3, field);
                doc += "<Binary><Key>" + xml(a.name) + "</Key><Value Ref=\"" + std::to_string(binaryIndex++) +
                       "\"/></Binary>";
            }
            doc += "</Entry>";
        }
        doc += "</Group>";
    }
    doc += "</Group></Root></KeePassFile>\n";
    if (!stream.ok()) return fail("inner stream");
    headerField(inner, 0, Bytes{});
    put(inner, doc);
    OPENSSL_cleanse(doc.data(), doc.size());
    auto packed = gzip(inner);
    wipe(inner);
    if (!packed) return fail("compression");
    auto payload = encrypt(cipher, keys.cipherKey, iv, *packed);
    wipe(*packed);
    wipe(keys.cipherKey);
    if (!payload) return fail("encryption");

    Bytes out = h;
    put(out, sha256(h).data(), 32);
    const Bytes headerKey = blockKey(~0ull);
    put(out, hmacSha256(headerKey, h.data(), h.size()).data(), 32);
    // The HMAC block stream: blocks of at most 1 MiB, then an empty one.
    constexpr size_t BlockSize = 1u << 20;
    std::uint64_t index = 0;
    for (size_t pos = 0;; ++index) {
        const size_t n = std::min(BlockSize, payload->size() - pos);
        Bytes signedPart = le<std::uint64_t>(index);
        putLe<std::int32_t>(signedPart, static_cast<std::int32_t>(n));
        put(signedPart, payload->data() + pos, n);
        put(out, hmacSha256(blockKey(index), signedPart.data(), signedPart.size()).data(), 32);
        put(out, signedPart.data() + 8, signedPart.size() - 8);
        pos += n;
        if (n == 0) break;
    }
    wipe(keys.hmacBase);
    return out;
}

}  // namespace pk
