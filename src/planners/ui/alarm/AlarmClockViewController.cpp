#include "AlarmClockViewController.h"

#include "AlarmUi.h"

#include <QUrl>

#include <algorithm>
#include <cmath>

namespace pk {

namespace {

const char* const kStyleKey = "keyMRKAlarmClockStyle";
const char* const kShowSecondsKey = "kAlarmClockShowSeconds";
const char* const k24HourKey = "kAlarmClockUse24HourFormat";
const char* const kGestureKey = "kAlarmClockUseGesture";
const char* const kAutolockKey = "kAlarmClockUseAutolock";
const char* const kAutoDimKey = "kAlarmClockAutoDimMinutes";
const char* const kNoticeKey = "AlarmNoticeV1.5.6Done";

QString twoDigits(int tens, int ones) { return QString::number(tens) + QString::number(ones); }

const char* const kPieceNames[] = {"background", "hourTens",   "hourOnes", "minuteTens", "minuteOnes",
                                   "secondTens", "secondOnes", "colon",    "secondDot",  "ampm",
                                   "weekday",    "dayTens",    "dayOnes",  "month",      "alarm",
                                   "info",       "exit"};

}  // namespace

AlarmClockViewController::AlarmClockViewController(QObject* parent)
    : AlarmClockViewController(AppContext::require("AlarmClockViewController"), parent) {}

AlarmClockViewController::AlarmClockViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    alarmui::registerDisplayDefaults(ctx_.settings);
    observer_ = alarmui::engine(ctx_).addObserver([this] { emit alarmOnChanged(); });
    for (const char* name : kPieceNames) pieces_[QString::fromLatin1(name)] = new AlarmFacePiece(this);
}

AlarmClockViewController::~AlarmClockViewController() {
    stopTimers();
    if (AlarmClock* e = AlarmClock::shared()) e->removeObserver(observer_);
}

void AlarmClockViewController::readSettings() {
    themeId_ = static_cast<int>(ctx_.settings.integerForKey(kStyleKey));
    if (!AlarmClockFace::installed(themeId_, ctx_.paths.libraryDir())) {
        // A theme whose pictures are gone falls back to the bundled one.
        themeId_ = 1;
        ctx_.settings.setInteger(kStyleKey, 1);
        ctx_.settings.synchronize();
    }
    showSeconds_ = ctx_.settings.boolForKey(kShowSecondsKey);
    animateCards_ = false;  // a face laid out anew shows its cards without turning them
    use24Hour_ = ctx_.settings.boolForKey(k24HourKey);
    useGesture_ = ctx_.settings.boolForKey(kGestureKey);
    useAutolock_ = ctx_.settings.boolForKey(kAutolockKey);
    refreshPieces();
    emit themeChanged();
}

void AlarmClockViewController::initView() {
    hidden_ = false;
    readSettings();
    ctx_.host.setIdleTimerDisabled(!useAutolock_);
    if (shownBefore_) alarmui::engine(ctx_).setAlarmTimer();
    shownBefore_ = true;
    emit alarmOnChanged();
    startUpdateTimer();
    if (!ctx_.settings.boolForKey(kNoticeKey)) {
        ctx_.settings.setBool(kNoticeKey, true);
        ctx_.settings.synchronize();
        alarmui::presentedOpened();
        ctx_.host.showAlert(Alert{Strings::tr("common", "Important!"),
                                  Strings::tr("common", "AlarmNotice"),
                                  {Strings::tr("common", "OK")}},
                            [](int) { alarmui::presentedClosed(); });
    }
}

double AlarmClockViewController::tickInterval() const {
    const AlarmTheme& theme = AlarmClockFace::theme(themeId_);
    // A flip face without seconds shows nothing new before the next minute.
    if (!theme.lcd && !showSeconds_) return 60;
    return AlarmClockFace::tickInterval(theme);
}

void AlarmClockViewController::startUpdateTimer() {
    stopUpdateTimer();
    updateTime();
    scheduleTick();
    startAutoDimTimer();
}

