// Wallet files opened under a known key: sealed ones (header, count, salt, tag) and older
// unsealed ones. Every input is opened with the seed's key so the fuzzer can reach past the tag
// check only where it keeps the seed's salt; the derived keys for that salt stay cached.
#include "wallet/AES256.h"
#include "wallet/WalletContainer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string kKey = "fuzz-key";

}  // namespace

// With PK_FUZZ_WRITE_SEEDS=<folder>, writes a sealed and an unsealed sample there and exits.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using pk::WalletContainer;
    const std::string plain = "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>";
    const WalletContainer::Bytes bytes(plain.begin(), plain.end());
    const WalletContainer::Bytes salt(WalletContainer::kSaltBytes, 7);
    const auto sealed = WalletContainer::sealWith(bytes, kKey, WalletContainer::kMinIterations, salt);
    if (const char* folder = std::getenv("PK_FUZZ_WRITE_SEEDS")) {
        const auto old = pk::AESEncryptWithPassphrase(bytes, kKey);
        if (sealed)
            std::ofstream(std::string(folder) + "/sealed.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(sealed->data()), std::streamsize(sealed->size()));
        if (old)
            std::ofstream(std::string(folder) + "/unsealed.bin", std::ios::binary)
                .write(reinterpret_cast<const char*>(old->data()), std::streamsize(old->size()));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)pk::WalletContainer::open(pk::WalletContainer::Bytes(data, data + size), kKey);
    return 0;
}
