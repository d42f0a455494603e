#include "ScreenshotTour.h"

#include "AppShell.h"
#include "foundation/ScreenCatalog.h"
#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "app/ui/settings/ToolEditViewController.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <cstdio>

namespace pk {

namespace {

std::function<void(AppShell&)> theme(const char* style) {
    return [style](AppShell& shell) {
        auto& settings = shell.context().settings;
        SpringboardTheme::chooseTheme(ThemeChoice::fromSettings(settings), style).store(settings);
        shell.main().buildSpringBoardView();
    };
}

// A theme, then another page of its springboard.
std::function<void(AppShell&)> page(std::function<void(AppShell&)> setTheme, int index) {
    return [setTheme, index](AppShell& shell) {
        setTheme(shell);
        shell.main().pageControlValueChanged(index);
    };
}

// Editing mode with the first icon picked up and dragged over the sixth place.
void editing(AppShell& shell) {
    theme("ST08")(shell);
    MainViewController& main = shell.main();
    const int held = main.buttonIdAt(0);
    main.enterEditingMode(held);
    const LayoutRect place = main.layout().iconFrame(5);
    main.touchMoved(held, place.centerX() + 6, place.centerY() + 4);
}

// The delete badge's question.
void deleting(AppShell& shell) {
    theme("ST08")(shell);
    MainViewController& main = shell.main();
    main.enterEditingMode(main.buttonIdAt(2));
    main.releaseButton();
    main.deleteTool(main.buttonIdAt(2));
}

// Rename, opened on the second tool of the list.
void renaming(AppShell& shell) {
    ToolRegistry registry(shell.context().dataPath("toolsconf.db"), shell.context().settings);
    ToolEditViewController::prepare(registry.readFile().value_or(std::vector<ToolEntry>{}), 1);
}

}  // namespace

std::vector<ScreenshotTour::Stop> ScreenshotTour::stops() {
    std::vector<Stop> out = {
        {"springboard", {}},
        {"springboard-ST01", {}, theme("ST01")},
        {"springboard-ST02", {}, theme("ST02")},
        {"springboard-ST03", {}, theme("ST03")},
        {"springboard-ST04", {}, theme("ST04")},
        {"springboard-ST05", {}, theme("ST05")},
        {"springboard-ST06", {}, theme("ST06")},
        {"springboard-ST07", {}, theme("ST07")},
        {"springboard-ST08", {}, theme("ST08")},
        {"springboard-ST08-page2", {}, page(theme("ST08"), 1), 800},
        {"springboard-ST03-page3", {}, page(theme("ST03"), 2), 800},
        {"springboard-editing", {}, editing, 650},
        {"springboard-delete", {}, deleting},
        {"information", {"InfoViewController"}},
        {"settings", {"SettingsViewController"}},
        {"settings-appearance", {"SettingsViewController", "ThemeSettingsViewController"}},
        {"settings-customize-apps", {"SettingsViewController", "ToolBuilderViewController"}},
        {"settings-rename", {"SettingsViewController", "ToolBuilderViewController", "ToolEditViewController"}, renaming},
        {"settings-default-app", {"SettingsViewController", "DefAppSelectViewController"}},
    };
    // The tools' own stops.
    for (const TourStop& stop : ScreenCatalog::tourStops()) {
        std::vector<QString> screens;
        for (const auto& screen : stop.screens) screens.push_back(QString::fromStdString(screen));
        auto setUp = stop.setUp;
        out.push_back({QString::fromStdString(stop.name), screens,
                       [setUp](AppShell& shell) {
                           if (setUp) setUp(shell.context());
                       },
                       stop.settleMs});
    }
    // Every tool whose screen is part of the application, opened the way the springboard opens it.
    for (const auto& kind : ToolRegistry::kinds()) {
        if (kind.toolId > 21 || kind.toolId == ToolIds::WebApp || !ScreenCatalog::contains(kind.screenName)) continue;
        const int id = kind.toolId;
        out.push_back({QStringLiteral("tool-") + QString::fromLatin1(kind.iconName), {},
                       [id](AppShell& shell) {
                           theme("ST08")(shell);
                           shell.main().loadToolViewWithToolID(id, false);
                       },
                       700, QString::fromLatin1(kind.screenName)});
    }
    return out;
}

ScreenshotTour::ScreenshotTour(AppShell& shell, QQuickWindow& window, QString dir, QObject* parent)
    : QObject(parent), shell_(shell), window_(window), dir_(std::move(dir)) {}

void ScreenshotTour::start() {
    QDir().mkpath(dir_);
    stops_ = stops();
    originalTheme_ = ThemeChoice::fromSettings(shell_.context().settings);
    originalRegistry_ = ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings).readFile();
    // Let the first frame come up before the first stop.
    QTimer::singleShot(600, this, [this] { visit(0); });
}

