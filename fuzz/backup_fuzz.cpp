// Backup archives unpacked into a scratch folder, with the built-in passphrase and then without
// one (the two passes of a restore). The rules keep their default caps and let through every
// name that passes the general checks, a superset of the names a backup allows. The scratch folder
// is removed after each input.
#include "backup/MRKZip.h"
#include "foundation/BuildSettings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const char* tmp = std::getenv("TMPDIR");
    static const fs::path root =
        fs::path(tmp && *tmp ? tmp : "/tmp") / ("pk-fuzz-backup-" + std::to_string(getpid()));
    static const std::string passphrase = pk::BuildSettings::compiledDefaults().passphrase;
    fs::create_directories(root);
    const std::string zip = (root / "in.zip").string(), folder = (root / "out").string();
    {
        std::ofstream out(zip, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const pk::UnpackRules rules;
    for (const std::string& password : {passphrase, std::string()}) {
        std::string reason;
        (void)pk::MRKZip::unpackNow(zip, folder, password, rules, &reason);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
