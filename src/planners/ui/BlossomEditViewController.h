#pragma once
// The period editor: start, end and cycle length of a new period or of a row of the list, the
// next period's start, a date picker for the two days and digits for the cycle length; "Save"
// checks and stores, "Delete" removes a recorded row; "Cancel" (the screen's back button) leaves everything
// as it was.

#include "BlossomDocument.h"
#include "PCalendarGuard.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "planners/BlossomEditor.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class BlossomEditViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString nextHeader READ nextHeader CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(QString deleteTitle READ deleteTitle CONSTANT)
    Q_PROPERTY(bool canDelete READ canDelete CONSTANT)
    Q_PROPERTY(QString startLabel READ startLabel CONSTANT)
    Q_PROPERTY(QString endLabel READ endLabel CONSTANT)
    Q_PROPERTY(QString cycleLabel READ cycleLabel CONSTANT)
    Q_PROPERTY(QString startText READ startText NOTIFY valuesChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY valuesChanged)
    Q_PROPERTY(QString cycleText READ cycleText NOTIFY valuesChanged)
    Q_PROPERTY(QString nextPeriodText READ nextPeriodText NOTIFY valuesChanged)
    Q_PROPERTY(QString noteText READ noteText CONSTANT)
    // 0 start, 1 end, 2 cycle length.
    Q_PROPERTY(int currentInput READ currentInput NOTIFY valuesChanged)
    Q_PROPERTY(bool arrowsShown READ arrowsShown NOTIFY arrowsShownChanged)
    Q_PROPERTY(bool keyboardVisible READ keyboardVisible NOTIFY valuesChanged)
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY pickerChanged)
    Q_PROPERTY(int pickerMonth READ pickerMonth NOTIFY pickerChanged)
    Q_PROPERTY(int pickerDay READ pickerDay NOTIFY pickerChanged)
    // Whether the passcode guard lets the editor show its days (no day texts and no picker while
    // it does not).
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY valuesChanged)

public:
    static constexpr double kBlinkSeconds = 0.6;

    explicit BlossomEditViewController(QObject* parent = nullptr);
    // `row` -1 adds a new period.
    BlossomEditViewController(AppContext& context, std::shared_ptr<BlossomDocument> document, int row,
                              QObject* parent = nullptr);
    ~BlossomEditViewController() override;

    // The arguments the list opens the editor with: the row to edit, -1 for a new period.
    static PlistDict arguments(int row);

    QString title() const;
    QString header() const;
    QString nextHeader() const;
    QString cancelTitle() const;
    QString saveTitle() const;
    QString deleteTitle() const;
    bool canDelete() const;
    QString startLabel() const;
    QString endLabel() const;
    QString cycleLabel() const;
    QString startText() const;
    QString endText() const;
    QString cycleText() const;
    QString nextPeriodText() const;
    QString noteText() const;
    int currentInput() const { return editor_.currentInput(); }
    bool arrowsShown() const { return arrowsShown_; }
    bool keyboardVisible() const { return editor_.currentInput() == BlossomEditor::CycleInput; }
    int pickerYear() const { return editor_.pickerDay().year; }
    int pickerMonth() const { return editor_.pickerDay().month; }
    int pickerDay() const { return editor_.pickerDay().day; }
    const BlossomEditor& editor() const { return editor_; }
    bool unlocked() const { return guard_.granted(); }
    PCalendarGuard& guard() { return guard_; }

    // Each time the editor shows (the first time included): the passcode check.
    Q_INVOKABLE void viewWillAppear();

    // Tapping a label (0 start, 1 end, 2 cycle length); a tap elsewhere brings the picker back.
    Q_INVOKABLE void selectInput(int input);
    Q_INVOKABLE void tapOutside();
    // The picker's wheels stopped on a day.
    Q_INVOKABLE void datePicked(int year, int month, int day);
    // Typing the cycle length: the whole text typed so far, or one key of the digit pad.
    Q_INVOKABLE void cycleTyped(const QString& text);
    Q_INVOKABLE void typeDigit(const QString& digit);
    Q_INVOKABLE void deleteBackward();
    Q_INVOKABLE int daysInMonth(int year, int month) const;

    Q_INVOKABLE void saveButton();
    Q_INVOKABLE void deleteButton();

signals:
    void valuesChanged();
    void pickerChanged();
    void arrowsShownChanged();

private:
    void store();
    void close();

    AppContext& ctx_;
    std::shared_ptr<BlossomDocument> doc_;
    BlossomEditor editor_;
    PCalendarGuard guard_;
    std::string typed_;
    bool arrowsShown_ = true;
    TimerId blinkTimer_ = 0;
    bool closed_ = false;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
