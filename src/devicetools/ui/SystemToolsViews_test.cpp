// The battery, system info, mirror and picture viewer screens open offscreen in a navigation
// stack, as the application opens them, bind to their controllers without QML errors and draw.
// With PK_SNAPSHOT_DIR=<dir> the pictures are saved there.
#include "pk_devicetools_ui_register.h"

#include "PictureViewController.h"
#include "RulerTicks.h"
#include "devicetools/PhysicalRuler.h"
#include "foundation/AppContext.h"
#include "foundation/Resources.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(Pocketkit_DeviceToolsPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_NumPadPlugin)
Q_IMPORT_QML_PLUGIN(Pocketkit_CommonPlugin)

using namespace pk;

namespace {

using Window = test::StackWindow;

// The platform fake, decoding real picture files as the desktop does.
struct PictureHost : FakeHost {
    std::optional<Image> decodeImage(const Bytes& encoded) override {
        QImage img;
        if (!img.loadFromData(encoded.data(), int(encoded.size()))) return std::nullopt;
        img = img.convertToFormat(QImage::Format_RGBA8888);
        Image out{img.width(), img.height(), {}};
        for (int y = 0; y < img.height(); ++y)
            out.rgba.insert(out.rgba.end(), img.constScanLine(y), img.constScanLine(y) + img.width() * 4);
        return out;
    }
};

struct SystemToolsViews : ::testing::Test {
    test::TempHome home;
    PictureHost host;
    AppPaths paths{home.path()};
    BuildSettings build = BuildSettings::compiledDefaults();
    SettingsStore settings{(paths.ensureFolders(), paths.preferencesPath(build.applicationId))};
    AppContext ctx{host, settings, paths, build, {}};
    SystemToolsViews() {
        test::quickApp();
        host.battery = 0.57;
        host.batteryStateValue = BatteryState::Charging;
        host.machine = "iPhone2,1";
        host.memory = MemoryStatistics{300000, 262144, 180000, 120000, 4096};
        host.storage = StorageStatistics{256000000000ull, 98000000000ull};
        AppContext::setCurrent(&ctx);
        ScreenCatalog::clear();
        registerToolModule_pk_devicetools_ui();
    }
    ~SystemToolsViews() override { AppContext::setCurrent(nullptr); }

    QQuickItem* open(Window& w, const char* name) {
        const auto view = ScreenCatalog::viewFor(name);
        EXPECT_TRUE(view) << name;
        if (!view) return nullptr;
        QQuickItem* screen = w.push(*view);
        EXPECT_NE(screen, nullptr) << name;
        return screen;
    }
};

TEST_F(SystemToolsViews, BatterySystemInfoAndMirrorOpenAndDraw) {
    settings.setBool("kMirrorHelpDismissed", true);
    for (const char* name : {"BatteryViewControllerV2", "SysInfoViewController", "MirrorViewController"}) {
        SCOPED_TRACE(name);
        Window w;
        ASSERT_TRUE(w.root);
        QQuickItem* screen = open(w, name);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(test::waitForStill(w.window->contentItem()));
        if (std::string(name) == "SysInfoViewController") {
            // The memory pie is painted in a later frame: its middle turns from white to a slice.
            EXPECT_TRUE(test::waitFor(
                [&] { return w.window->grabWindow().pixelColor(72, 148) != QColor(Qt::white); }));
        }
        for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
        test::saveSnapshot(*w.window, name);
    }
    // Without a camera the mirror says so.
    Window w;
    QQuickItem* mirror = open(w, "MirrorViewController");
    QQuickItem* text = test::findItem(mirror, "noCameraText", true);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), "No camera found.");
}

// The battery's own figures show as rows above the table; a battery that measures nothing
// shows none of them.
TEST_F(SystemToolsViews, TheBatteryScreenShowsTheMeasuredFigures) {
    auto texts = [](QQuickItem* screen) {
        QStringList out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == "measuredRow" && item->isVisible()) {
                QStringList parts;
                for (QQuickItem* child : item->childItems()) parts << child->property("text").toString();
                out << parts.join(" ");
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(screen);
        return out;
    };
    {
        Window w;
        QQuickItem* screen = open(w, "BatteryViewControllerV2");
        ASSERT_NE(screen, nullptr);
        QQuickItem* measured = test::findItem(screen, "measured");
        ASSERT_NE(measured, nullptr);
        EXPECT_FALSE(measured->isVisible());
        EXPECT_TRUE(texts(screen).isEmpty());
    }
    host.batteryMeasured.minutesToFull = 95.4;
    host.batteryMeasured.watts = 18.44;
    host.batteryMeasured.health = 0.874;
    host.batteryMeasured.cycleCount = 312;
    Window w;
    QQuickItem* screen = open(w, "BatteryViewControllerV2");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(test::waitForStill(w.window->contentItem()));
    EXPECT_EQ(texts(screen),
              QStringList({"Time to full 1:35", "Charge rate 18.4 W", "Health 87%", "Cycles 312"}));
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
    test::saveSnapshot(*w.window, "BatteryViewControllerV2-measured");
}

