// The real application runs with the missing-translation report on. Under a German and an
// American region it takes its screenshot tour: no text the tour shows may lack its German
// entry, and under English no symbolic key (such as "NoEmail") may lack its English text.
// Korean, Spanish, Italian and French are checked as far as their tables go: a complete language
// (no screens.json) on the whole tour, taken for its texts only; a partial one on the screens it
// covers; a language without tables is skipped.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// Runs the application in a fresh home under a region and returns its output; every line of
// the report (all languages, so a lookup under a language other than the region's shows up as
// well) is a failure.
QString runReporting(const char* locale, const QStringList& arguments, int timeoutMs) {
    QTemporaryDir home;
    EXPECT_TRUE(home.isValid());
    const QString report = home.path() + "/missing";
    QDir().mkpath(report);
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("POCKETKIT_HOME", home.path() + "/home");
    env.insert("POCKETKIT_MISSING_STRINGS", report);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC"}) env.remove(var);
    env.insert("LANG", QString(locale) + ".UTF-8");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    QStringList args = arguments;
    args.replaceInStrings("{home}", home.path());
    app.start(qEnvironmentVariable("POCKETKIT_APP"), args);
    EXPECT_TRUE(app.waitForStarted(10000));
    EXPECT_TRUE(app.waitForFinished(timeoutMs));
    const QString output = QString::fromLocal8Bit(app.readAll());
    EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
    for (const QString& name : QDir(report).entryList({"*.tsv"}, QDir::Files)) {
        QFile file(report + "/" + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        ADD_FAILURE() << "Texts without an entry (" << name.toStdString() << ": table, key, screen):\n"
                      << QString::fromUtf8(file.readAll()).toStdString();
    }
    return output;
}

class TourTranslations : public ::testing::TestWithParam<const char*> {};

TEST_P(TourTranslations, EveryLookedUpTextHasAnEntry) {
    const QString output = runReporting(GetParam(), {"--screenshots", "{home}/shots"}, 240000);
    EXPECT_TRUE(output.contains("Opened ")) << "the tour opened no screen";
}

INSTANTIATE_TEST_SUITE_P(Regions, TourTranslations, ::testing::Values("de_DE", "en_US"),
                         [](const auto& info) { return std::string(info.param); });

// A screen reader walks every stop's accessibility tree (`--check-accessibility`): each button,
// switch, field, row and icon has a name, in the region's language (the missing-translation
// report covers the names as well).
class TourAccessibility : public ::testing::TestWithParam<const char*> {};

// Views whose pressable areas (whole-screen gestures, drag handles, pictures, some rows) do not
// yet appear in the tree as controls; their buttons, switches, fields and rows that do appear
// must have names all the same. Take a view off the list once it is done.
const QStringList kViewsNotYetExposed = {
    "AlarmClockView.qml",
    "BlossomCalendarBackgroundView.qml",
    "BlossomCalendarView.qml",
    "BlossomEditView.qml",
    "CalibrationView.qml",
    "CurrencyAddView.qml",
    "CurrencySettingView.qml",
    "DashboardSettingsView.qml",
    "DaysUntilPhotoListView.qml",
    "DaysUntilPhotoPagesView.qml",
    "EventEditView.qml",
    "FlashlightView.qml",
    "HolidayCountryAddView.qml",
    "HolidayCountrySettingView.qml",
    "HolidayYearStrip.qml",
    "InclinometerView.qml",
    "MirrorView.qml",
    "PasscodeView.qml",
    "PriceCompareView.qml",
    "RulerView.qml",
    "SalePriceView.qml",
    "TouchableImageView.qml",
    "WalletItemsView.qml",
};

bool notYetExposed(const QString& line) {
    if (!line.contains("a pressable area that is not a named control")) return false;
    for (const QString& view : kViewsNotYetExposed)
        if (line.contains(" in " + view)) return true;
    return false;
}

TEST_P(TourAccessibility, EveryControlHasAName) {
    const QString output = runReporting(GetParam(), {"--text-tour", "--check-accessibility"}, 240000);
    EXPECT_TRUE(output.contains("Opened ")) << "the tour opened no screen";
    QStringList faults;
    int waiting = 0;
    for (const QString& line : output.split('\n')) {
        if (!line.startsWith("Accessibility ")) continue;
        if (notYetExposed(line))
            ++waiting;
        else
            faults << line;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
    std::printf("%d pressable areas in views not yet exposed to screen readers\n", waiting);
}

INSTANTIATE_TEST_SUITE_P(Regions, TourAccessibility, ::testing::Values("de_DE", "en_US"),
                         [](const auto& info) { return std::string(info.param); });

struct Language {
    const char* locale;
    const char* code;
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.locale; }

class MoreLanguages : public ::testing::TestWithParam<Language> {};

// The built string tables (POCKETKIT_STRINGS) decide how far a language is checked.
TEST_P(MoreLanguages, EveryLookedUpTextOfTheirScreensHasAnEntry) {
    const QString tables = qEnvironmentVariable("POCKETKIT_STRINGS") + "/" + GetParam().code;
    if (!QDir(tables).exists()) GTEST_SKIP() << "no tables for " << GetParam().code << " yet";
    if (QFile::exists(tables + "/screens.json")) {
        // Today's partial languages cover the springboard and the currency screens.
        const QString output = runReporting(GetParam().locale, {"--open-tool", "0"}, 60000);
        EXPECT_TRUE(output.contains("open-tool 0 CurrencyMainViewController")) << output.toStdString();
        return;
    }
    const QString output = runReporting(GetParam().locale, {"--text-tour"}, 240000);
    EXPECT_TRUE(output.contains("Opened ")) << "the tour opened no screen";
}

INSTANTIATE_TEST_SUITE_P(Regions, MoreLanguages,
                         ::testing::Values(Language{"ko_KR", "ko"}, Language{"es_ES", "es"},
                                           Language{"it_IT", "it"}, Language{"fr_FR", "fr"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
