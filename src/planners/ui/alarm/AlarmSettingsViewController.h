#pragma once
// The alarm list and the clock's display settings. Each alarm row shows its time and name, its
// repeat days and whether it is on; "Add Alarm..." offers a time or a preset delay and opens the
// editor. The display rows: the theme, four switches and the auto dim.

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class AlarmSettingsViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString alarmsTitle READ alarmsTitle CONSTANT)
    Q_PROPERTY(QString displayTitle READ displayTitle CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    // {title, subtitle, state ("ON"/"OFF"), on} per alarm, in file order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // {key, title, on} per switch row: "Show Seconds", "24-Hour Time", "Gesture", "Use Auto-Lock".
    Q_PROPERTY(QVariantList switches READ switches NOTIFY displayChanged)
    Q_PROPERTY(QString themeTitle READ themeTitle CONSTANT)
    Q_PROPERTY(QString themeName READ themeName NOTIFY displayChanged)
    Q_PROPERTY(QString autoDimTitle READ autoDimTitle CONSTANT)
    Q_PROPERTY(QString autoDimText READ autoDimText NOTIFY displayChanged)

public:
    explicit AlarmSettingsViewController(QObject* parent = nullptr);
    explicit AlarmSettingsViewController(AppContext& context, QObject* parent = nullptr);

    // Reads "alarms.db" and the settings again (the list appears); an empty file is removed.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void openAlarm(int row);
    // Offers the presets; a choice opens the editor for a new alarm.
    Q_INVOKABLE void addAlarm();
    Q_INVOKABLE void setSwitch(int row, bool on);
    Q_INVOKABLE void openThemeList();
    Q_INVOKABLE void openAutoDim();

    QString title() const;
    QString alarmsTitle() const;
    QString displayTitle() const;
    QString addTitle() const;
    QString doneTitle() const;
    QVariantList rows() const { return rows_; }
    QVariantList switches() const;
    QString themeTitle() const;
    QString themeName() const;
    QString autoDimTitle() const;
    QString autoDimText() const;

    // The auto-dim choices in minutes and their labels.
    static const std::vector<int>& autoDimMinutes();
    static std::string autoDimLabel(int minutes);

signals:
    void rowsChanged();
    void displayChanged();

private:
    AppContext& ctx_;
    QVariantList rows_;
    int sheetToken_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
