#include "AppFontSet.h"

#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <string>

namespace pk {

namespace {

// The families the application draws with. Every face of a family comes with it (DejaVu Sans's
// light and condensed faces too).
constexpr const char* kFamilies[] = {
    "DejaVu Sans",       // the default family (sans-serif)
    "DejaVu Sans Mono",  // monospace where Noto Sans Mono is not installed
    "DejaVu Serif",      // serif
    "Noto Sans Mono",    // monospace (the battery and system figures)
    "Material Icons",    // the icon font
    // The first family by name: Qt draws a text whose family is set to an empty name (the passcode
    // keys' digits) with the first family of the set that has the style asked for.
    "C059",
    // Hangul and CJK characters in texts the user enters or receives (translations), as the
    // system's own configuration falls back to them.
    "NanumGothic",
    "Droid Sans Fallback",
};

std::string makeConfiguration() {
    std::string accept;
    for (const char* family : kFamilies)
        accept += std::string("<pattern><patelt name=\"family\"><string>") + family +
                  "</string></patelt></pattern>";
    // The font folders and caches are the system's; only the fonts of the families above are
    // kept (and the TrueType file of the icon font, which is also installed as WOFF and WOFF2
    // under its family name: decompressing those costs more than drawing the springboard).
    return R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*.woff</glob><glob>*.woff2</glob><pattern></pattern></rejectfont>
    <acceptfont>)" +
           accept + R"(</acceptfont>
  </selectfont>
  <match target="pattern"><edit name="hintstyle" mode="append"><const>hintslight</const></edit></match>
  <match target="pattern"><edit name="antialias" mode="append"><bool>true</bool></edit></match>
  <match target="pattern"><edit name="lcdfilter" mode="append"><const>lcddefault</const></edit></match>
  <match target="font">
    <test name="family"><string>DejaVu Sans</string></test>
    <test compare="less" name="pixelsize"><double>7.5</double></test>
    <edit name="hinting"><bool>false</bool></edit>
  </match>
  <match target="pattern">
    <test qual="all" name="family" compare="not_eq"><string>sans-serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>serif</string></test>
    <test qual="all" name="family" compare="not_eq"><string>monospace</string></test>
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>Noto Sans Mono</family><family>DejaVu Sans Mono</family></prefer></alias>
  <match target="font">
    <test name="slant"><const>roman</const></test>
    <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
    <edit name="matrix" mode="assign"><times><name>matrix</name>
      <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix></times></edit>
    <edit name="slant" mode="assign"><const>oblique</const></edit>
    <edit name="embeddedbitmap" mode="assign"><bool>false</bool></edit>
  </match>
  <match target="font">
    <test name="weight" compare="less_eq"><const>medium</const></test>
    <test target="pattern" name="weight" compare="more_eq"><const>bold</const></test>
    <edit name="embolden" mode="assign"><bool>true</bool></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";
}

// The default family resolves to a font of the set: without it the application would draw no text.
bool drawsDefaultFamily(FcConfig* config) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* family = nullptr;
    const bool found = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family &&
                       std::string(reinterpret_cast<const char*>(family)) == kFamilies[0];
    FcPatternDestroy(match);
    return found;
}

// The system's configuration without the web formats of the icon font.
void installSystemWithoutWebFonts() {
    FcConfig* config = FcInitLoadConfig();
    if (!config) return;
    static const FcChar8 rule[] = "<fontconfig><selectfont><rejectfont>"
                                  "<glob>*.woff</glob><glob>*.woff2</glob>"
                                  "</rejectfont></selectfont></fontconfig>";
    if (FcConfigParseAndLoadFromMemory(config, rule, FcFalse) && FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);  // holds its own reference
    FcConfigDestroy(config);
}

}  // namespace

const char* AppFontSet::configuration() {
    static const std::string text = makeConfiguration();
    return text.c_str();
}

bool AppFontSet::install() {
    FcConfig* config = FcConfigCreate();
    bool ok =
        config &&
        FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(configuration()), FcTrue) &&
        FcConfigBuildFonts(config) && drawsDefaultFamily(config) && FcConfigSetCurrent(config);
    if (config) FcConfigDestroy(config);  // the current configuration holds its own reference
    if (!ok) {
        std::fprintf(stderr, "The application's fonts (%s) are not installed; using the system's font set\n",
                     kFamilies[0]);
        installSystemWithoutWebFonts();
    }
    return ok;
}

}  // namespace pk
