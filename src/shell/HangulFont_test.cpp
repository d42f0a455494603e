// The Korean font on a machine whose font set has no Hangul (a font configuration with one
// Latin font, the one the system picks for "DejaVu Sans"): Korean text is not drawn until a Korean text is
// looked up or typed, then the font is loaded from its file and every Hangul glyph is drawn by it. Texts in
// other scripts never load it.
#include "HangulFont.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QWindow>
#include <filesystem>
#include <fontconfig/fontconfig.h>
#include <fstream>
#include <memory>

namespace {

// The file of a Latin font of the system's font set.
std::filesystem::path latinFontFile() {
    std::filesystem::path file;
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("DejaVu Sans"));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
            file = reinterpret_cast<char*>(name);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

// Whether every character of `text` gets a real glyph (glyph 0 is the missing-glyph box) and
// which families draw it.
bool drawn(const QString& text, QStringList* families = nullptr) {
    QTextLayout layout(text, QFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    bool all = true;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            ++glyphs;
            all = all && index != 0;
        }
        if (families) families->append(run.rawFont().familyName());
    }
    return all && glyphs == text.size();
}

class HangulFontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        const std::filesystem::path dir = dir_->path().toStdString();
        const std::filesystem::path latin = latinFontFile();
        ASSERT_FALSE(latin.empty());
        std::filesystem::create_directories(dir / "fonts");
        std::filesystem::copy_file(latin, dir / "fonts" / latin.filename());
        std::ofstream(dir / "fonts.conf")
            << "<?xml version=\"1.0\"?><fontconfig><dir>" << (dir / "fonts").string() << "</dir><cachedir>"
            << (dir / "cache").string() << "</cachedir></fontconfig>";
        qputenv("FONTCONFIG_FILE", QByteArray::fromStdString((dir / "fonts.conf").string()));
        std::filesystem::create_directories(dir / "strings" / "en");
        std::ofstream(dir / "strings" / "en" / "common.json")
            << R"({"KoreanName": "한국어", "Info": "Info"})";
        pk::Resources::setDir(dir.string());
        pk::Strings::setLanguage("en");
        pk::Strings::reset();
        static int argc = 1;
        static char name[] = "hangul_font_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
        pk::HangulFont::install();
    }
    static void TearDownTestSuite() {
        pk::Strings::setTextObserver(nullptr);
        pk::Resources::setDir("");
        pk::Strings::setLanguage("");
        pk::Strings::reset();
        delete app_;
        delete dir_;
    }
    static inline QTemporaryDir* dir_ = nullptr;
    static inline QGuiApplication* app_ = nullptr;
};

TEST_F(HangulFontTest, LoadedWhenALookedUpTextHoldsHangul) {
    ASSERT_FALSE(pk::HangulFont::fontFile().isEmpty());
    ASSERT_TRUE(drawn(QStringLiteral("Währung")));
    EXPECT_FALSE(drawn(QStringLiteral("한국어")));
    // Other scripts, typed or looked up, leave it unloaded.
    EXPECT_EQ(pk::Strings::tr("common", "Info"), "Info");
    EXPECT_EQ(pk::Strings::tr("common", "Währung € Ελλάδα Россия"), "Währung € Ελλάδα Россия");
    QWindow window;
    QKeyEvent latin(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ä"));
    QCoreApplication::sendEvent(&window, &latin);
    EXPECT_FALSE(pk::HangulFont::isLoaded());

    EXPECT_EQ(pk::Strings::tr("common", "KoreanName"), "한국어");
    ASSERT_TRUE(pk::HangulFont::isLoaded());
    QStringList families;
    EXPECT_TRUE(drawn(QStringLiteral("한국어 달력"), &families));
    EXPECT_TRUE(families.contains(pk::HangulFont::family())) << families.join(", ").toStdString();
}

TEST_F(HangulFontTest, LoadedWhenHangulIsTyped) {
    EXPECT_FALSE(pk::HangulFont::isLoaded());
    EXPECT_FALSE(drawn(QStringLiteral("한글")));
    QWindow window;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("한"));
    QCoreApplication::sendEvent(&window, &key);
    ASSERT_TRUE(pk::HangulFont::isLoaded());
    EXPECT_TRUE(drawn(QStringLiteral("한글")));
}

}  // namespace
