#pragma once
// Loading a tool's data file and replacing it when the owner has to repair it (defaults for a
// damaged file, a converted old form). One place decides what a repair may do, so that a file
// the user had is never lost unseen:
// - the application, when a screen opens, keeps a damaged file beside itself before writing
//   the repair over it;
// - a command that only reads writes nothing, and says on stderr that the file is damaged and
//   that the defaults are used.

#include "foundation/PlistValue.h"

#include <optional>
#include <string>

namespace pk {

// Who reads a data file, and so what a repair may do.
enum class DataFileUse {
    Repair,    // the application: repairs are written, damaged files kept first
    ReadOnly,  // a command that only reads: nothing is written
};

class DataFile {
public:
    DataFile() = delete;

    enum class State { Missing, Read, Damaged };
    struct Loaded {
        State state = State::Missing;
        std::optional<PlistValue> value;  // set when Read
    };

    // Reads a whole data file: Missing when nothing is there, Damaged when something is there
    // that cannot be read or parsed (PlistFile::parse).
    static Loaded load(const std::string& path);

    // Puts `value` in place of the file at `path` as its owner's repair. `damaged` says that the
    // file there holds something the owner could not use (unparsable, of the wrong form, without
    // a usable record): with DataFileUse::Repair it is first kept by keepDamagedCopy(), and when
    // it cannot be kept nothing is written. With DataFileUse::ReadOnly nothing is ever written;
    // a damaged file is reported on stderr. True when the file now holds `value`.
    static bool replace(const std::string& path, const PlistValue& value, DataFileUse use, bool damaged);

    // Keeps a copy of the file at `path` beside it, with its permission bits: "<name>.damaged",
    // or, when that holds other bytes already, the first free of "<name>.damaged.2" to
    // "<name>.damaged.9"; when all are taken, the oldest of them is replaced. A copy already
    // holding the same bytes is used as it is. The path of the copy, or nothing when the file
    // cannot be read or the copy cannot be written.
    static std::optional<std::string> keepDamagedCopy(const std::string& path);

    static constexpr int kMaxDamagedCopies = 9;
};

}  // namespace pk
