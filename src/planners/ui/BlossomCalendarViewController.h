#pragma once
// The pCalendar screen: six month plates paged by dragging (two on screen), the summary panel
// with the last and the next period, the legend, and the buttons "Apps", "Edit" and the
// information button. It opens the period data of the area and shows the first-open notices.

#include "BlossomDocument.h"
#include "PCalendarGuard.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "planners/BlossomCalendarPlate.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class BlossomCalendarViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString editTitle READ editTitle CONSTANT)
    // Whether the passcode guard lets the area show its periods; while it does not, the screen
    // shows no plate, summary or legend.
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY unlockedChanged)
    // Six maps (none while locked) {x, title, weekdays: [7], rows, rowHeight, cells: [{text, inMonth,
    // isToday, color}], today: the index of today's cell or -1}.
    Q_PROPERTY(QVariantList plates READ plates NOTIFY platesChanged)
    // How far the plates are moved from their resting places, and whether that move animates.
    Q_PROPERTY(qreal plateShift READ plateShift NOTIFY plateShiftChanged)
    Q_PROPERTY(bool settling READ settling NOTIFY plateShiftChanged)
    Q_PROPERTY(bool sidePlatesVisible READ sidePlatesVisible NOTIFY sidePlatesVisibleChanged)
    // Maps {text, color} in the deeper colours.
    Q_PROPERTY(QVariantList legend READ legend CONSTANT)
    Q_PROPERTY(QString lastPeriodTitle READ lastPeriodTitle CONSTANT)
    Q_PROPERTY(QString lastPeriodText READ lastPeriodText NOTIFY summaryChanged)
    Q_PROPERTY(QString lastPeriodDuration READ lastPeriodDuration NOTIFY summaryChanged)
    Q_PROPERTY(QString nextPeriodTitle READ nextPeriodTitle CONSTANT)
    Q_PROPERTY(QString nextPeriodText READ nextPeriodText NOTIFY summaryChanged)
    Q_PROPERTY(QString nextPeriodDuration READ nextPeriodDuration NOTIFY summaryChanged)
    Q_PROPERTY(QString nextPeriodNote READ nextPeriodNote NOTIFY summaryChanged)

public:
    static constexpr double kTurnSeconds = 0.3;
    static constexpr double kHideSeconds = 2.0;

    explicit BlossomCalendarViewController(QObject* parent = nullptr);
    explicit BlossomCalendarViewController(AppContext& context, QObject* parent = nullptr);
    ~BlossomCalendarViewController() override;

    QString title() const;
    QString editTitle() const;
    bool unlocked() const { return guard_.granted(); }
    QVariantList plates() const;
    qreal plateShift() const { return shift_; }
    bool settling() const { return settling_; }
    bool sidePlatesVisible() const { return sidePlatesVisible_; }
    QVariantList legend() const;
    QString lastPeriodTitle() const;
    QString lastPeriodText() const;
    QString lastPeriodDuration() const;
    QString nextPeriodTitle() const;
    QString nextPeriodText() const;
    QString nextPeriodDuration() const;
    QString nextPeriodNote() const;

    // Plates, left to right (month and the cells as drawn).
    const BlossomCalendarPager& pager() const { return pager_; }
    BlossomDocument& document() { return *doc_; }
    PCalendarGuard& guard() { return guard_; }
    // The colour a cell of the given day is drawn in ("" for none), as the plates show it.
    QString colorOfDay(const CalendarDay& day) const;

    // ---- actions ---------------------------------------------------------------------------
    // The shown-first notices (disclaimer, "How To Use"); the view calls it once it is up. While
    // the area is locked they wait until it opens.
    Q_INVOKABLE void showFirstOpenNotices();
    // A finger went down on the plates / moved them by dx / let go after dx.
    Q_INVOKABLE void touchBegan();
    Q_INVOKABLE void dragMoved(qreal dx);
    Q_INVOKABLE void dragEnded(qreal dx);
    Q_INVOKABLE void appsButton();
    Q_INVOKABLE void editButton();
    Q_INVOKABLE void infoButton();
    // The tour's seam: the next calendar opened shows this month on its first plate on screen.
    static void setFirstMonthOnOpen(int year, int month);

    // The screen appears (the first time and back from the list): the passcode check, then the
    // plates and the panel again. Becoming active redraws (the passcode is the guard's, which the
    // main controller reaches).
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void applicationDidBecomeActive();

signals:
    void unlockedChanged();
    void platesChanged();
    void plateShiftChanged();
    void sidePlatesVisibleChanged();
    void summaryChanged();

private:
    // Makes the plates again and announces them only when they changed: their view remakes
    // every cell on each notice.
    void updatePlates();
    QVariantList makePlates() const;
    mutable QVariantList plates_;

    void accessChanged();
    void redraw();
    void showInstruction();
    void restartHideTimer();
    void cancelTimer(TimerId& id);

    AppContext& ctx_;
    std::shared_ptr<BlossomDocument> doc_;
    BlossomCalendarPager pager_;
    PCalendarGuard guard_;
    bool noticesWaiting_ = false;
    double shift_ = 0;
    bool settling_ = false;
    bool sidePlatesVisible_ = true;
    TimerId turnTimer_ = 0, hideTimer_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
