#pragma once
// Reading and writing whole property-list files.

#include "foundation/PlistValue.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class PlistFile {
public:
    // Parses XML or binary property-list bytes; nullopt for anything unparsable or damaged: text
    // (strings, dictionary keys) holding a NUL character, a date that is not a number or lies
    // outside years 1 to 9999, nesting deeper than 256.
    static std::optional<PlistValue> parse(const std::string& bytes);
    // Whether bytes are a property list that parse() reads whole: the check for bytes about to be
    // written in place of a data file (a restore, say), so that nothing unreadable is put there.
    static bool isClean(const std::string& bytes);
    // A whole file (XML or binary); nullopt when missing, unreadable or unparsable.
    static std::optional<PlistValue> read(const std::string& path);
    // The XML property-list form of a value.
    static std::string toXml(const PlistValue& value);
    static std::string toBinary(const PlistValue& value);
    // Writes the XML form whole and atomically: a temporary file in the same folder is written,
    // flushed and renamed over the target, so the target is always either old or new.
    static bool writeXml(const std::string& path, const PlistValue& value);
};

// The atomic replacement step, shared by every writer of whole files (a file already holding these
// bytes with this mode is left alone). `beforeRename` is a seam for tests that simulate an interruption:
// returning false abandons the write. `mode` is the permission bits; without one, the file being
// replaced keeps its own, and a new file gets AppPaths::newFileMode(). A private file
// (AppPaths::isPrivateFile) is always written 0600, and a folder made for it 0700.
bool writeFileAtomically(const std::string& path, const std::string& bytes,
                         const std::function<bool()>& beforeRename = {}, std::optional<unsigned> mode = {});

std::optional<std::string> readWholeFile(const std::string& path);

// Whether a file name is that of writeFileAtomically's temporary file: "." + the target's name
// + "." + six letters or digits.
bool isInterruptedWriteName(const std::string& fileName);

// Removes the temporary files that writes stopped before their rename left behind, in `folder`
// and its subfolders. Only files older than `minAgeSeconds` go, so that a write in progress in
// another process keeps its file. Returns how many were removed.
int removeInterruptedWrites(const std::string& folder, double minAgeSeconds = 60);

}  // namespace pk
