#pragma once
// The Dashboard: the next Days Until events counting down, the favourite currencies, the next
// holidays of the chosen countries, memory and storage use and the battery, each a section in
// the order and size the Dashboard settings choose, over the user's picture. A tap on a section
// opens its tool. The count-down rows and the System Info row are objects built once per load
// and updated in place every second while the screen shows.

// moc (C++17 mode here) cannot read <compare>; it needs none of the core's types.
#ifndef Q_MOC_RUN
#include "dashboard/DashboardData.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"
#endif
#include "app/PasscodeGuard.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace pk {

// One Days Until row: the event's title and its four counters.
class DashboardCountdownRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are built by the Dashboard")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString days READ days NOTIFY countChanged)
    Q_PROPERTY(QString hours READ hours NOTIFY countChanged)
    Q_PROPERTY(QString minutes READ minutes NOTIFY countChanged)
    Q_PROPERTY(QString seconds READ seconds NOTIFY countChanged)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY countChanged)

public:
    DashboardCountdownRow(DashboardEvent event, QObject* parent);
    QString title() const { return QString::fromStdString(event_.title); }
    QString days() const { return QString::number(counter_.days); }
    QString hours() const;
    QString minutes() const;
    QString seconds() const;
    bool highlighted() const { return counter_.highlighted; }
    const DashboardCounter& counter() const { return counter_; }
    // The counters at `now`; signals only when they changed.
    void update(double now);

signals:
    void countChanged();

private:
    DashboardEvent event_;
    DashboardCounter counter_;
    bool counted_ = false;
};

// The System Info row: memory and storage gauges.
class DashboardSystemInfoRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rows are built by the Dashboard")
    Q_PROPERTY(QString memoryText READ memoryText NOTIFY memoryChanged)
    Q_PROPERTY(int memoryGauge READ memoryGauge NOTIFY memoryChanged)
    Q_PROPERTY(int storageGauge READ storageGauge CONSTANT)
    Q_PROPERTY(QString storageText READ storageText CONSTANT)

public:
    DashboardSystemInfoRow(double storage, QObject* parent);
    QString memoryText() const { return memoryText_; }
    int memoryGauge() const { return memoryGauge_; }
    int storageGauge() const { return DashboardData::gaugeWidth(storage_); }
    QString storageText() const;
    void setMemory(double fraction);

signals:
    void memoryChanged();

private:
    double storage_;
    QString memoryText_;
    int memoryGauge_ = -1;
};

class DashboardViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString settingsTitle READ settingsTitle CONSTANT)
    Q_PROPERTY(QString backgroundSource READ backgroundSource NOTIFY backgroundChanged)
    // One map per shown section, in order: section (1..n), sectionId, kind ("daysUntil",
    // "currency", "holidays", "systemInfo", "battery"), title, rows (the row count), locked (the
    // section belongs to a passcode area that is locked: only its title and lockedText show, and
    // none of its entries are there) and the section's own entries (see sectionMap).
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    Q_PROPERTY(pk::DashboardSystemInfoRow* systemInfo READ systemInfo NOTIFY sectionsChanged)
    Q_PROPERTY(bool timerRunning READ timerRunning NOTIFY timerRunningChanged)
    Q_PROPERTY(double spacerHeight READ spacerHeight CONSTANT)
    Q_PROPERTY(int gaugeLength READ gaugeLength CONSTANT)
    Q_PROPERTY(QStringList counterLabels READ counterLabels CONSTANT)
    Q_PROPERTY(QString memoryLabel READ memoryLabel CONSTANT)
    Q_PROPERTY(QString storageLabel READ storageLabel CONSTANT)
    Q_PROPERTY(QString batteryLabel READ batteryLabel CONSTANT)

public:
    static constexpr int kToolId = ToolIds::Dashboard;
    static constexpr double kUpdateInterval = 1.0;

    explicit DashboardViewController(QObject* parent = nullptr);
    explicit DashboardViewController(AppContext& context, QObject* parent = nullptr);
    ~DashboardViewController() override;

    QString title() const;
    QString settingsTitle() const;
    QString backgroundSource() const { return background_; }
    QVariantList sections() const { return sections_; }
    DashboardSystemInfoRow* systemInfo() const { return systemInfoCell_; }
    bool timerRunning() const { return updateTimer_ != 0; }
    double spacerHeight() const { return DashboardData::kSpacerHeight; }
    int gaugeLength() const { return static_cast<int>(DashboardData::kGaugeLength); }
    QStringList counterLabels() const;
    QString memoryLabel() const;
    QString storageLabel() const;
    QString batteryLabel() const;

    // Each time the screen shows: the first time builds the view (background and data), later
    // times apply the background and reload; then the one-second update starts, at once.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewDidDisappear();
    // A tap on a row of section k (1..n) leaves the Dashboard and opens that section's tool; on a
    // locked section it asks for the passcode and shows the section again when it is right.
    Q_INVOKABLE void selectSection(int section);
    Q_INVOKABLE void settingsAction();
    // "Apps": the Dashboard is left.
    Q_INVOKABLE void appsAction();

    // ---- for tests and the benchmark ----------------------------------------------------------
    void loadData();
    void updateRemainingDate();
    const DashboardData& data() const { return data_; }
    const std::vector<DashboardCountdownRow*>& daysUntilCells() const { return daysUntilCellDictionary_; }
    bool daysUntilLocked() const { return daysUntilLocked_; }
    double getMemUsage();
    double getStorageUsage();

signals:
    void backgroundChanged();
    void sectionsChanged();
    void timerRunningChanged();

private:
    void setBackgroundImage();
    void cleanData();
    void startUpdateTimer();
    void stopUpdateTimer();
    QVariantMap sectionMap(int section);
    // The Days Until area's lock as it stands; reloads when it changed.
    void followLock();
    // Leaving the Dashboard for `toolId` (-1: the springboard).
    void leaving(int toolId);

    // Answers the passcode screen opened by a tap on a locked section.
    struct PasscodeAnswer : CheckPasscodeDelegate {
        AppContext* ctx = nullptr;
        bool verifyPasscode(const std::string& text, int tag) override;
    };
    // Reached by the main controller as a guarded screen is (after the start-up check and on
    // becoming active): the Dashboard follows the lock then.
    struct LockFollower : GuardedScreen {
        DashboardViewController* owner = nullptr;
        void applicationDidBecomeActive() override { owner->followLock(); }
        void setNeedSecurityCheck() override { owner->followLock(); }
        void viewWillAppear() override { owner->followLock(); }
    };

    AppContext& ctx_;
    DashboardData data_;
    QVariantList sections_;
    std::vector<DashboardCountdownRow*> daysUntilCellDictionary_;
    DashboardSystemInfoRow* systemInfoCell_ = nullptr;
    QString background_;
    TimerId updateTimer_ = 0;
    bool daysUntilLocked_ = false;
    bool unlockedHere_ = false;  // the Dashboard opened the Days Until area itself
    PasscodeAnswer passcodeAnswer_;
    LockFollower lockFollower_;
    int lifecycleListener_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
