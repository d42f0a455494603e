// The theme pictures: every picture the theme rules name can be drawn, names outside the rules
// give nothing, and the themes look different from one another.
#include "ResourceImageProvider.h"
#include "ThemeImageProvider.h"
#include "ThemePictures.h"

#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "foundation/Resources.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

using namespace pk;

namespace {

QGuiApplication& app() {
    static int argc = 1;
    static char name[] = "shell_picture_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    return *instance;
}

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Share of pixels that differ noticeably between two pictures of the same size.
double difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
    if (x.size() != y.size()) return 1;
    long differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            const int d = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                          std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
            differing += d > 60;
        }
    return double(differing) / (x.width() * x.height());
}

}  // namespace

TEST(ThemePictures, EveryNamedPictureCanBeDrawn) {
    app();
    int drawn = 0;
    for (const auto& style : SpringboardTheme::springboardStyles())
        for (const auto& kind : ToolRegistry::kinds()) {
            const QString path = qs(SpringboardTheme::toolIconPath(style, kind.iconName));
            const QImage image = ThemePictures::draw(path);
            ASSERT_FALSE(image.isNull()) << path.toStdString();
            EXPECT_EQ(image.size(), ThemePictures::naturalSize(ThemePictures::parse(path)) * 2);
            ++drawn;
        }
    for (const auto& sb : SpringboardTheme::springboardStyles())
        for (const auto& bg : SpringboardTheme::backgroundStyles()) {
            const ThemeChoice choice{sb, bg, SpringboardTheme::buttonStyleForBackground(bg)};
            EXPECT_FALSE(ThemePictures::draw(qs(SpringboardTheme::backgroundPath(choice))).isNull())
                << sb << " " << bg;
            if (SpringboardTheme::showsLogo(choice)) {
                EXPECT_FALSE(ThemePictures::draw(qs(SpringboardTheme::logoPath(choice))).isNull())
                    << sb << " " << bg;
            }
        }
    for (const auto& button : SpringboardTheme::buttonStyles()) {
        EXPECT_FALSE(ThemePictures::draw(qs(SpringboardTheme::buttonPath(button, false))).isNull()) << button;
        EXPECT_FALSE(ThemePictures::draw(qs(SpringboardTheme::buttonPath(button, true))).isNull()) << button;
        EXPECT_FALSE(ThemePictures::draw(qs(SpringboardTheme::appsButtonPath(button))).isNull()) << button;
    }
    EXPECT_EQ(drawn, 8 * 33);
    // At the size asked for.
    EXPECT_EQ(ThemePictures::draw("Images/STheme08/bt_ST08_loan.png", QSize(30, 30)).size(), QSize(30, 30));
}

TEST(ThemePictures, NamesOutsideTheRulesGiveNothing) {
    app();
    for (const char* path :
         {"Images/STheme01/bt_ST02_loan.png",                                     // another style's folder
          "Images/STheme08/bt_ST08_nosuchicon.png", "Images/Theme/bg_stone.png",  // stone: buttons only
          "Images/Theme/bt_apps_ST06.png", "bt_ST03_loan", "Images/STheme09/bt_ST09_loan.png",
          "Images/Theme/bt_ST08.png", "", "Images/Theme/icon_delete.png"})
        EXPECT_TRUE(ThemePictures::draw(path).isNull()) << path;
}

