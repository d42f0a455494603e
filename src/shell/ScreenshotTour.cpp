#include "ScreenshotTour.h"

#include "AccessibilityCheck.h"
#include "AppShell.h"
#include "app/PasscodeGuard.h"
#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "app/WebApps.h"
#include "app/ui/passcode/PasscodeScreen.h"
#include "app/ui/passcode/PasscodeTimingViewController.h"
#include "app/ui/passcode/PasscodeViewController.h"
#include "app/ui/passcode/PasswordViewController.h"
#include "app/ui/settings/ToolEditViewController.h"
#include "app/ui/webapps/WebToolAddViewController.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMetaObject>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <algorithm>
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

// A passcode is set (full form unless `simple`) and the Settings area is open.
void passcodeOn(AppShell& shell, bool simple = false) {
    auto& ctx = shell.context();
    ctx.settings.setBool(PasscodeKeys::UseSimple, simple);
    PasscodeLock(ctx.settings, ctx.host, ctx.build.passphrase)
        .storePasscode(simple ? "1234" : "open sesame", simple ? "" : "The cave's word");
    ctx.settings.setBool(PasscodeKeys::RequireApp, false);
    ctx.settings.setBool(PasscodeKeys::RequireSettings, true);
    ctx.settings.setBool(PasscodeKeys::RequireDaysUntil, true);
    ctx.settings.setInteger(PasscodeKeys::AfterMinutes, 5);
    PasscodeGuard::markUnlocked(PasscodeAreaCode::Settings);
}

// A passcode screen presented in `mode` (with `tag`), then `typed` on its pad.
std::function<void(AppShell&)> passcodeScreen(bool simple, int mode, const char* typed = "") {
    return [=](AppShell& shell) {
        passcodeOn(shell, simple);
        auto& ctx = shell.context();
        PasscodeLock lock(ctx.settings, ctx.host, ctx.build.passphrase);
        PasscodeRequest r;
        r.mode = mode;
        r.tag = mode == PasscodeMode::StartUp ? PasscodeTag::StartUp : PasscodeTag::Check;
        r.showCancelButton = mode != PasscodeMode::StartUp;
        r.delegate = &shell.main();
        if (!simple) r.hint = lock.storedHint();
        PasscodeCheck::present(ctx.host, !simple, std::move(r), false);
        if (auto* pad = dynamic_cast<PasscodeViewController*>(PasscodeScreen::newest())) pad->typeText(typed);
    };
}

// The web-app editor with a sample of suggestions.
void webAppEditor(AppShell& shell) {
    shell.context().settings.setBool(WebApps::InformationNoticedKey, true);
    WebToolAddViewController::prepareLibrary({
        {"Weather", "Forecasts for your city", "https://weather.example.com"},
        {"Maps", "Find places and routes", "https://maps.example.com"},
        {"Encyclopedia", "Read and search articles", "https://wiki.example.org"},
        {"News", "Headlines of the day", "https://news.example.com"},
        {"Translate", "Words and phrases", "https://translate.example.com"},
    });
}

// The editor when the list cannot be fetched: nothing listens on the rate server's port.
void webAppEditorOffline(AppShell& shell) {
    shell.context().settings.setBool(WebApps::InformationNoticedKey, true);
    shell.context().build.rateServer = "http://127.0.0.1:9";
}

