#include "FlashlightViewController.h"

#include "foundation/AppLifecycle.h"
#include "foundation/CommonUI.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"

#include <QUrl>

#include <cmath>
#include <optional>

namespace pk {

namespace {

constexpr const char* kRedKey = "keyFlashlightBackgroundColorRed";
constexpr const char* kGreenKey = "keyFlashlightBackgroundColorGreen";
constexpr const char* kBlueKey = "keyFlashlightBackgroundColorBlue";
constexpr const char* kAlphaKey = "keyFlashlightBackgroundColorAlpha";
constexpr const char* kImageKey = "keyFlashlightBackgroundImageName";
constexpr const char* kTurnLEDOnKey = "kTurnLEDOnInFlashlight";
constexpr const char* kAskLEDKey = "kAskLEDQuestion";

constexpr Color kBlack{0, 0, 0, 1};

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

double unit(double v) { return std::isfinite(v) ? std::fmin(1.0, std::fmax(0.0, v)) : 1.0; }

QString pictureUrl(const std::string& name) {
    return QUrl::fromLocalFile(QString::fromStdString(Resources::path("flashlight/" + name + ".png")))
        .toString();
}

}  // namespace

FlashlightViewController::FlashlightViewController(QObject* parent)
    : FlashlightViewController(AppContext::require("FlashlightViewController"), parent) {}

FlashlightViewController::FlashlightViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), request_(context.host.visibleScreenRequest()) {
    registerDefaults(ctx_);
    const SettingsStore& s = ctx_.settings;
    current_ = {unit(s.doubleForKey(kRedKey)), unit(s.doubleForKey(kGreenKey)),
                unit(s.doubleForKey(kBlueKey)), unit(s.doubleForKey(kAlphaKey))};
    picture_ = FlashlightEffects::pictureNumber(s.stringForKey(kImageKey).value_or(""));
    shown_ = current_;
    ledAvailable_ = ctx_.host.hasTorch();
    lifecycleListener_ = AppLifecycle::add(
        {[this] { applicationDidBecomeActive(); }, [this] { applicationWillResignActive(); }});
}

FlashlightViewController::~FlashlightViewController() {
    AppLifecycle::remove(lifecycleListener_);
    viewWillDisappear();
}

void FlashlightViewController::applicationWillResignActive() {
    if (!shown_screen_ || away_) return;
    away_ = true;
    torchWasOn_ = torchOn_;
    // The effect's next step would light the torch again: it waits for the return.
    effectHeld_ = strobeTimer_ != 0;
    if (strobeTimer_) ctx_.host.cancelTimer(strobeTimer_);
    strobeTimer_ = 0;
    if (torchOn_) {
        ctx_.host.setTorch(false);
        torchOn_ = false;
        emit torchChanged();
    }
}

void FlashlightViewController::applicationDidBecomeActive() {
    if (!away_) return;
    away_ = false;
    if (!shown_screen_) return;
    if (effectHeld_ && effect_ >= 0) {
        effectHeld_ = false;
        if (torchWasOn_ && effect_ != static_cast<int>(FlashlightEffect::SOS)) {
            // The flipping effects go on from the torch as it was.
            ctx_.host.setTorch(true);
            torchOn_ = true;
            emit torchChanged();
        }
        runStep();
        return;
    }
    effectHeld_ = false;
    if (torchWasOn_) setTorchOn();
}

void FlashlightViewController::registerDefaults(AppContext& context) {
    SettingsStore& s = context.settings;
    for (const char* key : {kRedKey, kGreenKey, kBlueKey, kAlphaKey}) s.registerDefault(key, 1.0);
    s.registerDefault(kTurnLEDOnKey, "NO");
    s.registerDefault(kAskLEDKey, "NO");
}

PlistDict FlashlightViewController::menuArguments(int submenu) { return {{"submenu", submenu}}; }
PlistDict FlashlightViewController::effectFrameArguments(int effect, int step) {
    return {{"effect", effect}, {"step", step}};
}

QString FlashlightViewController::text(const QString& key) const { return q(common(key.toStdString())); }

QString FlashlightViewController::pictureSource() const {
    if (!picture_ || effect_ >= 0 || torchOn_) return {};
    return pictureUrl(FlashlightEffects::pictureName(picture_));
}

int FlashlightViewController::brightnessStep() const {
    return static_cast<int>(std::lround(current_.a * FlashlightEffects::kBrightnessSteps));
}