// The ticks fall on the boundaries of the interval (whole seconds, whole minutes), so that a
// digit changes when the time does and the face wakes no more often than what it shows changes.
void AlarmClockViewController::scheduleTick() {
    const double interval = tickInterval();
    const double now = ctx_.host.now();
    nextTickAt_ = (std::floor(now / interval) + 1) * interval;
    updateTimer_ = ctx_.host.startTimer(nextTickAt_ - now, false, lifetime_.guard([this] {
        updateTimer_ = 0;
        // A timer that fires a hair early still shows the time it was meant for.
        tickAt(std::max(ctx_.host.now(), nextTickAt_));
        scheduleTick();
    }));
}

void AlarmClockViewController::stopUpdateTimer() {
    if (updateTimer_) ctx_.host.cancelTimer(updateTimer_);
    updateTimer_ = 0;
}

void AlarmClockViewController::updateTime() { tickAt(ctx_.host.now()); }

void AlarmClockViewController::tickAt(double instant) {
    dotIsOn_ = !dotIsOn_;
    tick_ = AlarmClockFace::tick(AlarmRules::localTime(instant), use24Hour_, dotIsOn_);
    refreshPieces();
    emit ticked();
    animateCards_ = true;  // from the next tick on, changed cards turn over
}

void AlarmClockViewController::setViewSize(double width, double height) {
    const bool portrait = height >= width;
    if (portrait == portrait_ || width <= 0 || height <= 0) return;
    portrait_ = portrait;
    animateCards_ = false;
    refreshPieces();
    emit themeChanged();
    emit ticked();
    animateCards_ = true;
}

AlarmFacePictures AlarmClockViewController::pictures() const {
    return AlarmClockFace::pictures(AlarmClockFace::theme(themeId_), portrait_, showSeconds_, tick_);
}

AlarmFaceLayout AlarmClockViewController::layout() const {
    return AlarmClockFace::layout(AlarmClockFace::theme(themeId_), portrait_, showSeconds_);
}

AlarmFacePiece* AlarmClockViewController::piece(const QString& name) const {
    const auto it = pieces_.find(name);
    return it == pieces_.end() ? nullptr : it->second;
}

QVariantMap AlarmClockViewController::pieces() const {
    QVariantMap out;
    for (const auto& [name, p] : pieces_) {
        QVariantMap piece;
        piece["source"] = p->source();
        piece["down"] = p->down();
        piece["x"] = p->x();
        piece["y"] = p->y();
        piece["w"] = p->w();
        piece["h"] = p->h();
        piece["visible"] = p->visible();
        out[name] = piece;
    }
    return out;
}

void AlarmClockViewController::refreshPieces() {
    const std::string folder = AlarmClockFace::themeFolder(themeId_, ctx_.paths.libraryDir());
    const AlarmFacePictures p = pictures();
    const AlarmFaceLayout l = layout();
    auto url = [&](const std::string& rel) {
        return rel.empty() ? QString() : QUrl::fromLocalFile(QString::fromStdString(folder + rel)).toString();
    };
    auto add = [&](const char* name, const FaceRect& r, const std::string& rel, bool visible = true,
                   const std::string& down = {}) {
        pieces_.at(QString::fromLatin1(name))
            ->set(url(rel), url(down), r.x, r.y, r.w, r.h, visible && !rel.empty());
    };
    add("background", {0, 0, l.width, l.height}, p.background);
    const char* const digits[] = {"hourTens", "hourOnes", "minuteTens", "minuteOnes"};
    for (size_t i = 0; i < 4; ++i)
        add(digits[i], l.hourMinute[i], p.hourMinute[i], true, p.hourMinuteDown[i]);
    add("secondTens", l.second[0], p.second[0], true, p.secondDown[0]);
    add("secondOnes", l.second[1], p.second[1], true, p.secondDown[1]);
    // The colon and the seconds' dot blink: shown every other tick.
    add("colon", l.colon, p.colon, tick_.dotOn);
    add("secondDot", l.secondDot, p.secondDot, tick_.dotOn);
    add("ampm", l.ampm, p.ampm);
    add("weekday", l.weekday, p.weekday);
    add("dayTens", l.dayTens, p.dayTens);
    add("dayOnes", l.dayOnes, p.dayOnes);
    add("month", l.month, p.month);
    // The view shows these while alarmOn and buttonsVisible say so.
    add("alarm", l.alarm, p.alarm);
    add("info", l.info, p.info);
    add("exit", l.exit, p.exit);
}

QString AlarmClockViewController::themeName() const {
    return alarmui::text(AlarmClockFace::theme(themeId_).name);
}