std::function<void(AppShell&)> webApp(bool online) {
    return [online](AppShell&) { WebApps::prepareOpen({"Weather", "https://weather.example.com", online}); };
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
        {"settings-rename",
         {"SettingsViewController", "ToolBuilderViewController", "ToolEditViewController"},
         renaming},
        {"settings-default-app", {"SettingsViewController", "DefAppSelectViewController"}},
        {"settings-security", {"SettingsViewController", "PasscodeSettingViewController"}},
        {"settings-security-on",
         {"SettingsViewController", "PasscodeSettingViewController"},
         [](AppShell& shell) { passcodeOn(shell); }},
        {"settings-security-areas",
         {"SettingsViewController", "PasscodeSettingViewController", "PasscodeTimingViewController"},
         [](AppShell& shell) {
             passcodeOn(shell);
             PasscodeTimingViewController::prepareAreas();
         }},
        {"settings-security-grace",
         {"SettingsViewController", "PasscodeSettingViewController", "PasscodeTimingViewController"},
         [](AppShell& shell) {
             passcodeOn(shell);
             PasscodeTimingViewController::prepareGrace(
                 QString::fromStdString(Strings::tr("common", "Require Passcode")),
                 PasscodeKeys::AfterMinutes);
         }},
        // The simple screen: setting (the second entry did not match), the start-up check after a
        // wrong entry, and a check with the wrong-passcode bar.
        {"passcode-set",
         {},
         passcodeScreen(true, PasscodeMode::Set, "12341235"),
         800,
         "PasscodeViewController"},
        {"passcode-startup",
         {},
         passcodeScreen(true, PasscodeMode::StartUp, "0000"),
         800,
         "PasscodeViewController"},
        {"passcode-check",
         {},
         passcodeScreen(true, PasscodeMode::Check, "0000"),
         800,
         "PasscodeViewController"},
        // The full screen with a hint.
        {"password-check", {}, passcodeScreen(false, PasscodeMode::Check), 600, "PasswordViewController"},
        {"password-change", {}, passcodeScreen(false, PasscodeMode::Change), 600, "PasswordViewController"},
        {"settings-web-apps", {"SettingsViewController", "WebToolAddViewController"}, webAppEditor},
        {"settings-web-apps-offline",
         {"SettingsViewController", "WebToolAddViewController"},
         webAppEditorOffline,
         900},
        {"web-app", {"WebAppViewController"}, webApp(true)},
        {"web-app-offline", {"WebAppViewController"}, webApp(false)},
    };
    // The tools' own stops.
    for (const TourStop& stop : ScreenCatalog::tourStops()) {
        std::vector<QString> screens;
        for (const auto& screen : stop.screens) screens.push_back(QString::fromStdString(screen));
        auto setUp = stop.setUp;
        auto tearDown = stop.tearDown;
        auto arguments = stop.arguments;
        out.push_back({QString::fromStdString(stop.name), screens,
                       [setUp](AppShell& shell) {
                           if (setUp) setUp(shell.context());
                       },
                       stop.settleMs, QString::fromStdString(stop.expectedScreen),
                       [tearDown](AppShell& shell) {
                           if (tearDown) tearDown(shell.context());
                       },
                       [arguments](AppShell& shell, const std::string& screen) {
                           return arguments ? arguments(shell.context(), screen) : PlistDict{};
                       }});
    }
    // Every tool whose screen is part of the application, opened the way the springboard opens it.
    for (const auto& kind : ToolRegistry::kinds()) {
        if (kind.toolId > 21 || kind.toolId == ToolIds::WebApp || !ScreenCatalog::contains(kind.screenName))
            continue;
        const int id = kind.toolId;
        out.push_back({QStringLiteral("tool-") + QString::fromLatin1(kind.iconName),
                       {},
                       [id](AppShell& shell) {
                           theme("ST08")(shell);
                           shell.main().loadToolViewWithToolID(id, false);
                       },
                       700,
                       QString::fromLatin1(kind.screenName)});
    }
    return out;
}

ScreenshotTour::ScreenshotTour(AppShell& shell, QQuickWindow& window, QString dir, QObject* parent)
    : QObject(parent), shell_(shell), window_(window), dir_(std::move(dir)) {}

void ScreenshotTour::start() {
    if (!textsOnly_) QDir().mkpath(dir_);
    stops_ = stops();
    if (!prefix_.isEmpty())
        stops_.erase(std::remove_if(stops_.begin(), stops_.end(),
                                    [this](const Stop& stop) { return !stop.name.startsWith(prefix_); }),
                     stops_.end());
    originalTheme_ = ThemeChoice::fromSettings(shell_.context().settings);
    originalRegistry_ =
        ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings).readFile();
    for (const char* key : PasscodeLock::protectedKeys())
        if (auto v = shell_.context().settings.objectForKey(key)) originalPasscode_[key] = *v;
    originalRateServer_ = shell_.context().build.rateServer;
    // Let the first frame come up before the first stop.
    QTimer::singleShot(600, this, [this] { visit(0); });
}

