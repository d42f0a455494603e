#pragma once
// The list of periods: one row per entry of the history (a red heart for a recorded period, a
// blue one for a predicted one), the start day and the cycle length; tapping a row edits it,
// "Add" adds a period, recorded rows can be deleted.

#include "BlossomDocument.h"
#include "PCalendarGuard.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class BlossomViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QString addTitle READ addTitle CONSTANT)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(QString header READ header NOTIFY rowsChanged)
    // Maps {recorded, dateText, durationText, background}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The row the list shows at its end when it opens (-1: the top).
    Q_PROPERTY(int scrollToRow READ scrollToRow NOTIFY rowsChanged)
    // Whether the passcode guard lets the list show its periods (no rows while it does not).
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY rowsChanged)

public:
    static constexpr double kRowHeight = 50;
    static constexpr int kRowsBeforeScrolling = 8;

    explicit BlossomViewController(QObject* parent = nullptr);
    BlossomViewController(AppContext& context, std::shared_ptr<BlossomDocument> document,
                          QObject* parent = nullptr);

    QString title() const;
    QString doneTitle() const;
    QString addTitle() const;
    QString deleteTitle() const;
    QString header() const;
    QVariantList rows() const;
    int scrollToRow() const;
    bool unlocked() const { return guard_.granted(); }
    PCalendarGuard& guard() { return guard_; }

    // Each time the list shows (the first time included): the passcode check.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void addButton();
    // The recorded periods as the command line writes them (BlossomHistoryCsv), attached to a
    // new mail; an alert when the host has no mail. Nothing while the area is locked.
    Q_INVOKABLE void exportButton();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE bool canDeleteRow(int row) const;
    Q_INVOKABLE void deleteRow(int row);

signals:
    void rowsChanged();

private:
    AppContext& ctx_;
    std::shared_ptr<BlossomDocument> doc_;
    PCalendarGuard guard_;
};

}  // namespace pk
