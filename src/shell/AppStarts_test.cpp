// The real application, off screen: `pocketkit --screenshots DIR` starts, takes the tour and
// exits; every picture is a readable image of the whole window, and the themes differ.
#include "foundation/ui/testing/QmlProblems.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

namespace {

double difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 1;
    long differing = 0;
    for (int row = 0; row < x.height(); row += 2)
        for (int col = 0; col < x.width(); col += 2) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            differing += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q)) >
                         60;
        }
    return double(differing) / ((x.width() / 2) * (x.height() / 2));
}

// Runs the application's tour in a fresh home with the arguments; returns what it printed,
// having checked that it ended well and printed no QML warning or error.
QString runTour(const QString& home, const QStringList& arguments) {
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("POCKETKIT_HOME", home + "/home");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(qEnvironmentVariable("POCKETKIT_APP"), arguments);
    EXPECT_TRUE(app.waitForStarted(10000));
    EXPECT_TRUE(app.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(app.readAll());
    std::fputs(qPrintable(output), stderr);
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_EQ(pk::test::qmlProblems(output).join("\n").toStdString(), "");
    return output;
}

// The tallest run of identical rows below the status and navigation bars (the top tenth of a
// tall picture), as a share of the picture's height: an empty band the layout left.
double emptyBand(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const qsizetype bytes = image.bytesPerLine();
    int longest = 0, run = 0;
    for (int row = image.height() / 10; row < image.height(); ++row) {
        run =
            run > 0 && std::memcmp(image.constScanLine(row), image.constScanLine(row - 1), size_t(bytes)) == 0
                ? run + 1
                : 1;
        longest = std::max(longest, run);
    }
    return double(longest) / image.height();
}

}  // namespace

// Every tool's screen in taller windows: 9:19.5 and 9:21, each picture of the whole window.
TEST(AppStartsOffscreen, ToolScreensInTallerWindows) {
    const struct {
        const char* size;
        QSize picture;
    } cases[] = {{"360x780", {720, 1560}}, {"360x840", {720, 1680}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const QString shots = home.path() + "/shots";
        const QString output =
            runTour(home.path(), {"--screenshots", shots, "--size", c.size, "--stops", "tool-"});
        const QStringList pictures = QDir(shots).entryList({"*.png"}, QDir::Files);
        EXPECT_GE(pictures.size(), 18);
        for (const QString& file : pictures) {
            EXPECT_TRUE(file.startsWith("tool-")) << file.toStdString();
            const QImage picture(shots + "/" + file);
            EXPECT_EQ(picture.size(), c.picture) << file.toStdString();
            // The screens use the height: no empty band taller than 15 % of the window. The
            // light and the mirror are one colour by design, the alarm shows its face under a
            // notice, and the lists (events, dashboard, wallet) end where their rows end. Price
            // Grab's chart is drawn at fixed rows and still keeps to the top.
            static const QStringList oneColourOrList = {
                "tool-flashlight.png", "tool-mirror.png",       "tool-alarm.png", "tool-daysuntil.png",
                "tool-dashboard.png",  "tool-securewallet.png", "tool-price.png"};
            EXPECT_LE(oneColourOrList.contains(file) ? 0.0 : emptyBand(picture), 0.15) << file.toStdString();
        }
        EXPECT_EQ(output.count("Opened "), pictures.size());
    }
}

TEST(AppStartsOffscreen, ScreenshotTour) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString shots = home.path() + "/shots";
    const QString output = runTour(home.path(), {"--screenshots", shots});

    // Every screen a tool module declares came up on top of the stack in the real application.
    const QStringList declared =
        qEnvironmentVariable("POCKETKIT_TOOL_SCREENS").split(',', Qt::SkipEmptyParts);
    EXPECT_FALSE(declared.isEmpty());
    for (const QString& screen : declared)
        EXPECT_TRUE(output.contains("Opened " + screen + "\n"))
            << screen.toStdString() << " was never opened";

    const QStringList expected = {"springboard",
                                  "springboard-ST01",
                                  "springboard-ST02",
                                  "springboard-ST03",
                                  "springboard-ST04",
                                  "springboard-ST05",
                                  "springboard-ST06",
                                  "springboard-ST07",
                                  "springboard-ST08",
                                  "springboard-editing",
                                  "springboard-delete",
                                  "information",
                                  "settings",
                                  "settings-appearance",
                                  "settings-customize-apps",
                                  "settings-rename",
                                  "settings-default-app"};
    for (const QString& name : expected)
        EXPECT_TRUE(QFile::exists(shots + "/" + name + ".png")) << name.toStdString();

    // Every picture is a readable image of the whole window (320 x 480 points at twice the size).
    const QStringList pictures = QDir(shots).entryList({"*.png"}, QDir::Files);
    EXPECT_GE(pictures.size(), expected.size());
    for (const QString& file : pictures) {
        QImage image(shots + "/" + file);
        ASSERT_FALSE(image.isNull()) << file.toStdString();
        EXPECT_EQ(image.size(), QSize(640, 960)) << file.toStdString();
    }

    // Each theme visibly differs from every other.
    std::vector<QImage> themes;
    for (int i = 1; i <= 8; ++i) themes.emplace_back(shots + QString("/springboard-ST0%1.png").arg(i));
    for (size_t i = 0; i < themes.size(); ++i)
        for (size_t j = i + 1; j < themes.size(); ++j)
            EXPECT_GT(difference(themes[i], themes[j]), 0.2) << "ST0" << i + 1 << " vs ST0" << j + 1;
    // Editing mode and the Settings screens look like themselves, not like the springboard.
    QImage board(shots + "/springboard-ST08.png");
    for (const char* other : {"springboard-editing", "settings", "settings-appearance"})
        EXPECT_GT(difference(board, QImage(shots + "/" + other + ".png")), 0.02) << other;
}