void ScreenshotTour::reset() {
    QMetaObject::invokeMethod(&window_, "dismissPresented");
    // Presented passcode screens close, and each stop starts with the passcode off.
    while (shell_.host().presentedCount() > 0) shell_.host().dismissScreen(false);
    PasscodeCheck::finishAll();
    auto& settings = shell_.context().settings;
    for (const char* key : PasscodeLock::protectedKeys()) settings.removeObject(key);
    settings.synchronize();
    PasscodeGuard::lockAreas();
    shell_.context().build.rateServer = originalRateServer_;
    MainViewController& main = shell_.main();
    main.exitEditingMode();
    shell_.host().popToRootScreen(false);
    // Each stop starts from the user's own order of the tools (a drag saves its new order).
    if (originalRegistry_) {
        ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings)
            .writeFile(*originalRegistry_);
        main.loadToolsconf();
        main.buildSpringBoardView();
    }
}

void ScreenshotTour::visit(size_t index) {
    // A stop whose screens are not registered is a fault of the build: it fails the tour.
    while (index < stops_.size()) {
        bool available = true;
        for (const auto& screen : stops_[index].screens)
            available = available && ScreenCatalog::contains(screen.toStdString());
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
            ToolRegistry(shell_.context().dataPath("toolsconf.db"), shell_.context().settings)
                .writeFile(*originalRegistry_);
        originalTheme_.store(shell_.context().settings);
        for (const auto& [key, value] : originalPasscode_) shell_.context().settings.setObject(key, value);
        shell_.context().settings.synchronize();
        shell_.main().loadToolsconf();
        shell_.main().buildSpringBoardView();
        if (textsOnly_)
            std::fprintf(stderr, "Showed %d screens\n", shown_);
        else
            std::fprintf(stderr, "Saved %lld screenshots in %s\n", static_cast<long long>(saved_.size()),
                         qPrintable(dir_));
        QCoreApplication::exit(failed_ || (textsOnly_ ? shown_ == 0 : saved_.isEmpty()) ? 1 : 0);
        return;
    }
    reset();
    const Stop& stop = stops_[index];
    if (stop.setUp) stop.setUp(shell_);
    for (const auto& screen : stop.screens) {
        const std::string name = screen.toStdString();
        shell_.host().pushScreen(
            name, false, ScreenRequest{stop.arguments ? stop.arguments(shell_, name) : PlistDict{}, {}});
    }
    QTimer::singleShot(textsOnly_ ? stop.settleMs / 4 : stop.settleMs, this, [this, index] { shoot(index); });
}

void ScreenshotTour::shoot(size_t index) {
    const Stop& stop = stops_[index];
    QString expected = stop.expectedScreen;
    if (expected.isEmpty() && !stop.screens.empty()) expected = stop.screens.back();
    QVariant topName;
    QMetaObject::invokeMethod(&window_, "topScreenName", Q_RETURN_ARG(QVariant, topName));
    const QString top = topName.toString();
    if (top != expected) {
        std::fprintf(stderr, "Screenshot %s failed: expected the screen %s on top, found %s\n",
                     qPrintable(stop.name),
                     qPrintable(expected.isEmpty() ? QStringLiteral("(springboard)") : expected),
                     qPrintable(top.isEmpty() ? QStringLiteral("(springboard)") : top));
        failed_ = true;
    } else if (!expected.isEmpty()) {
        std::fprintf(stderr, "Opened %s\n", qPrintable(expected));
    }
    // The picture is drawn in either case: drawing creates the views' delegates, whose texts are
    // looked up then.
    const QImage shot = window_.grabWindow();
    if (checkAccessibility_)
        for (const QString& fault : AccessibilityCheck::faults(window_))
            std::fprintf(stderr, "Accessibility %s: %s\n", qPrintable(stop.name), qPrintable(fault));
    if (textsOnly_) {
        if (!shot.isNull()) ++shown_;
    } else {
        const QString path = dir_ + "/" + stop.name + ".png";
        if (shot.isNull() || !shot.save(path)) {
            std::fprintf(stderr, "Could not save %s\n", qPrintable(path));
            failed_ = true;
        } else {
            saved_ << path;
        }
    }
    if (stop.tearDown) stop.tearDown(shell_);
    visit(index + 1);
}

}  // namespace pk