QString AlarmClockViewController::hours() const { return twoDigits(tick_.hourTens, tick_.hourOnes); }
QString AlarmClockViewController::minutes() const { return twoDigits(tick_.minuteTens, tick_.minuteOnes); }
QString AlarmClockViewController::seconds() const {
    return showSeconds_ ? twoDigits(tick_.secondTens, tick_.secondOnes) : QString();
}

QString AlarmClockViewController::ampm() const {
    if (tick_.ampm.empty()) return {};
    return QString::fromStdString(AlarmRules::amPmText(tick_.ampm == "pm")).toUpper();
}

QString AlarmClockViewController::weekdayText() const {
    return QString::fromStdString(AlarmRules::shortWeekdayNames()[static_cast<size_t>(tick_.weekday - 1)])
        .toUpper();
}

QString AlarmClockViewController::dayText() const {
    return tick_.dayTens == 0 ? QString::number(tick_.dayOnes) : twoDigits(tick_.dayTens, tick_.dayOnes);
}

QString AlarmClockViewController::monthText() const {
    return QString::fromStdString(AlarmRules::shortMonthName(tick_.month)).toUpper();
}

bool AlarmClockViewController::alarmOn() const {
    AlarmClock* e = AlarmClock::shared();
    return e && e->alarmOn();
}

// ---- touches -----------------------------------------------------------------------------------

void AlarmClockViewController::touchBegan(double x, double y) {
    lastX_ = x;
    lastY_ = y;
    stopAutoDimTimer();
    dark_ = false;
    emit dimmingChanged();
    buttonsVisible_ = true;
    emit buttonsVisibleChanged();
    if (buttonHideTimer_) ctx_.host.cancelTimer(buttonHideTimer_);
    buttonHideTimer_ = ctx_.host.startTimer(kButtonHideSeconds, false, lifetime_.guard([this] {
        buttonHideTimer_ = 0;
        hideButtons();
    }));
}

void AlarmClockViewController::touchMoved(double x, double y) {
    if (!useGesture_) return;
    // Right or down darkens, left or up brightens.
    const double dx = std::clamp((x - lastX_) / kGestureScale, -1.0, 1.0);
    const double dy = std::clamp((y - lastY_) / kGestureScale, -1.0, 1.0);
    brightness_ = std::clamp(brightness_ + dx, 0.0, 1.0);
    brightness_ = std::clamp(brightness_ + dy, 0.0, 1.0);
    lastX_ = x;
    lastY_ = y;
    emit dimmingChanged();
}

void AlarmClockViewController::touchEnded() { startAutoDimTimer(); }

void AlarmClockViewController::hideButtons() {
    buttonsVisible_ = false;
    emit buttonsVisibleChanged();
}

void AlarmClockViewController::startAutoDimTimer() {
    stopAutoDimTimer();
    const auto minutes = ctx_.settings.integerForKey(kAutoDimKey);
    if (minutes <= 0) return;
    autoDimTimer_ = ctx_.host.startTimer(static_cast<double>(minutes) * 60, false, lifetime_.guard([this] {
        autoDimTimer_ = 0;
        dark_ = true;
        emit dimmingChanged();
    }));
}

void AlarmClockViewController::stopAutoDimTimer() {
    if (autoDimTimer_) ctx_.host.cancelTimer(autoDimTimer_);
    autoDimTimer_ = 0;
}

void AlarmClockViewController::stopTimers() {
    stopUpdateTimer();
    stopAutoDimTimer();
    if (buttonHideTimer_) ctx_.host.cancelTimer(buttonHideTimer_);
    buttonHideTimer_ = 0;
}

void AlarmClockViewController::settings() {
    AlarmClock& engine = alarmui::engine(ctx_);
    engine.stopAndCleanAlarmTimers();
    engine.clearSnoozeTimer();
    // The settings cover the face: it stops until it is on top again.
    viewWillDisappear();
    emit alarmOnChanged();
    ctx_.host.pushScreen("AlarmSettingsViewController", true);
}

void AlarmClockViewController::exitAction() {
    stopTimers();
    ctx_.host.setIdleTimerDisabled(false);
}

void AlarmClockViewController::viewWillDisappear() {
    stopTimers();
    hidden_ = true;
}

void AlarmClockViewController::viewDidAppear() {
    if (hidden_) initView();
}

}  // namespace pk