QStringList FlashlightViewController::effectNames() const {
    QStringList out;
    for (int e = 0; e < FlashlightEffects::kEffectCount; ++e)
        out << q(common(FlashlightEffects::label(static_cast<FlashlightEffect>(e))));
    return out;
}

QStringList FlashlightViewController::thumbnailSources() const {
    QStringList out;
    for (int n = 1; n <= FlashlightEffects::kPictureCount; ++n)
        out << pictureUrl(FlashlightEffects::thumbnailName(n));
    return out;
}

// ---- opening and leaving -------------------------------------------------------------------

void FlashlightViewController::viewDidAppear() {
    if (shown_screen_) return;
    shown_screen_ = true;
    ctx_.host.setIdleTimerDisabled(true);
    const ScreenRequest request = std::exchange(request_, {});
    const int submenu = int(request.argument("submenu").toInteger(NoSubmenu));
    if (submenu != NoSubmenu) {
        setMenuVisible(true);
        showSubmenu(submenu);
    }
    const int effect = int(request.argument("effect").toInteger(-1));
    if (effect >= 0) {
        setEffect(effect);
        stopEffect();
        // Held on one frame.
        effect_ = effect;
        step_ = int(request.argument("step").toInteger()) % static_cast<int>(steps_.size());
        frozen_ = true;
        paint(steps_[static_cast<std::size_t>(step_)].color);
        emit effectChanged();
    }
    if (!ledAvailable_) return;
    SettingsStore& s = ctx_.settings;
    if (s.boolForKey(kTurnLEDOnKey)) {
        setTorchOn();
    } else if (!s.boolForKey(kAskLEDKey)) {
        s.setString(kAskLEDKey, "YES");
        s.synchronize();
        ctx_.host.showAlert(Alert{"",
                                  common("Turn LED on always? You can change it in the Settings."),
                                  {common("NO"), common("YES")}},
                            lifetime_.guard([this](int button) {
                                ctx_.settings.setString(kTurnLEDOnKey, button == 1 ? "YES" : "NO");
                                ctx_.settings.synchronize();
                                if (button == 1) setTorchOn();
                            }));
    }
}

void FlashlightViewController::viewWillDisappear() {
    if (!shown_screen_) return;
    shown_screen_ = false;
    stopEffect();
    if (menuIdleTimer_) ctx_.host.cancelTimer(menuIdleTimer_);
    menuIdleTimer_ = 0;
    if (torchOn_) setTorchOff();
    ctx_.host.setIdleTimerDisabled(false);
}

void FlashlightViewController::exitApp() {
    CommonUI::playKeyboardSound(ctx_);
    viewWillDisappear();
    ctx_.host.popToRootScreen(true);
}

// ---- painting ------------------------------------------------------------------------------

void FlashlightViewController::paint(const Color& c) {
    shown_ = c;
    emit screenChanged();
}

void FlashlightViewController::paintCurrent() { paint(torchOn_ ? kBlack : current_); }

// ---- torch ---------------------------------------------------------------------------------

void FlashlightViewController::setTorchOn() {
    if (!ledAvailable_) return;
    ledInitialized_ = true;
    ctx_.host.setTorch(true);
    torchOn_ = true;
    emit torchChanged();
    paint(kBlack);
}

void FlashlightViewController::setTorchOff() {
    if (!ledAvailable_) return;
    ctx_.host.setTorch(false);
    torchOn_ = false;
    emit torchChanged();
    paint(current_);
}

void FlashlightViewController::toggleTorch() {
    if (!ledAvailable_) return;
    CommonUI::playKeyboardSound(ctx_);
    menuUsed();
    if (torchOn_)
        setTorchOff();
    else
        setTorchOn();
}

// ---- effects -------------------------------------------------------------------------------

void FlashlightViewController::setEffect(int effect) {
    if (effect < 0 || effect >= FlashlightEffects::kEffectCount) return;
    stopEffect();
    menuUsed();
    effect_ = effect;
    steps_ = FlashlightEffects::steps(static_cast<FlashlightEffect>(effect), current_);
    step_ = 0;
    emit effectChanged();
    emit screenChanged();
    runStep();
}

