// The application's own font set: Qt sees only the families the application draws with, the
// default and generic families resolve as on the system, the icon font comes as TrueType, and a
// font file added at run time (as a screen adds a script's font when it first needs it) is drawn.
#include "AppFontSet.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <string>

using namespace pk;

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "app_font_set_tests";
    static char* argv[] = {name, nullptr};
    static const bool installed = AppFontSet::install();
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    EXPECT_TRUE(installed);
    return *instance;
}

// The files of a family in the given configuration.
std::vector<std::string> filesOf(FcConfig* config, const char* family) {
    std::vector<std::string> files;
    FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    if (FcFontSet* set = FcFontList(config, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
                files.emplace_back(reinterpret_cast<const char*>(file));
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return files;
}

TEST(AppFontSet, QtSeesTheApplicationsFamiliesOnly) {
    app();
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains("DejaVu Sans"));
    EXPECT_TRUE(families.contains("Material Icons"));
    // Installed (tools/install-deps), but not a family the application draws with.
    EXPECT_FALSE(families.contains("DSEG7 Classic"));

    EXPECT_EQ(QFontInfo(QFont()).family(), "DejaVu Sans");
    EXPECT_EQ(QFontInfo(QFont("Material Icons")).family(), "Material Icons");
    const QString mono = QFontInfo(QFont("monospace")).family();
    EXPECT_TRUE(mono == "Noto Sans Mono" || mono == "DejaVu Sans Mono") << mono.toStdString();

    const auto icons = filesOf(nullptr, "Material Icons");
    ASSERT_FALSE(icons.empty());
    for (const auto& file : icons) EXPECT_EQ(file.substr(file.size() - 4), ".ttf") << file;
}

TEST(AppFontSet, AFontFileAddedAtRunTimeIsDrawn) {
    app();
    // A family the set leaves out, found through the system's own configuration.
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    const auto files = filesOf(system, "DSEG7 Classic");
    FcConfigDestroy(system);
    ASSERT_FALSE(files.empty()) << "fonts-dseg is installed by tools/install-deps";
    ASSERT_FALSE(QFontDatabase::families().contains("DSEG7 Classic"));

    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(files.front()));
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("DSEG7 Classic"));
    EXPECT_EQ(QFontInfo(QFont("DSEG7 Classic")).family(), "DSEG7 Classic");
}

}  // namespace