TEST(ThemePictures, ThemesLookDifferent) {
    app();
    for (const char* icon : {"loan", "currency", "alarm"}) {
        std::vector<QImage> looks;
        for (const auto& style : SpringboardTheme::springboardStyles())
            looks.push_back(
                ThemePictures::draw(qs(SpringboardTheme::toolIconPath(style, icon)), QSize(128, 128)));
        for (size_t i = 0; i < looks.size(); ++i)
            for (size_t j = i + 1; j < looks.size(); ++j)
                EXPECT_GT(difference(looks[i], looks[j]), 0.1)
                    << icon << " ST0" << i + 1 << " vs ST0" << j + 1;
    }
    // Within a theme, the tools are told apart.
    EXPECT_GT(difference(ThemePictures::draw("Images/STheme08/bt_ST08_loan.png"),
                         ThemePictures::draw("Images/STheme08/bt_ST08_alarm.png")),
              0.1);
    std::vector<QImage> backgrounds;
    for (const auto& bg : SpringboardTheme::backgroundStyles())
        backgrounds.push_back(
            ThemePictures::draw(qs(SpringboardTheme::backgroundPath({"ST01", bg, ""})), QSize(80, 115)));
    for (size_t i = 0; i < backgrounds.size(); ++i)
        for (size_t j = i + 1; j < backgrounds.size(); ++j)
            EXPECT_GT(difference(backgrounds[i], backgrounds[j]), 0.1)
                << SpringboardTheme::backgroundStyles()[i] << " vs "
                << SpringboardTheme::backgroundStyles()[j];
}

// Drawn pictures are kept per build: a later start reads the same pixels back, a damaged file is
// drawn again, and folders left by other builds go.
TEST(ThemePictures, ProviderKeepsDrawnPicturesPerBuild) {
    app();
    QTemporaryDir caches;
    QDir(caches.path()).mkpath("theme-pictures-oldbuild");
    const QString id = "Images/STheme08/bt_ST08_loan.png";
    const QSize pixels(96, 96);
    QSize size;
    const QImage drawn = ThemeImageProvider(caches.path()).requestImage(id, &size, pixels);
    ASSERT_EQ(size, pixels);
    const QStringList folders = QDir(caches.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1);
    EXPECT_TRUE(folders.first().startsWith("theme-pictures-")) << folders.first().toStdString();
    EXPECT_NE(folders.first(), "theme-pictures-oldbuild");
    const QDir folder(QDir(caches.path()).filePath(folders.first()));
    const QStringList files = folder.entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);

    const QImage again = ThemeImageProvider(caches.path()).requestImage(id, &size, pixels);
    EXPECT_EQ(difference(again, drawn), 0);

    QFile damaged(folder.filePath(files.first()));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a picture");
    damaged.close();
    EXPECT_EQ(difference(ThemeImageProvider(caches.path()).requestImage(id, &size, pixels), drawn), 0);
    EXPECT_GT(QFileInfo(folder.filePath(files.first())).size(), 100);

    // An opaque picture (a background) is kept without alpha and reads back the same.
    const QString background = "Images/STheme08/bg_ST08.png";
    const QImage painted = ThemeImageProvider(caches.path()).requestImage(background, &size, {64, 92});
    const QImage kept = ThemeImageProvider(caches.path()).requestImage(background, &size, {64, 92});
    EXPECT_EQ(kept.format(), QImage::Format_RGB32);
    EXPECT_EQ(difference(kept, painted), 0);
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2);

    // A name the rules do not know gives nothing and leaves no file.
    EXPECT_TRUE(ThemeImageProvider(caches.path()).requestImage("../../escape.png", &size, pixels).isNull());
    EXPECT_EQ(folder.entryList(QDir::Files).size(), 2);
}

