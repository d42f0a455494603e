#include "RandomViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/CommonUI.h"
#include "foundation/Resources.h"
#include "foundation/Strings.h"

namespace pk {

namespace {

constexpr const char* kSmallKey = "kDefaultRandomNumberSmallNumber";
constexpr const char* kLargeKey = "kDefaultRandomNumberLargeNumber";
constexpr const char* kLastKey = "kDefaultRandomNumberLastNumber";

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }

std::uint64_t systemSeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

}  // namespace

RandomViewController::RandomViewController(QObject* parent)
    : RandomViewController(AppContext::require("RandomViewController"), std::nullopt, parent) {}

RandomViewController::RandomViewController(AppContext& context, std::optional<std::uint64_t> seed,
                                           QObject* parent)
    : QObject(parent), ctx_(context), numPad_(new ANumPadViewController(context, this)),
      engine_(seed ? *seed : systemSeed()) {
    registerDefaults(ctx_);
    const NumberFormatter f = CommonUI::newDecimalFormatter(0, 0);
    grouping_ = f.groupingSeparator();
    decimal_ = f.decimalSeparator();
    small_ = q(ctx_.settings.stringForKey(kSmallKey).value_or("1"));
    large_ = q(ctx_.settings.stringForKey(kLargeKey).value_or("100"));
    result_ = q(ctx_.settings.stringForKey(kLastKey).value_or("100"));
    numPad_->setMaximumFractionDigits(0);
    installPadDelegate();
}

RandomViewController::~RandomViewController() {
    viewWillDisappear();
    numPad_->setDelegate({});
}

void RandomViewController::registerDefaults(AppContext& context) {
    SettingsStore& s = context.settings;
    s.registerDefault(kSmallKey, "1");
    s.registerDefault(kLargeKey, "100");
    s.registerDefault(kLastKey, "100");
}

QString RandomViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, ToolRegistry::defaultName(kToolID).value_or("")));
}

QString RandomViewController::text(const QString& key) const { return q(common(key.toStdString())); }

// ---- screen life cycle ---------------------------------------------------------------------

void RandomViewController::viewDidAppear() {
    if (shown_) return;
    shown_ = true;
    startTimer();
    if (ctx_.host.accelerometerAvailable())
        ctx_.host.startAccelerometerUpdates(
            RandomShakeFilter::kSampleInterval,
            lifetime_.guard([this](const AccelerationSample& s) { accelerometerDidAccelerate(s); }));
}

void RandomViewController::viewWillDisappear() {
    if (!shown_) return;
    shown_ = false;
    stopTimer();
    ctx_.host.stopAccelerometerUpdates();
    if (timer_) finish();  // the number shown last is the result
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void RandomViewController::appsAction() {
    CommonUI::playKeyboardSound(ctx_);
    viewWillDisappear();
    ctx_.host.popToRootScreen(true);
}

void RandomViewController::accelerometerDidAccelerate(const AccelerationSample& s) {
    if (shake_.handle(s, ctx_.host.now()) && !timer_) buttonGenerate();
}

// ---- drawing -------------------------------------------------------------------------------

std::optional<std::int64_t> RandomViewController::bound(const QString& text) const {
    return RandomNumber::parseBound(text.toStdString(), grouping_, decimal_);
}

QString RandomViewController::formatted(std::int64_t v) const {
    // Grouped by thousands with the region's separator; done on the integer itself because a
    // double cannot hold every 64-bit number.
    const std::string digits = std::to_string(v);
    const std::size_t start = digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    const std::size_t n = digits.size() - start;
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += grouping_;
        out += digits[start + i];
    }
    return q(out);
}

