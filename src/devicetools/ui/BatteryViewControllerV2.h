#pragma once
// Battery life (tool ID 15): the battery level with its gauge and charging state, how long the
// remaining charge lasts for ten activities on this device model and how long recharging takes,
// and the current date and time. The level is read every 30 s and the date line every second;
// both timers stop while the application is in the background. A computer without a battery
// says so instead of showing a level.

#include "devicetools/BatteryLife.h"
#include "foundation/AppContext.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class BatteryViewControllerV2 : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool hasBattery READ hasBattery NOTIFY levelChanged)
    Q_PROPERTY(QString levelText READ levelText NOTIFY levelChanged)
    Q_PROPERTY(qreal level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool isLow READ isLow NOTIFY levelChanged)
    Q_PROPERTY(bool isCharging READ isCharging NOTIFY levelChanged)
    Q_PROPERTY(bool isFull READ isFull NOTIFY levelChanged)
    // Rows in display order: {caption, time, hidden}; time is "-" where not computed.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY levelChanged)
    // The batteries' own figures, above the table: {caption, value}, only those measured.
    Q_PROPERTY(QVariantList measuredRows READ measuredRows NOTIFY levelChanged)
    Q_PROPERTY(QString familyTitle READ familyTitle CONSTANT)
    Q_PROPERTY(QString dateText READ dateText NOTIFY dateChanged)
    Q_PROPERTY(bool timersRunning READ timersRunning NOTIFY timersChanged)

public:
    static constexpr int kToolID = ToolIds::BatteryLife;

    explicit BatteryViewControllerV2(QObject* parent = nullptr);
    explicit BatteryViewControllerV2(AppContext& context, QObject* parent = nullptr);
    ~BatteryViewControllerV2() override;

    QString title() const;
    bool hasBattery() const { return hasBattery_; }
    QString levelText() const { return levelText_; }
    qreal level() const { return BatteryLife::effectiveLevel(oldLevel_); }
    bool isLow() const { return BatteryLife::isLow(oldLevel_); }
    bool isCharging() const { return state_ == BatteryState::Charging; }
    bool isFull() const { return state_ == BatteryState::Full; }
    QVariantList rows() const;
    QVariantList measuredRows() const;
    QString familyTitle() const;
    QString dateText() const { return dateText_; }
    bool timersRunning() const { return levelTimer_ != 0; }
    int modelVersion() const { return life_.modelCode(); }

    Q_INVOKABLE void viewDidLoad();
    Q_INVOKABLE void updateBatteryLevel();
    Q_INVOKABLE void updateDate();
    Q_INVOKABLE void applicationDidEnterBackground();
    Q_INVOKABLE void applicationWillEnterForeground();
    Q_INVOKABLE void appsAction();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void levelChanged();
    void dateChanged();
    void timersChanged();

private:
    void startTimers();
    void stopTimers();

    AppContext& ctx_;
    BatteryLife life_;
    bool hasBattery_ = true;
    double oldLevel_ = -2;  // nothing shown yet
    BatteryState state_ = BatteryState::Unknown;
    BatteryMeasurement measured_;
    QString levelText_;
    QString dateText_;
    TimerId levelTimer_ = 0, dateTimer_ = 0;
    bool loaded_ = false;
};

}  // namespace pk
