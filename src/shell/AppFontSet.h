#pragma once
// The fonts the application draws with, as the process's own fontconfig configuration.
//
// The system configuration reads dozens of rule files and offers every installed font; parsing it
// and matching against all those fonts costs more than the whole springboard's layout. Pocketkit
// draws with a handful of families, so the process makes a configuration of its own, before Qt
// starts, that lists only those (from the system's font folders and caches) with the system's
// rendering defaults (slight hinting, antialiasing, the default LCD filter, synthetic bold and
// oblique) and the generic names resolved to the same families.
//
// Adding a font:
//   - a family installed on the system that the application draws with from the start: add it to
//     kFamilies in AppFontSet.cpp (and its Debian package to tools/install-deps);
//   - a font needed only by some screens (a script's font, say): load it when first needed with
//     QFontDatabase::addApplicationFont(<its file>). Qt reads the file itself and adds it to this
//     configuration's application fonts, which the family list below does not filter; it is then
//     a family of its own and a fallback for the characters it covers.
namespace pk {

class AppFontSet {
public:
    // Makes the application's configuration the process's current one; false (the system's
    // configuration stays) when fontconfig refuses it. Call before the QGuiApplication exists.
    static bool install();
    // The configuration text install() loads.
    static const char* configuration();
};

}  // namespace pk
