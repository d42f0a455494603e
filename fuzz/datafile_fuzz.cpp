// The holiday nations and dashboard settings files, read back from disk without repair.
#include "calendar/HolidayNationsFile.h"
#include "dashboard/DashboardSettings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

std::string scratchFile() {
    const char* tmp = std::getenv("TMPDIR");
    return std::string(tmp && *tmp ? tmp : "/tmp") + "/pk-fuzz-datafile-" + std::to_string(getpid()) + ".db";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = scratchFile();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)pk::HolidayNationsFile::readChosenNations(path, "US", pk::DataFileUse::ReadOnly);
    (void)pk::DashboardSettings::read(path, pk::DataFileUse::ReadOnly);
    unlink(path.c_str());
    return 0;
}