TEST_F(SystemToolsViews, TheViewerShowsThePictureAndATapFadesTheBar) {
    QFile sample(QString::fromStdString(Resources::path("samples/sunset.png")));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray bytes = sample.readAll();
    const std::string path = ctx.dataPath("photo.png");
    QFile out(QString::fromStdString(path));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    PictureViewController::setPendingImagePath(path);

    Window w;
    QQuickItem* screen = open(w, "PictureViewController");
    ASSERT_NE(screen, nullptr);
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
    QQuickItem* picture = test::findItem(screen, "zoomedPicture");
    ASSERT_NE(picture, nullptr);
    // 640 × 960 in the 320 × 460 view: both portrait, so the larger scale fills the view.
    ASSERT_TRUE(test::waitFor([&] {
        host.advance(0.01);
        return picture->isVisible() && picture->width() > 0;
    }));
    EXPECT_DOUBLE_EQ(picture->width(), 320);
    EXPECT_DOUBLE_EQ(picture->height(), 480);
    test::saveSnapshot(*w.window, "PictureViewController");

    // A single tap waits for a possible second tap, then fades the bar out.
    QQuickItem* bar = test::findItem(screen, "navigationBar");
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(160, 300));
    EXPECT_TRUE(test::waitFor([&] { return host.pendingTimerCount() > 0; }));
    host.advance(0.35);
    EXPECT_TRUE(test::waitFor([&] { return !bar->isVisible(); }));
}

}  // namespace

// The distance between the first two whole-unit ticks of a ruler side, in window pixels.
static double wholeUnitSpacing(QQuickItem* side) {
    QQuickItem* ticks = nullptr;
    for (QQuickItem* child : side->childItems())
        if (auto* t = qobject_cast<RulerTicks*>(child)) ticks = t;
    if (!ticks) return 0;
    std::vector<double> ys;
    for (const QRectF& bar : static_cast<RulerTicks*>(ticks)->bars())
        if (bar.width() == RulerTicks::kLengths[0]) ys.push_back(ticks->mapToScene(bar.center()).y());
    std::sort(ys.begin(), ys.end());
    return ys.size() >= 2 ? ys[1] - ys[0] : 0;
}

TEST_F(SystemToolsViews, RulerDrawsTrueLengthsAndIsCalibratedWithACard) {
    Window w;
    QQuickItem* screen = open(w, "RulerViewController");
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(test::waitForStill(w.window->contentItem()));
    QScreen* qscreen = w.window->screen();
    const double dpi = qscreen->physicalDotsPerInch();
    QQuickItem* inches = test::findItem(screen, "inchScale");
    QQuickItem* centimetres = test::findItem(screen, "centimetreScale");
    ASSERT_TRUE(inches && centimetres);
    QQuickItem* panel = test::findItem(screen, "calibrationPanel");
    ASSERT_NE(panel, nullptr);
    if (PhysicalRuler::plausibleDpi(dpi * qscreen->devicePixelRatio())) {
        // An inch and a centimetre on the window are an inch and a centimetre at the screen's
        // density, within 1 %.
        EXPECT_NEAR(wholeUnitSpacing(inches) / dpi, 1.0, 0.01);
        EXPECT_NEAR(wholeUnitSpacing(centimetres) / dpi * 2.54, 1.0, 0.01);
        EXPECT_FALSE(panel->isVisible());
        // "Calibrate" opens the card.
        QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier,
                          test::centreOf(test::findItem(screen, "calibrateButton")));
        ASSERT_TRUE(test::waitFor([&] { return panel->isVisible(); }));
    } else {
        // No plausible size: the card is asked for before anything is measured.
        EXPECT_TRUE(panel->isVisible());
    }
    // The user drags the red line to the card's edge, 300 window pixels down, and taps "Done".
    QQuickItem* mark = test::findItem(screen, "calibrationMark");
    const QPoint start(40, int(mark->mapToScene(QPointF(0, 1)).y()));
    QTest::mousePress(w.window.get(), Qt::LeftButton, Qt::NoModifier, start);
    for (int y = start.y(); y != 300; y += (300 > y ? 1 : -1) * std::min(20, std::abs(300 - y)))
        QTest::mouseMove(w.window.get(), QPoint(40, y));
    QTest::mouseMove(w.window.get(), QPoint(40, 300));
    QTest::mouseRelease(w.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 300));
    EXPECT_NEAR(mark->mapToScene(QPointF(0, 1)).y(), 300, 1.0);
    QTest::mouseClick(w.window.get(), Qt::LeftButton, Qt::NoModifier,
                      test::centreOf(test::findItem(screen, "calibrationDone")));
    ASSERT_TRUE(test::waitFor([&] { return !panel->isVisible(); }));
    // The factor is stored under this screen's key, and the scale now has 85.60 mm in 300 pixels.
    const std::string key = PhysicalRuler::calibrationKey(qscreen->name().toStdString(),
                                                          qscreen->size().width(), qscreen->size().height());
    ASSERT_TRUE(settings.objectForKey(key));
    EXPECT_GT(settings.doubleForKey(key), 0);
    ASSERT_TRUE(test::waitForStill(w.window->contentItem()));
    EXPECT_NEAR(wholeUnitSpacing(inches), 300 / 85.6 * 25.4, 300 / 85.6 * 25.4 * 0.01);
    EXPECT_NEAR(wholeUnitSpacing(centimetres), 300 / 8.56, 300 / 8.56 * 0.01);
    // Opened again, the ruler keeps the calibration.
    Window again;
    QQuickItem* reopened = open(again, "RulerViewController");
    ASSERT_NE(reopened, nullptr);
    ASSERT_TRUE(test::waitForStill(again.window->contentItem()));
    EXPECT_FALSE(test::findItem(reopened, "calibrationPanel")->isVisible());
    EXPECT_NEAR(wholeUnitSpacing(test::findItem(reopened, "inchScale")), 300 / 85.6 * 25.4,
                300 / 85.6 * 25.4 * 0.01);
    for (const auto& warning : w.warnings) ADD_FAILURE() << warning.toString().toStdString();
}