TEST(ResourcePictures, ServesResourcePngsAtTheAskedSizeAndNothingElse) {
    app();
    ResourceImageProvider provider;
    const QString flag = "flags/world.png";
    const QImage file(qs(Resources::path(flag.toStdString())));
    ASSERT_FALSE(file.isNull());
    QSize size;
    EXPECT_EQ(difference(provider.requestImage(flag, &size, {}), file), 0);
    EXPECT_EQ(size, file.size());
    // The size an Image's sourceSize asks for, decoded as a file URL would be.
    QImageReader reader(qs(Resources::path(flag.toStdString())));
    reader.setScaledSize({45, 30});
    const QImage scaled = provider.requestImage(flag, &size, {45, 30});
    EXPECT_EQ(scaled.size(), QSize(45, 30));
    EXPECT_EQ(difference(scaled, reader.read()), 0);
    EXPECT_EQ(size, file.size());
    EXPECT_EQ(provider.requestImage(flag, &size, {file.width() / 2, 0}).height(),
              qRound(file.height() / 2.0));
    // Every picture of the resources at its own size (decoded here) and at other sizes (by Qt's
    // reader), exactly as Qt's reader gives it, format included.
    const QString root = qs(Resources::path(""));
    QStringList pictures;
    for (QDirIterator it(root, {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pictures << QDir(root).relativeFilePath(it.next());
    EXPECT_GT(pictures.size(), 200);
    int compared = 0;
    for (const QString& picture : pictures) {
        const QString path = root + "/" + picture;
        for (const QSize asked : {QSize(), QSize(60, 40), QSize(30, 20), QSize(17, 0)}) {
            QImageReader reader(path, "png");
            QSize scaledTo = asked;
            if (asked.height() == 0 && asked.width() > 0) {
                const QSize own = QImageReader(path, "png").size();
                scaledTo.setHeight(qMax(1, qRound(double(own.height()) * asked.width() / own.width())));
            }
            if (scaledTo.isValid()) reader.setScaledSize(scaledTo);
            const QImage expected = reader.read();
            const QImage served = provider.requestImage(picture, &size, asked);
            ASSERT_FALSE(expected.isNull()) << picture.toStdString();
            EXPECT_EQ(served.format(), expected.format()) << picture.toStdString();
            EXPECT_TRUE(served == expected)
                << picture.toStdString() << " at " << asked.width() << "x" << asked.height();
            ++compared;
        }
    }
    EXPECT_EQ(compared, pictures.size() * 4);

    for (const QString bad : {"../resources/flags/world.png", "flags/../../etc/passwd.png", "/etc/hosts.png",
                              "strings/en.plist", "flags/nowhere.png", ""})
        EXPECT_TRUE(provider.requestImage(bad, &size, {}).isNull()) << bad.toStdString();
}

// Pictures scaled by Qt's reader are kept in the cache folder and served from there the same, also
// after a damaged copy (which is read again and replaced).
TEST(ResourcePictures, ScaledPicturesComeBackFromTheCacheTheSame) {
    app();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cache = dir.path() + "/resource-pictures";
    const QStringList pictures = {"flags/world.png", "flags/kr.png", "flags/bg_flag_glossy.png"};
    for (const QString& picture : pictures) {
        QImageReader reader(qs(Resources::path(picture.toStdString())), "png");
        reader.setScaledSize({30, 20});
        const QImage expected = reader.read();
        ASSERT_FALSE(expected.isNull()) << picture.toStdString();
        QSize size;
        EXPECT_TRUE(ResourceImageProvider(cache).requestImage(picture, &size, {30, 20}) == expected);
        const QImage again = ResourceImageProvider(cache).requestImage(picture, &size, {30, 20});
        EXPECT_TRUE(again == expected) << picture.toStdString();
        EXPECT_EQ(again.format(), expected.format());
        EXPECT_EQ(size, QSize(60, 40));
    }
    const QStringList files = QDir(cache).entryList(QDir::Files);
    ASSERT_EQ(files.size(), pictures.size());
    for (const QByteArray damage : {QByteArray("PKRP"), QByteArray(16 + 30 * 20 * 4, 'x'), QByteArray()}) {
        for (const QString& name : files) {
            QFile f(cache + "/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(damage);
        }
        for (const QString& picture : pictures) {
            QImageReader reader(qs(Resources::path(picture.toStdString())), "png");
            reader.setScaledSize({30, 20});
            EXPECT_TRUE(ResourceImageProvider(cache).requestImage(picture, nullptr, {30, 20}) ==
                        reader.read());
        }
    }
    // Asked for at another size, a picture gets a copy of its own.
    ResourceImageProvider(cache).requestImage("flags/world.png", nullptr, {45, 30});
    EXPECT_EQ(QDir(cache).entryList(QDir::Files).size(), pictures.size() + 1);
}
