#include "wallet/KdbxReader.h"

#include "wallet/KdbxKeys.h"

#include <argon2.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>
#include <zlib.h>

#include <cctype>
#include <cstring>
#include <map>

namespace pk {

namespace {

using Bytes = std::vector<std::uint8_t>;
using kdbx::hmacSha256;
using kdbx::sha256;
using kdbx::sha512;
using kdbx::wipe;

struct Cursor {
    const std::uint8_t* p;
    size_t left;
    bool take(size_t n, const std::uint8_t** out) {
        if (n > left) return false;
        *out = p;
        p += n;
        left -= n;
        return true;
    }
    template <typename T> bool le(T* v) {
        const std::uint8_t* b;
        if (!take(sizeof(T), &b)) return false;
        *v = 0;
        for (size_t i = 0; i < sizeof(T); ++i) *v |= static_cast<T>(static_cast<T>(b[i]) << (8 * i));
        return true;
    }
};

Bytes hex(const char* h) {
    Bytes b;
    for (size_t i = 0; h[i] && h[i + 1]; i += 2)
        b.push_back(static_cast<std::uint8_t>(std::stoi(std::string(h + i, 2), nullptr, 16)));
    return b;
}
template <typename T> void putLe(Bytes& b, T v) {
    for (size_t i = 0; i < sizeof(T); ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
std::uint64_t leValue(const Bytes& b) {
    std::uint64_t v = 0;
    for (size_t i = 0; i < b.size() && i < 8; ++i) v |= static_cast<std::uint64_t>(b[i]) << (8 * i);
    return v;
}

std::optional<Bytes> gunzip(const Bytes& in) {
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return std::nullopt;
    Bytes out;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int rc = Z_OK;
    std::uint8_t buf[65536];
    while (rc == Z_OK) {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
        if (out.size() > KdbxReader::MaxInner) rc = Z_MEM_ERROR;
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_BUF_ERROR;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<Bytes> decrypt(bool aes, const Bytes& key, const Bytes& iv, const Bytes& in) {
    Bytes fullIv = iv;
    if (!aes) fullIv.insert(fullIv.begin(), 4, 0);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (!ctx) return std::nullopt;
    Bytes out(in.size() + 32);
    int n = 0, tail = 0;
    const bool ok = EVP_DecryptInit_ex(ctx, aes ? EVP_aes_256_cbc() : EVP_chacha20(), nullptr, key.data(),
                                       fullIv.data()) == 1 &&
                    EVP_DecryptUpdate(ctx, out.data(), &n, in.data(), static_cast<int>(in.size())) == 1 &&
                    EVP_DecryptFinal_ex(ctx, out.data() + n, &tail) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.resize(static_cast<size_t>(n + tail));
    return out;
}

std::string content(xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    xmlFree(c);
    return s;
}
bool named(xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}
std::optional<Bytes> unbase64(const std::string& s) {
    std::string t;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) t += c;
    if (t.size() % 4) return std::nullopt;
    Bytes out(t.size() / 4 * 3 + 1);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(t.data()),
                                  static_cast<int>(t.size()));
    if (n < 0) return std::nullopt;
    size_t pad = 0;
    if (!t.empty() && t.back() == '=') ++pad;
    if (t.size() > 1 && t[t.size() - 2] == '=') ++pad;
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

struct Unmasker {
    EVP_CIPHER_CTX* ctx = nullptr;
    std::map<xmlNode*, std::string> plain;
    bool ok = true;
    // Every protected value in document order (also those of history entries, which advance the
    // stream).
    void walk(xmlNode* n) {
        for (; n; n = n->next) {
            if (named(n, "Value")) {
                xmlChar* p = xmlGetProp(n, reinterpret_cast<const xmlChar*>("Protected"));
                const bool prot = p && std::strcmp(reinterpret_cast<const char*>(p), "True") == 0;
                xmlFree(p);
                if (prot) {
                    auto masked = unbase64(content(n));
                    if (!masked) {
                        ok = false;
                        return;
                    }
                    std::string out(masked->size() + 1, '\0');
                    int len = 0;
                    if (EVP_EncryptUpdate(ctx, reinterpret_cast<std::uint8_t*>(out.data()), &len,
                                          masked->data(), static_cast<int>(masked->size())) != 1)
                        ok = false;
                    out.resize(static_cast<size_t>(len));
                    plain[n] = std::move(out);
                }
            }
            walk(n->children);
        }
    }
};

void collect(xmlNode* group, const std::vector<Bytes>& binaries, Unmasker& u,
             std::vector<KdbxWriter::Group>& out, int depth) {
    KdbxWriter::Group g;
    for (xmlNode* c = group->children; c; c = c->next) {
        if (named(c, "Name")) g.name = content(c);
        if (!named(c, "Entry")) continue;
        KdbxWriter::Entry e;
        for (xmlNode* f = c->children; f; f = f->next) {
            if (!named(f, "String") && !named(f, "Binary")) continue;
            std::string key, value, ref;
            bool prot = false;
            for (xmlNode* k = f->children; k; k = k->next) {
                if (named(k, "Key")) key = content(k);
                if (named(k, "Value")) {
                    auto it = u.plain.find(k);
                    prot = it != u.plain.end();
                    value = prot ? it->second : content(k);
                    xmlChar* r = xmlGetProp(k, reinterpret_cast<const xmlChar*>("Ref"));
                    if (r) ref = reinterpret_cast<const char*>(r);
                    xmlFree(r);
                }
            }
            if (named(f, "Binary")) {
                char* end = nullptr;
                const unsigned long i = std::strtoul(ref.c_str(), &end, 10);
                if (!ref.empty() && *end == 0 && i < binaries.size())
                    e.attachments.push_back({key, binaries[i]});
            } else if (key == "Title")
                e.title = value;
            else if (key == "Notes")
                e.notes = value;
            else if (!value.empty())
                e.fields.push_back({key, value, prot});
        }
        g.entries.push_back(std::move(e));
    }
    if (!g.entries.empty()) out.push_back(std::move(g));
    for (xmlNode* c = group->children; c; c = c->next)
        if (named(c, "Group") && depth < 64) collect(c, binaries, u, out, depth + 1);
}

}  // namespace

KdbxReader::Failure KdbxReader::probe(const std::uint8_t* head, size_t size) {
    Cursor c{head, size};
    std::uint32_t sig1 = 0, sig2 = 0, version = 0;
    if (!c.le(&sig1) || !c.le(&sig2) || sig1 != 0x9AA2D903u || sig2 != 0xB54BFB67u)
        return Failure::NotKeePass;
    if (!c.le(&version) || (version >> 16) != 4) return Failure::OlderVersion;
    return Failure::None;
}

KdbxReader::Result KdbxReader::read(const std::vector<std::uint8_t>& file, const std::string& password) {
    Result r;
    const auto fail = [&](const char* why, Failure failure = Failure::Damaged) {
        r.groups.clear();
        r.error = why;
        r.failure = failure;
        return r;
    };
    if (file.size() > MaxFile) return fail("the file is too large", Failure::TooLarge);
    switch (probe(file.data(), file.size())) {
    case Failure::NotKeePass:
        return fail("not a KeePass database", Failure::NotKeePass);
    case Failure::None:
        break;
    default:
        return fail("not a KDBX 4 database", Failure::OlderVersion);
    }
    Cursor c{file.data() + ProbeSize, file.size() - ProbeSize};
    Bytes cipherId, seed, iv, kdf;
    std::uint32_t compression = 0;
    for (;;) {
        std::uint8_t id = 0;
        std::uint32_t size = 0;
        const std::uint8_t* v;
        if (!c.le(&id) || !c.le(&size) || !c.take(size, &v)) return fail("the file is damaged (header)");
        const Bytes value(v, v + size);
        if (id == 0) break;
        if (id == 2) cipherId = value;
        if (id == 3) compression = static_cast<std::uint32_t>(leValue(value));
        if (id == 4) seed = value;
        if (id == 7) iv = value;
        if (id == 11) kdf = value;
    }
    const Bytes header(file.data(), c.p);
    const std::uint8_t *hash, *mac;
    if (!c.take(32, &hash) || !c.take(32, &mac) || !std::equal(hash, hash + 32, sha256(header).begin()))
        return fail("the file is damaged (header checksum)");
    const bool aes = cipherId == hex("31c1f2e6bf714350be5805216afc5aff");
    if (!aes && cipherId != hex("d6038a2b8b6f4cb5a524339a31dbb59a"))
        return fail("unsupported cipher", Failure::Unsupported);
    if (seed.size() != 32 || iv.size() != (aes ? 16u : 12u) || compression > 1)
        return fail("the file is damaged (header values)");

    // Key derivation parameters (a variant dictionary).
    std::map<std::string, Bytes> params;
    Cursor k{kdf.data(), kdf.size()};
    std::uint16_t dictVersion = 0;
    if (!k.le(&dictVersion) || (dictVersion >> 8) != 1) return fail("the file is damaged (key derivation)");
    for (;;) {
        std::uint8_t type = 0;
        std::int32_t klen = 0, vlen = 0;
        const std::uint8_t *kp, *vp;
        if (!k.le(&type)) return fail("the file is damaged (key derivation)");
        if (type == 0) break;
        if (!k.le(&klen) || klen < 0 || !k.take(static_cast<size_t>(klen), &kp) || !k.le(&vlen) || vlen < 0 ||
            !k.take(static_cast<size_t>(vlen), &vp))
            return fail("the file is damaged (key derivation)");
        params[std::string(kp, kp + klen)] = Bytes(vp, vp + vlen);
    }
    const Bytes kdfId = params["$UUID"];
    argon2_type type;
    if (kdfId == hex("9e298b1956db4773b23dfc3ec6f0a1e6"))
        type = Argon2_id;
    else if (kdfId == hex("ef636ddf8c29444b91f7a9a403e30a0c"))
        type = Argon2_d;
    else
        return fail("unsupported key derivation (only Argon2 is read)", Failure::Unsupported);
    const std::uint64_t memory = leValue(params["M"]), iterations = leValue(params["I"]),
                        lanes = leValue(params["P"]), argonVersion = leValue(params["V"]);
    const Bytes salt = params["S"];
    // Ceilings keep a hostile file from asking for unbounded memory or time.
    if (memory < 8 * 1024 || memory > (4ull << 30) || iterations < 1 || iterations > 10000 || lanes < 1 ||
        lanes > 64 || salt.size() < 8 || (argonVersion != 0x10 && argonVersion != 0x13))
        return fail("unsupported key derivation parameters", Failure::Unsupported);

    Bytes pw(password.begin(), password.end());
    Bytes composite = kdbx::compositeKey(pw);
    wipe(pw);
    Bytes transformed(32);
    argon2_context ctx{};
    ctx.out = transformed.data();
    ctx.outlen = 32;
    ctx.pwd = composite.data();
    ctx.pwdlen = static_cast<std::uint32_t>(composite.size());
    ctx.salt = const_cast<std::uint8_t*>(salt.data());
    ctx.saltlen = static_cast<std::uint32_t>(salt.size());
    ctx.t_cost = static_cast<std::uint32_t>(iterations);
    ctx.m_cost = static_cast<std::uint32_t>(memory / 1024);
    ctx.lanes = ctx.threads = static_cast<std::uint32_t>(lanes);
    ctx.version = static_cast<std::uint32_t>(argonVersion);
    const int rc = argon2_ctx(&ctx, type);
    wipe(composite);
    if (rc != ARGON2_OK) return fail("the key derivation failed");
    kdbx::FileKeys keys;
    kdbx::deriveFileKeys(seed, transformed, keys);
    const auto blockKey = [&keys](std::uint64_t index) { return kdbx::blockKey(keys.hmacBase, index); };
    if (!std::equal(mac, mac + 32, hmacSha256(blockKey(~0ull), header.data(), header.size()).begin()))
        return fail("wrong password, or the file is damaged", Failure::WrongPassword);

    Bytes payload;
    for (std::uint64_t index = 0;; ++index) {
        const std::uint8_t *blockMac, *data;
        std::int32_t size = 0;
        if (!c.take(32, &blockMac) || !c.le(&size) || size < 0 || !c.take(static_cast<size_t>(size), &data))
            return fail("the file is damaged (truncated)");
        Bytes signedPart;
        putLe<std::uint64_t>(signedPart, index);
        putLe<std::int32_t>(signedPart, size);
        signedPart.insert(signedPart.end(), data, data + size);
        if (!std::equal(blockMac, blockMac + 32,
                        hmacSha256(blockKey(index), signedPart.data(), signedPart.size()).begin()))
            return fail("the file is damaged (a block does not authenticate)");
        if (size == 0) break;
        payload.insert(payload.end(), data, data + size);
    }
    wipe(keys.hmacBase);
    auto packed = decrypt(aes, keys.cipherKey, iv, payload);
    wipe(keys.cipherKey);
    if (!packed) return fail("the file is damaged (decryption)");
    std::optional<Bytes> inner = compression ? gunzip(*packed) : std::move(packed);
    if (!inner) return fail("the file is damaged (compression)");

    // Inner header.
    Cursor in{inner->data(), inner->size()};
    std::uint32_t streamId = 0;
    Bytes streamKey;
    std::vector<Bytes> binaries;
    for (;;) {
        std::uint8_t id = 0;
        std::uint32_t size = 0;
        const std::uint8_t* v;
        if (!in.le(&id) || !in.le(&size) || !in.take(size, &v))
            return fail("the file is damaged (inner header)");
        if (id == 0) break;
        if (id == 1) streamId = static_cast<std::uint32_t>(leValue(Bytes(v, v + size)));
        if (id == 2) streamKey.assign(v, v + size);
        if (id == 3 && size >= 1) binaries.emplace_back(v + 1, v + size);
    }
    if (streamId != 3 || streamKey.empty())
        return fail("unsupported inner stream (only ChaCha20 is read)", Failure::Unsupported);
    Bytes h = sha512(streamKey);
    wipe(streamKey);
    Bytes streamIv(16, 0);
    std::memcpy(streamIv.data() + 4, h.data() + 32, 12);
    Unmasker u;
    u.ctx = EVP_CIPHER_CTX_new();
    if (!u.ctx || EVP_EncryptInit_ex(u.ctx, EVP_chacha20(), nullptr, h.data(), streamIv.data()) != 1) {
        EVP_CIPHER_CTX_free(u.ctx);
        return fail("the inner stream failed");
    }
    wipe(h);
    xmlDoc* doc = xmlReadMemory(reinterpret_cast<const char*>(in.p), static_cast<int>(in.left), "db.xml",
                                nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    OPENSSL_cleanse(inner->data(), inner->size());
    xmlNode* top = doc ? xmlDocGetRootElement(doc) : nullptr;
    if (!top || !named(top, "KeePassFile")) {
        EVP_CIPHER_CTX_free(u.ctx);
        xmlFreeDoc(doc);
        return fail("the file is damaged (XML)");
    }
    u.walk(top->children);
    EVP_CIPHER_CTX_free(u.ctx);
    for (xmlNode* n = top->children; n && u.ok; n = n->next)
        if (named(n, "Root"))
            for (xmlNode* g = n->children; g; g = g->next)
                if (named(g, "Group")) collect(g, binaries, u, r.groups, 0);
    for (auto& [node, s] : u.plain) OPENSSL_cleanse(s.data(), s.size());
    xmlFreeDoc(doc);
    if (!u.ok) return fail("the file is damaged (protected value)");
    return r;
}

}  // namespace pk
