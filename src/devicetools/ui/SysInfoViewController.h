#pragma once
// System info (tool ID 13): free, wired, active and inactive memory and the storage of the
// application's file system, as texts and two pie charts, refreshed every 0.9 s while shown.

#include "devicetools/SystemUsage.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class SysInfoViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString freeMemoryText READ freeMemoryText NOTIFY memoryChanged)
    Q_PROPERTY(QString wiredMemoryText READ wiredMemoryText NOTIFY memoryChanged)
    Q_PROPERTY(QString activeMemoryText READ activeMemoryText NOTIFY memoryChanged)
    Q_PROPERTY(QString inactiveMemoryText READ inactiveMemoryText NOTIFY memoryChanged)
    // Pie slices: free, wired, active, inactive pages; free and used storage.
    Q_PROPERTY(QVariantList memorySlices READ memorySlices NOTIFY memoryChanged)
    Q_PROPERTY(QString totalSizeText READ totalSizeText NOTIFY storageChanged)
    Q_PROPERTY(QString freeSpaceText READ freeSpaceText NOTIFY storageChanged)
    Q_PROPERTY(QString usedSpaceText READ usedSpaceText NOTIFY storageChanged)
    Q_PROPERTY(QVariantList storageSlices READ storageSlices NOTIFY storageChanged)
    Q_PROPERTY(bool updating READ updating NOTIFY updatingChanged)

public:
    static constexpr int kToolID = ToolIds::SystemInfo;

    explicit SysInfoViewController(QObject* parent = nullptr);
    explicit SysInfoViewController(AppContext& context, QObject* parent = nullptr);
    ~SysInfoViewController() override;

    QString title() const;
    QString freeMemoryText() const { return memory_[0]; }
    QString wiredMemoryText() const { return memory_[1]; }
    QString activeMemoryText() const { return memory_[2]; }
    QString inactiveMemoryText() const { return memory_[3]; }
    QVariantList memorySlices() const { return memorySlices_; }
    QString totalSizeText() const { return storage_[0]; }
    QString freeSpaceText() const { return storage_[1]; }
    QString usedSpaceText() const { return storage_[2]; }
    QVariantList storageSlices() const { return storageSlices_; }
    bool updating() const { return timer_ != 0; }

    Q_INVOKABLE void loadView();
    Q_INVOKABLE void updateMemStat();
    Q_INVOKABLE void removeTimer();
    Q_INVOKABLE void appsAction();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void memoryChanged();
    void storageChanged();
    void updatingChanged();

private:
    AppContext& ctx_;
    QString memory_[4];
    QString storage_[3];
    QVariantList memorySlices_, storageSlices_;
    TimerId timer_ = 0;
    // Host callbacks (alerts, sheets, timers, passcode checks) run only while this lives.
    Lifetime lifetime_;
};

}  // namespace pk
