#pragma once
// The font that draws Korean text (Hangul), loaded from its file the first time Korean text is
// needed, so that a start in any other language does not pay for reading it: at start when the
// texts are shown in Korean, else when a looked-up text or a typed one holds Hangul. The file is
// registered with the application itself (not found through the font configuration), so it
// draws whatever font set the process was given, and its family joins the application font's
// families after the first one: Latin text keeps its font, Hangul comes from this one.
//
// The file is POCKETKIT_HANGUL_FONT when set, else the build's default (Debian's fonts-nanum).

#include <QString>
#include <QStringView>

namespace pk {

class HangulFont {
public:
    // Loads the font now when the current language is Korean; otherwise arranges for it to be
    // loaded when a looked-up or typed text first holds Hangul. Call once, after the
    // QGuiApplication is made.
    static void install();
    // Loads the font if `text` holds Hangul (on the GUI thread: at once; elsewhere: queued).
    static void ensureFor(QStringView text);
    // Loads the font (once); whether it is loaded.
    static bool ensureLoaded();
    static bool isLoaded();
    static bool containsHangul(QStringView text);
    // The family the loaded file brought (empty before).
    static QString family();
    static QString fontFile();
};

}  // namespace pk
