// The real application takes its screenshot tour under a German and an American region with the
// missing-translation report on: no text the tour shows may lack its German entry, and under
// English no symbolic key (such as "NoEmail") may lack its English text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Region {
    const char* locale;    // LANG
    const char* language;  // the report's file name
};

class TourTranslations : public ::testing::TestWithParam<Region> {};

TEST_P(TourTranslations, EveryLookedUpTextHasAnEntry) {
    const Region region = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString report = home.path() + "/missing";
    QDir().mkpath(report);
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("POCKETKIT_HOME", home.path() + "/home");
    env.insert("POCKETKIT_MISSING_STRINGS", report);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC"}) env.remove(var);
    env.insert("LANG", QString(region.locale) + ".UTF-8");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(qEnvironmentVariable("POCKETKIT_APP"), {"--screenshots", home.path() + "/shots"});
    ASSERT_TRUE(app.waitForStarted(10000));
    ASSERT_TRUE(app.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(app.readAll());
    ASSERT_EQ(app.exitCode(), 0) << output.toStdString();
    ASSERT_TRUE(output.contains("Opened ")) << "the tour opened no screen";

    // Every file of the report is listed, so a lookup under a language other than the region's
    // shows up as well.
    for (const QString& name : QDir(report).entryList({"*.tsv"}, QDir::Files)) {
        QFile file(report + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString lines = QString::fromUtf8(file.readAll());
        ADD_FAILURE() << "Texts without an entry (" << name.toStdString() << ": table, key, screen):\n"
                      << lines.toStdString();
    }
}

// Spanish, Italian and Korean cover the springboard and the currency screens (their
// screens.json): opening the currency tool from the springboard under each finds every text.
TEST(PartlyTranslatedLanguages, CoveredScreensFindEveryText) {
    for (const char* locale : {"es_ES", "it_IT", "ko_KR"}) {
        SCOPED_TRACE(locale);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString report = home.path() + "/missing";
        QDir().mkpath(report);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("POCKETKIT_HOME", home.path() + "/home");
        env.insert("POCKETKIT_MISSING_STRINGS", report);
        for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LC_NUMERIC"})
            env.remove(var);
        env.insert("LANG", QString(locale) + ".UTF-8");
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(qEnvironmentVariable("POCKETKIT_APP"), {"--open-tool", "0"});
        ASSERT_TRUE(app.waitForStarted(10000));
        ASSERT_TRUE(app.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(app.readAll());
        ASSERT_EQ(app.exitCode(), 0) << output.toStdString();
        ASSERT_TRUE(output.contains("open-tool 0 CurrencyMainViewController")) << output.toStdString();
        for (const QString& name : QDir(report).entryList({"*.tsv"}, QDir::Files)) {
            QFile file(report + "/" + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            ADD_FAILURE() << "Texts without an entry (" << name.toStdString() << "):\n"
                          << QString::fromUtf8(file.readAll()).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, TourTranslations,
                         ::testing::Values(Region{"de_DE", "de"}, Region{"en_US", "en"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