void FlashlightViewController::runStep() {
    if (effect_ < 0 || steps_.empty()) return;
    const EffectStep& s = steps_[static_cast<std::size_t>(step_)];
    paint(s.color);
    if (ledInitialized_) {
        // The torch follows the light steps for SOS and flips at every step for the others; a
        // torch change repaints the screen as the torch does.
        const bool on = effect_ == static_cast<int>(FlashlightEffect::SOS) ? s.light : !torchOn_;
        if (on != torchOn_) {
            ctx_.host.setTorch(on);
            torchOn_ = on;
            emit torchChanged();
            paintCurrent();
        }
    }
    strobeTimer_ = ctx_.host.startTimer(FlashlightEffects::stepDuration(s.duration, speed_), false,
                                        lifetime_.guard([this] {
                                            strobeTimer_ = 0;
                                            runStep();
                                        }));
    step_ = (step_ + 1) % static_cast<int>(steps_.size());
}

void FlashlightViewController::stopEffect() {
    if (strobeTimer_) ctx_.host.cancelTimer(strobeTimer_);
    strobeTimer_ = 0;
    frozen_ = false;
    step_ = 0;
    if (effect_ < 0) return;
    effect_ = -1;
    emit effectChanged();
    paintCurrent();
}

void FlashlightViewController::speedChanged(qreal factor) {
    const double f =
        std::fmin(FlashlightEffects::kMaximumSpeed, std::fmax(FlashlightEffects::kMinimumSpeed, factor));
    menuUsed();
    if (f == speed_) return;
    speed_ = f;
    emit effectChanged();
}

// ---- touches and menu ----------------------------------------------------------------------

void FlashlightViewController::touchScreen() {
    stopEffect();
    setMenuVisible(!menuVisible_);
}

void FlashlightViewController::setMenuVisible(bool visible) {
    if (menuIdleTimer_) ctx_.host.cancelTimer(menuIdleTimer_);
    menuIdleTimer_ = 0;
    if (visible)
        menuIdleTimer_ = ctx_.host.startTimer(kMenuIdleTime, false, lifetime_.guard([this] {
            menuIdleTimer_ = 0;
            setMenuVisible(false);
        }));
    if (visible == menuVisible_) return;
    menuVisible_ = visible;
    if (!visible) submenu_ = NoSubmenu;
    emit menuChanged();
}

void FlashlightViewController::menuUsed() {
    if (menuVisible_) setMenuVisible(true);  // restarts the idle time
}

void FlashlightViewController::showSubmenu(int submenu) {
    CommonUI::playKeyboardSound(ctx_);
    menuUsed();
    submenu_ = submenu == submenu_ ? NoSubmenu : submenu;
    emit menuChanged();
}

void FlashlightViewController::storeColor() {
    SettingsStore& s = ctx_.settings;
    s.setDouble(kRedKey, current_.r);
    s.setDouble(kGreenKey, current_.g);
    s.setDouble(kBlueKey, current_.b);
    s.setDouble(kAlphaKey, current_.a);
    s.synchronize();
}

void FlashlightViewController::setAlphaWithTouches(qreal x, bool isFinal) {
    stopEffect();
    menuUsed();
    current_.a =
        FlashlightEffects::brightnessStep(x) / static_cast<double>(FlashlightEffects::kBrightnessSteps);
    paintCurrent();
    if (isFinal) storeColor();
}

void FlashlightViewController::setBackgroundColorWithRange(qreal x, bool isFinal) {
    stopEffect();
    menuUsed();
    current_ = FlashlightEffects::paletteColor(FlashlightEffects::paletteIndex(x));
    // A colour replaces the picture.
    if (picture_) {
        picture_ = 0;
        if (isFinal) ctx_.settings.removeObject(kImageKey);
    }
    paintCurrent();
    if (isFinal) storeColor();
}

void FlashlightViewController::changeImageTo(int number) {
    if (number < 1 || number > FlashlightEffects::kPictureCount) return;
    CommonUI::playKeyboardSound(ctx_);
    stopEffect();
    menuUsed();
    picture_ = number;
    ctx_.settings.setString(kImageKey, FlashlightEffects::pictureName(number));
    ctx_.settings.synchronize();
    emit screenChanged();
}

void FlashlightViewController::photoDelete() {
    CommonUI::playKeyboardSound(ctx_);
    menuUsed();
    if (!picture_) return;
    picture_ = 0;
    ctx_.settings.removeObject(kImageKey);
    ctx_.settings.synchronize();
    emit screenChanged();
}

}  // namespace pk
