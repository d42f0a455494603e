#include "HangulFont.h"

#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <mutex>

namespace pk {

namespace {

std::atomic<bool> loaded{false};
std::once_flag loadOnce;
QString loadedFamily;

bool isHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) ||  // Jamo
           (c >= 0x3130 && c <= 0x318F) ||  // compatibility Jamo
           (c >= 0xA960 && c <= 0xA97F) ||  // Jamo extended A
           (c >= 0xAC00 && c <= 0xD7FF);    // syllables, Jamo extended B
}

// Typed text reaches the screens through key and input-method events: a Hangul one loads the
// font before the text it carries is drawn.
class TypedHangul : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress)
            HangulFont::ensureFor(static_cast<QKeyEvent*>(event)->text());
        else if (event->type() == QEvent::InputMethod) {
            const auto* im = static_cast<QInputMethodEvent*>(event);
            HangulFont::ensureFor(im->commitString());
            HangulFont::ensureFor(im->preeditString());
        }
        if (HangulFont::isLoaded()) QCoreApplication::instance()->removeEventFilter(this);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QString HangulFont::fontFile() {
    const QString configured = qEnvironmentVariable("POCKETKIT_HANGUL_FONT");
    if (!configured.isEmpty()) return configured;
#ifdef POCKETKIT_HANGUL_FONT_FILE
    return QStringLiteral(POCKETKIT_HANGUL_FONT_FILE);
#else
    return {};
#endif
}

bool HangulFont::containsHangul(QStringView text) {
    // Hangul lies above U+10FF: texts of Latin, Greek and Cyrillic letters end the scan early.
    for (char32_t c : text.toUcs4())
        if (c >= 0x1100 && isHangul(c)) return true;
    return false;
}

bool HangulFont::ensureLoaded() {
    std::call_once(loadOnce, [] {
        const QString file = fontFile();
        const int id = file.isEmpty() ? -1 : QFontDatabase::addApplicationFont(file);
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        if (families.isEmpty()) {
            std::fprintf(stderr, "The Korean font %s could not be loaded: Korean text may show as boxes\n",
                         file.isEmpty() ? "(none configured)" : qPrintable(file));
            return;
        }
        loadedFamily = families.first();
        // Text shaped before the file was there keeps its cached fallbacks; naming the family after
        // the application font's own makes every text that uses it (and is not a font of its
        // own) draw Hangul from it, Latin letters staying with the first family.
        QFont font = QGuiApplication::font();
        QStringList chain = font.families();
        if (chain.isEmpty()) chain << font.family();
        if (!chain.contains(loadedFamily)) chain << loadedFamily;
        font.setFamilies(chain);
        QGuiApplication::setFont(font);
        loaded = true;
    });
    return loaded;
}

bool HangulFont::isLoaded() { return loaded; }

QString HangulFont::family() { return loaded ? loadedFamily : QString(); }

void HangulFont::ensureFor(QStringView text) {
    if (loaded || !containsHangul(text)) return;
    QCoreApplication* app = QGuiApplication::instance();
    if (!app) return;
    if (QThread::currentThread() == app->thread())
        ensureLoaded();
    else
        QMetaObject::invokeMethod(
            app, [] { ensureLoaded(); }, Qt::QueuedConnection);
}

void HangulFont::install() {
    if (Strings::preferredLanguage() == "ko") {
        ensureLoaded();
        return;
    }
    Strings::setTextObserver([](const std::string& text) {
        if (loaded) return;
        // Hangul's UTF-8 lead bytes are 0xE1 (Jamo), 0xE3 (compatibility Jamo) and 0xEA to 0xED.
        for (unsigned char c : text)
            if (c >= 0xE1 && c <= 0xED) {
                ensureFor(QString::fromStdString(text));
                return;
            }
    });
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(new TypedHangul(app));
}

}  // namespace pk
