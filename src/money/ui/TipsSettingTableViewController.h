#pragma once
// The tip calculator's settings: tax and split on or off, and what the rounding applies to
// ("Tip", "Total" and, while split is on, "Person Total"). Nothing is stored until "Save";
// "Cancel" goes back without saving.

#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class TipsSettingTableViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool useTax READ useTax WRITE setUseTax NOTIFY changed)
    Q_PROPERTY(bool useSplit READ useSplit WRITE setUseSplit NOTIFY changed)
    // The row with the check mark: 0 "Tip", 1 "Total", 2 "Person Total".
    Q_PROPERTY(int roundingTarget READ roundingTarget NOTIFY changed)
    // The rounding rows shown ("Person Total" only while split is on).
    Q_PROPERTY(QStringList roundingRows READ roundingRows NOTIFY changed)

public:
    explicit TipsSettingTableViewController(QObject* parent = nullptr);
    explicit TipsSettingTableViewController(AppContext& context, QObject* parent = nullptr);

    bool useTax() const { return useTax_; }
    bool useSplit() const { return useSplit_; }
    int roundingTarget() const { return target_; }
    QStringList roundingRows() const;

    // The switches. Split on makes "Person Total" the target; split off while it is the
    // target makes "Total" the target.
    void setUseTax(bool on);
    void setUseSplit(bool on);
    // A rounding row was tapped.
    Q_INVOKABLE void selectRoundingTarget(int row);
    // "Save": stores the switches and the target, then goes back; "Cancel" only goes back.
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void changed();

private:
    AppContext& ctx_;
    bool useTax_ = true;
    bool useSplit_ = true;
    int target_ = 2;
};

}  // namespace pk
