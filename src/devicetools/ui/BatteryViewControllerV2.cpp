#include "BatteryViewControllerV2.h"

#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "platform/DeviceModel.h"

#include <QDateTime>
#include <QLocale>
#include <QPointer>
#include <QVariantMap>
#include <algorithm>
#include <cmath>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }
}  // namespace

BatteryViewControllerV2::BatteryViewControllerV2(QObject* parent)
    : BatteryViewControllerV2(AppContext::require("BatteryViewControllerV2"), parent) {}

BatteryViewControllerV2::BatteryViewControllerV2(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), life_(deviceModelCode(context.host.machineIdentifier())) {
    ctx_.host.setBatteryMonitoringEnabled(true);
}

BatteryViewControllerV2::~BatteryViewControllerV2() { stopTimers(); }

QString BatteryViewControllerV2::title() const {
    return q(ctx_.nameForToolID(kToolID, common("Battery Life")));
}

QString BatteryViewControllerV2::text(const QString& key) const { return q(common(key.toStdString())); }

QString BatteryViewControllerV2::familyTitle() const {
    const std::string t = life_.familyTitle();
    return t.empty() ? QString() : q(common(t));
}

QVariantList BatteryViewControllerV2::rows() const {
    QVariantList out;
    for (int i = 0; i < BatteryLife::kActivityCount; ++i) {
        const auto activity = static_cast<BatteryActivity>(i);
        const auto time = hasBattery_ ? life_.timeText(activity, oldLevel_) : std::nullopt;
        out.push_back(QVariantMap{{"caption", q(common(BatteryLife::kCaptions[static_cast<std::size_t>(i)]))},
                                  {"time", time ? q(*time) : QStringLiteral("-")},
                                  {"hidden", life_.rowHidden(activity)}});
    }
    return out;
}

void BatteryViewControllerV2::viewDidLoad() {
    if (loaded_) return;
    loaded_ = true;
    updateBatteryLevel();
    updateDate();
    startTimers();
}

void BatteryViewControllerV2::updateBatteryLevel() {
    const bool present = ctx_.host.hasBattery();
    double level = ctx_.host.batteryLevel();
    if (level < 0) level = 1.0;  // unknown: counts as full
    const BatteryState state = ctx_.host.batteryState();
    const BatteryMeasurement measured = present ? ctx_.host.batteryMeasurement() : BatteryMeasurement{};
    const bool sameMeasurement = measured.minutesToEmpty == measured_.minutesToEmpty &&
                                 measured.minutesToFull == measured_.minutesToFull &&
                                 measured.watts == measured_.watts && measured.health == measured_.health &&
                                 measured.cycleCount == measured_.cycleCount;
    if (present == hasBattery_ && level == oldLevel_ && state == state_ && sameMeasurement) return;
    measured_ = measured;
    hasBattery_ = present;
    oldLevel_ = level;
    state_ = state;
    levelText_ = present ? q(BatteryLife::levelText(level)) : q(common("No battery found."));
    emit levelChanged();
}

QVariantList BatteryViewControllerV2::measuredRows() const {
    QVariantList out;
    auto add = [&](const char* caption, const QString& value) {
        out.append(
            QVariantMap{{QStringLiteral("caption"), q(common(caption))}, {QStringLiteral("value"), value}});
    };
    auto hoursMinutes = [](double minutes) {
        const long m = std::lround(std::clamp(minutes, 0.0, 1e7));
        return QString::asprintf("%ld:%02ld", m / 60, m % 60);
    };
    const QLocale locale(QString::fromStdString(CommonUI::userLocaleName()));
    if (measured_.minutesToEmpty) add("Time to empty", hoursMinutes(*measured_.minutesToEmpty));
    if (measured_.minutesToFull) add("Time to full", hoursMinutes(*measured_.minutesToFull));
    if (measured_.watts) add("Charge rate", locale.toString(*measured_.watts, 'f', 1) + QStringLiteral(" W"));
    if (measured_.health)
        add("Health", QString::number(std::lround(std::clamp(*measured_.health, 0.0, 10.0) * 100)) +
                          QStringLiteral("%"));
    if (measured_.cycleCount) add("Cycles", QString::number(*measured_.cycleCount));
    return out;
}

void BatteryViewControllerV2::updateDate() {
    const QLocale locale(QString::fromStdString(CommonUI::userLocaleName()));
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ctx_.host.now() * 1000));
    // The full date and the time with seconds (the long time format without its time zone).
    QString time = locale.timeFormat(QLocale::LongFormat);
    time.remove(QStringLiteral(" t"))
        .remove(QStringLiteral("t"))
        .replace(QStringLiteral("  "), QStringLiteral(" "));
    dateText_ = locale.toString(now.date(), QLocale::LongFormat) + QStringLiteral(" ") +
                locale.toString(now.time(), time.trimmed());
    emit dateChanged();
}

void BatteryViewControllerV2::startTimers() {
    stopTimers();
    QPointer<BatteryViewControllerV2> self(this);
    levelTimer_ = ctx_.host.startTimer(BatteryLife::kLevelTimerInterval, true, [self] {
        if (self) self->updateBatteryLevel();
    });
    dateTimer_ = ctx_.host.startTimer(BatteryLife::kDateTimerInterval, true, [self] {
        if (self) self->updateDate();
    });
    emit timersChanged();
}

void BatteryViewControllerV2::stopTimers() {
    if (!levelTimer_ && !dateTimer_) return;
    if (levelTimer_) ctx_.host.cancelTimer(levelTimer_);
    if (dateTimer_) ctx_.host.cancelTimer(dateTimer_);
    levelTimer_ = dateTimer_ = 0;
    emit timersChanged();
}

void BatteryViewControllerV2::applicationDidEnterBackground() { stopTimers(); }

void BatteryViewControllerV2::applicationWillEnterForeground() {
    if (!loaded_) return;
    updateBatteryLevel();
    updateDate();
    startTimers();
}

void BatteryViewControllerV2::appsAction() {
    stopTimers();
    ctx_.host.setBatteryMonitoringEnabled(false);
}

}  // namespace pk
