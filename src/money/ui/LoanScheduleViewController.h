#pragma once
// The "Amortization Schedule" screen: a header with the column titles over a scrolling table
// with one row per monthly payment. The rows come in blocks of 32 (1024 points); only two block
// views exist, and while the table scrolls each is reassigned to the blocks that hold the top
// edge of the visible area and the point 400 points below it. A loan of 0 months shows one
// block asking to fill out the loan, and the table does not scroll.
//
// The loan calculator pushes the screen with the loan's figures as its arguments; the controller
// created with the screen reads them from the screen's request.

#include "foundation/AppContext.h"
#include "money/LoanSchedule.h"
#include "money/LoanScheduleView.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace pk {

class LoanScheduleViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    // The export button's title; empty while there is no schedule to export.
    Q_PROPERTY(QString exportTitle READ exportTitle CONSTANT)
    Q_PROPERTY(QStringList columnTitles READ columnTitles CONSTANT)
    Q_PROPERTY(QVariantList columnWidths READ columnWidths CONSTANT)
    Q_PROPERTY(int numberOfMonth READ numberOfMonth CONSTANT)
    Q_PROPERTY(int numberOfView READ numberOfView CONSTANT)
    Q_PROPERTY(qreal contentHeight READ contentHeight CONSTANT)
    Q_PROPERTY(bool scrollEnabled READ scrollEnabled CONSTANT)
    Q_PROPERTY(QString fillOutMessage READ fillOutMessage CONSTANT)
    Q_PROPERTY(qreal rowFontSize READ rowFontSize CONSTANT)
    Q_PROPERTY(qreal rowHeight READ rowHeight CONSTANT)
    // The two block views: {block, y, height, visible, rows: [[number, date, principal,
    // interest, balance], ...]}.
    Q_PROPERTY(QVariantMap view1 READ view1 NOTIFY view1Changed)
    Q_PROPERTY(QVariantMap view2 READ view2 NOTIFY view2Changed)

public:
    static constexpr double kColumnWidths[5] = {32, 66, 74, 62, 86};

    // From QML: the current context and the figures handed over last.
    explicit LoanScheduleViewController(QObject* parent = nullptr);
    // The figures of the request the visible screen was opened with.
    explicit LoanScheduleViewController(AppContext& context, QObject* parent = nullptr);
    LoanScheduleViewController(AppContext& context, const LoanScheduleFigures& figures,
                               QObject* parent = nullptr);

    // The loan calculator's hand-over before it pushes the screen.
    // The arguments the screen is opened with, and the figures read back from its request.
    static PlistDict arguments(const LoanScheduleFigures& figures);
    static LoanScheduleFigures figuresFrom(const ScreenRequest& request);

    QString title() const;
    QString doneTitle() const;
    QString exportTitle() const;
    QStringList columnTitles() const;
    QVariantList columnWidths() const;
    int numberOfMonth() const { return static_cast<int>(figures_.numberOfMonth); }
    int numberOfView() const { return numberOfView_; }
    qreal contentHeight() const;
    bool scrollEnabled() const { return figures_.numberOfMonth > 0; }
    QString fillOutMessage() const;
    qreal rowFontSize() const { return fontSize_; }
    qreal rowHeight() const { return LoanSchedule::kRowHeight; }
    QVariantMap view1() const { return viewMap(0); }
    QVariantMap view2() const { return viewMap(1); }

    const LoanScheduleFigures& figures() const { return figures_; }
    const std::vector<double>& balances() const { return balances_; }
    // What a block view shows: its block (-1 when hidden) and its rows.
    int blockOfView(int view) const { return views_[view].visible ? views_[view].block : -1; }
    const LoanScheduleView& scheduleView(int view) const { return views_[view].model; }
    std::vector<LoanScheduleView::RowTexts> rowsOfView(int view) const;
    // How many times a block view was given another block (the views are reused, not made).
    int reassignments() const { return reassignments_; }

    // The scroll view moved: the top of the visible area is `offset` points into the table.
    Q_INVOKABLE void scrollViewDidScroll(qreal offset);
    // "Done": back to the calculator.
    Q_INVOKABLE void doneButton();
    // The schedule as the command line writes it (LoanScheduleCsv), attached to a new mail; an
    // alert when the host has no mail. Nothing for a loan of 0 months.
    Q_INVOKABLE void exportButton();

signals:
    void view1Changed();
    void view2Changed();

private:
    struct BlockSlot {
        LoanScheduleView model;
        int block = -1;
        bool visible = false;
        double y = 0;
        double height = 0;
        QVariantList rows;  // the rows' texts, made when the block is assigned
    };
    void loadView();
    void initScrollView(int view);
    void addScheduleViewWithIndex(int block, int view);
    void hideView(int view);
    void viewChanged(int view);
    QVariantMap viewMap(int view) const;

    AppContext& ctx_;
    LoanScheduleFigures figures_;
    std::vector<double> balances_;
    int numberOfView_ = 1;
    double fontSize_ = 13;
    BlockSlot views_[2];
    int reassignments_ = 0;
};

}  // namespace pk