void RandomViewController::buttonGenerate() {
    if (timer_) return;  // one animation at a time
    if (!bound(small_) || !bound(large_)) {
        ctx_.host.showAlert(
            Alert{common("Info"),
                  common("Please enter whole numbers between -9223372036854775808 and 9223372036854775807."),
                  {common("OK")}});
        return;
    }
    if (numPad_->isVisible()) numPad_->hideNumPad();
    if (ctx_.settings.boolForKey("kDefaultSoundEffectOn"))
        ctx_.host.playSoundEffect(Resources::path("sounds/erase.wav"));
    numGen_ = 0;
    numRepeat_ = static_cast<int>(engine_() % 3) + 8;
    timer_ = ctx_.host.startTimer(kTickInterval, true, lifetime_.guard([this] { setRandomNumber(); }));
    emit generatingChanged();
}

void RandomViewController::setRandomNumber() {
    if (++numGen_ > numRepeat_) {
        finish();
        return;
    }
    auto lowest = bound(small_), highest = bound(large_);
    if (!lowest || !highest) {  // changed under the animation: stop where it is
        finish();
        return;
    }
    if (*highest < *lowest) {
        std::swap(*lowest, *highest);
        small_ = formatted(*lowest);
        large_ = formatted(*highest);
        moveIndicatorToControl(Lowest);
    }
    result_ = QString::number(static_cast<qlonglong>(RandomNumber::draw(engine_, *lowest, *highest)));
    emit numbersChanged();
}

void RandomViewController::finish() {
    if (timer_) ctx_.host.cancelTimer(timer_);
    timer_ = 0;
    SettingsStore& s = ctx_.settings;
    s.setString(kSmallKey, small_.toStdString());
    s.setString(kLargeKey, large_.toStdString());
    s.setString(kLastKey, result_.toStdString());
    s.synchronize();
    emit generatingChanged();
}

// ---- inputs and the pad --------------------------------------------------------------------

void RandomViewController::setInputText(int input, const QString& text) {
    QString& slot = input == Lowest ? small_ : large_;
    if (slot == text) return;
    slot = text;
    emit numbersChanged();
}

void RandomViewController::moveIndicatorToControl(int input) {
    if (input != currentInput_) {
        currentInput_ = input;
        emit currentInputChanged();
    }
    if (!indicatorVisible_) {
        indicatorVisible_ = true;
        emit indicatorVisibleChanged();
    }
}

void RandomViewController::selectInput(int input) {
    if (timer_ || (input != Lowest && input != Highest)) return;
    moveIndicatorToControl(input);
    numPad_->setTextfield(
        NumPadTarget{[this, input](const std::string& text) { setInputText(input, q(text)); }, 0, 0});
    numPad_->setText(QStringLiteral("0"));
    numPad_->showNumPad();
}

void RandomViewController::installPadDelegate() {
    ANumPadViewControllerDelegate d;
    d.valueChanged = [this] { valueChanged(); };
    d.commitAllClear = [this] { commitAllClear(); };
    d.commitClose = [this] {
        // An expression that never evaluated leaves the input at zero.
        if (numPad_->state() == 1) setInputText(currentInput_, formatted(0));
        ctx_.settings.setString(currentInput_ == Lowest ? kSmallKey : kLargeKey,
                                (currentInput_ == Lowest ? small_ : large_).toStdString());
        ctx_.settings.synchronize();
    };
    numPad_->setDelegate(d);
}

void RandomViewController::valueChanged() {
    if (!indicatorVisible_) {
        indicatorVisible_ = true;
        emit indicatorVisibleChanged();
    }
}

void RandomViewController::commitAllClear() {
    setInputText(Lowest, formatted(0));
    setInputText(Highest, formatted(0));
    numPad_->setText(QStringLiteral("0"));
}

// ---- blinking indicator --------------------------------------------------------------------

void RandomViewController::startTimer() {
    if (blinkTimer_) return;
    blinkTimer_ = ctx_.host.startTimer(kBlinkInterval, true, lifetime_.guard([this] {
        indicatorVisible_ = !indicatorVisible_;
        emit indicatorVisibleChanged();
    }));
}

void RandomViewController::stopTimer() {
    if (blinkTimer_) ctx_.host.cancelTimer(blinkTimer_);
    blinkTimer_ = 0;
    if (!indicatorVisible_) {
        indicatorVisible_ = true;
        emit indicatorVisibleChanged();
    }
}

}  // namespace pk