void ScreenshotTour::reset() {
    QMetaObject::invokeMethod(&window_, "dismissPresented");
    MainViewController& main = shell_.main();
    main.exitEditingMode();
    shell_.host().popToRootScreen(false);
    // Each stop starts from the user's own order of the tools (a drag saves its new order).
    if (originalRegistry_) {
        ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings).writeFile(*originalRegistry_);
        main.loadToolsconf();
        main.buildSpringBoardView();
    }
}

void ScreenshotTour::visit(size_t index) {
    // A stop whose screens are not registered is a fault of the build: it fails the tour.
    while (index < stops_.size()) {
        bool available = true;
        for (const auto& screen : stops_[index].screens) available = available && ScreenCatalog::contains(screen.toStdString());
        if (available) break;
        std::fprintf(stderr, "Screenshot %s failed: a screen of the stop is not registered\n",
                     qPrintable(stops_[index].name));
        failed_ = true;
        ++index;
    }
    if (index >= stops_.size()) {
        reset();
        // Put back the order of the tools and the theme.
        if (originalRegistry_)
            ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings).writeFile(*originalRegistry_);
        originalTheme_.store(shell_.context().settings);
        shell_.main().loadToolsconf();
        shell_.main().buildSpringBoardView();
        std::fprintf(stderr, "Saved %lld screenshots in %s\n", static_cast<long long>(saved_.size()), qPrintable(dir_));
        QCoreApplication::exit(failed_ || saved_.isEmpty() ? 1 : 0);
        return;
    }
    reset();
    const Stop& stop = stops_[index];
    if (stop.setUp) stop.setUp(shell_);
    for (const auto& screen : stop.screens) shell_.host().pushScreen(screen.toStdString(), false);
    QTimer::singleShot(stop.settleMs, this, [this, index] { shoot(index); });
}

void ScreenshotTour::shoot(size_t index) {
    const Stop& stop = stops_[index];
    QString expected = stop.expectedScreen;
    if (expected.isEmpty() && !stop.screens.empty()) expected = stop.screens.back();
    QVariant topName;
    QMetaObject::invokeMethod(&window_, "topScreenName", Q_RETURN_ARG(QVariant, topName));
    const QString top = topName.toString();
    if (top != expected) {
        std::fprintf(stderr, "Screenshot %s failed: expected the screen %s on top, found %s\n", qPrintable(stop.name),
                     qPrintable(expected.isEmpty() ? QStringLiteral("(springboard)") : expected),
                     qPrintable(top.isEmpty() ? QStringLiteral("(springboard)") : top));
        failed_ = true;
    } else if (!expected.isEmpty()) {
        std::fprintf(stderr, "Opened %s\n", qPrintable(expected));
    }
    const QString path = dir_ + "/" + stop.name + ".png";
    const QImage shot = window_.grabWindow();
    if (shot.isNull() || !shot.save(path)) {
        std::fprintf(stderr, "Could not save %s\n", qPrintable(path));
        failed_ = true;
    } else {
        saved_ << path;
    }
    visit(index + 1);
}

}  // namespace pk
