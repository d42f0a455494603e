#pragma once
// The missing-translation report: with POCKETKIT_MISSING_STRINGS=DIR in the environment, every
// Strings::tr lookup that finds no text of the current language adds a line
// "table<TAB>key<TAB>screen" to DIR/<language>.tsv (once per line), the screen being the one on
// top when it happened ("MainViewController" for the springboard). For English only keys that
// are not English text themselves are reported: a symbolic key such as "NoEmail" needs its
// English text in the table, "Cancel" does not.

#include <functional>
#include <string>

namespace pk {

class MissingStrings {
public:
    // Where the report finds the screen on top (set by the front end).
    static void setScreenSource(std::function<std::string()> source);
    // The report's folder; empty turns it off. Read from POCKETKIT_MISSING_STRINGS at the first
    // missed lookup unless set here first (tests).
    static void setReportDir(const std::string& dir);
    // Whether an English key is its own English text: anything but a symbolic name such as
    // "NoEmail", "PG_GUIDE" or "UpdateV1_7_2".
    static bool isEnglishText(const std::string& key);
};

}  // namespace pk
