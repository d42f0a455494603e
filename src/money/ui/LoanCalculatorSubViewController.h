#pragma once
// One tab of the loan calculator. View mode 1 (Amortization): one loan with amount, term in
// years or months, annual rate and start date, its results, the interest/principal bar, the
// amortization schedule and the e-mail report. View mode 2 (Comparison): loans A and B side by
// side with both bars and the comparison chart.
//
// Inputs and outputs are kept as their displayed texts and read back when needed. Every input
// is typed on the shared number pad (numPad), whose delegate callbacks arrive here; the start
// date comes from the date picker. Inputs are remembered in the settings store.

#include "calendar/CalendarDay.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "money/BarChartView.h"
#include "money/LoanCalculator.h"
#include "money/LoanFormats.h"
#include "money/LoanReportPicture.h"
#include "money/PieChartView.h"
#include "numpad/ui/ANumPadViewController.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace pk {

class LoanCalculatorSubViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of LoanCalculatorViewController")

    Q_PROPERTY(int viewMode READ viewMode CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)

    // Inputs (mode 1: amount, years, months, rate, start date; mode 2: loan A and loan B).
    Q_PROPERTY(QString amountInput READ amountInput NOTIFY textsChanged)
    Q_PROPERTY(QString termYearInput READ termYearInput NOTIFY textsChanged)
    Q_PROPERTY(QString termMonthInput READ termMonthInput NOTIFY textsChanged)
    Q_PROPERTY(QString annualInterestRateInput READ annualInterestRateInput NOTIFY textsChanged)
    Q_PROPERTY(QString startDateInput READ startDateInput NOTIFY textsChanged)
    Q_PROPERTY(QString amountInput2 READ amountInput2 NOTIFY textsChanged)
    Q_PROPERTY(QString termMonthInput2 READ termMonthInput2 NOTIFY textsChanged)
    Q_PROPERTY(QString annualInterestRateInput2 READ annualInterestRateInput2 NOTIFY textsChanged)
    // Outputs of loan A (mode 1: the loan) and loan B.
    Q_PROPERTY(QString monthlyPayment READ monthlyPayment NOTIFY textsChanged)
    Q_PROPERTY(QString monthlyAvgInterest READ monthlyAvgInterest NOTIFY textsChanged)
    Q_PROPERTY(QString totalInterest READ totalInterest NOTIFY textsChanged)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY textsChanged)
    Q_PROPERTY(QString monthlyPayment2 READ monthlyPayment2 NOTIFY textsChanged)
    Q_PROPERTY(QString monthlyAvgInterest2 READ monthlyAvgInterest2 NOTIFY textsChanged)
    Q_PROPERTY(QString totalInterest2 READ totalInterest2 NOTIFY textsChanged)
    Q_PROPERTY(QString totalAmount2 READ totalAmount2 NOTIFY textsChanged)

    // Focus: the index into arrayOfInputs, and the blinking marker on it.
    Q_PROPERTY(int currentInput READ currentInput NOTIFY currentInputChanged)
    Q_PROPERTY(int inputCount READ inputCount CONSTANT)
    Q_PROPERTY(bool markerVisible READ markerVisible NOTIFY markerVisibleChanged)

    // The start date's picker (mode 1).
    Q_PROPERTY(bool datePickerVisible READ datePickerVisible NOTIFY datePickerVisibleChanged)
    Q_PROPERTY(int pickerYear READ pickerYear NOTIFY textsChanged)
    Q_PROPERTY(int pickerMonth READ pickerMonth NOTIFY textsChanged)
    Q_PROPERTY(int pickerDay READ pickerDay NOTIFY textsChanged)
    // The years the picker offers: firstPickerYear .. firstPickerYear + pickerYearCount - 1.
    Q_PROPERTY(int firstPickerYear READ firstPickerYear CONSTANT)
    Q_PROPERTY(int pickerYearCount READ pickerYearCount CONSTANT)

    // Charts: each bar as {drawn, interestWidth, interestLabelWidth, interestLabel,
    // principalLabel} for a bar pieBarWidth points wide; the comparison chart as one
    // {caption, heightA, heightB} per quantity.
    Q_PROPERTY(qreal pieBarWidth READ pieBarWidth CONSTANT)
    Q_PROPERTY(QVariantMap pieChart1 READ pieChart1 NOTIFY chartsChanged)
    Q_PROPERTY(QVariantMap pieChart2 READ pieChart2 NOTIFY chartsChanged)
    Q_PROPERTY(QVariantList barChart READ barChart NOTIFY chartsChanged)

public:
    // Indices into arrayOfInputs.
    enum AmortizationInput { Amount = 0, TermYear = 1, TermMonth = 2, AnnualInterestRate = 3, StartDate = 4 };
    enum ComparisonInput { AmountA = 0, AmountB = 1, TermA = 2, TermB = 3, RateA = 4, RateB = 5 };
    Q_ENUM(AmortizationInput)
    Q_ENUM(ComparisonInput)

    static constexpr double kBlinkInterval = 0.6;  // seconds
    static constexpr double kAmortizationBarWidth = 300;
    static constexpr double kComparisonBarWidth = 280;

    // Loads the tab's stored inputs (defaults are registered by LoanCalculatorViewController)
    // and runs the calculation. `lastCurrencySymbol`: the region's currency symbol when the
    // inputs were last stored, read by the tool before either tab stores anything.
    LoanCalculatorSubViewController(AppContext& context, int viewMode, const std::string& lastCurrencySymbol,
                                    QObject* parent = nullptr);
    ~LoanCalculatorSubViewController() override;

    int viewMode() const { return viewMode_; }
    ANumPadViewController* numPad() const { return numPad_; }

    QString amountInput() const { return input(viewMode_ == 1 ? int(Amount) : int(AmountA)); }
    QString termYearInput() const { return viewMode_ == 1 ? input(TermYear) : QString(); }
    QString termMonthInput() const { return input(viewMode_ == 1 ? int(TermMonth) : int(TermA)); }
    QString annualInterestRateInput() const {
        return input(viewMode_ == 1 ? int(AnnualInterestRate) : int(RateA));
    }
    QString startDateInput() const { return viewMode_ == 1 ? input(StartDate) : QString(); }
    QString amountInput2() const { return viewMode_ == 2 ? input(AmountB) : QString(); }
    QString termMonthInput2() const { return viewMode_ == 2 ? input(TermB) : QString(); }
    QString annualInterestRateInput2() const { return viewMode_ == 2 ? input(RateB) : QString(); }
    QString monthlyPayment() const { return output(0, 0); }
    QString monthlyAvgInterest() const { return output(0, 1); }
    QString totalInterest() const { return output(0, 2); }
    QString totalAmount() const { return output(0, 3); }
    QString monthlyPayment2() const { return output(1, 0); }
    QString monthlyAvgInterest2() const { return output(1, 1); }
    QString totalInterest2() const { return output(1, 2); }
    QString totalAmount2() const { return output(1, 3); }

    // The input at an index of arrayOfInputs.
    Q_INVOKABLE QString input(int index) const;
    int currentInput() const { return currentInput_; }
    int inputCount() const { return static_cast<int>(inputs_.size()); }
    bool markerVisible() const { return markerVisible_; }
    bool datePickerVisible() const { return datePickerVisible_; }
    int pickerYear() const { return pickerDate_.year; }
    int pickerMonth() const { return pickerDate_.month; }
    int pickerDay() const { return pickerDate_.day; }
    static constexpr int kFirstPickerYear = 1900;
    static constexpr int kLastPickerYear = 2100;
    int firstPickerYear() const { return kFirstPickerYear; }
    int pickerYearCount() const { return kLastPickerYear - kFirstPickerYear + 1; }
    const CalendarDay& startDate() const { return pickerDate_; }
    qreal pieBarWidth() const { return viewMode_ == 1 ? kAmortizationBarWidth : kComparisonBarWidth; }
    QVariantMap pieChart1() const { return pieChartMap(pie_[0]); }
    QVariantMap pieChart2() const { return pieChartMap(pie_[1]); }
    QVariantList barChart() const;
    const PieChartView& pieChartView(int loan) const { return pie_[loan]; }
    const BarChartView& barChartView() const { return bars_; }
    // Whether an input holds money (currency-formatted).
    bool isMoneyInput(int index) const;

    // ---- focus and the pad -----------------------------------------------------------------
    // A touch on (or within 20 points of) an input. Money, term and rate inputs are cleared and
    // the pad targets them; the start date opens the date picker instead.
    Q_INVOKABLE void moveFocusToNewInput(int newIndex);
    // Where an input lies in the tab's view, for the pad to keep it visible (points).
    Q_INVOKABLE void setInputFrame(int index, qreal top, qreal height);

    // ---- actions ---------------------------------------------------------------------------
    Q_INVOKABLE void calculateAmortizationSchedule();
    Q_INVOKABLE void resetValues();
    Q_INVOKABLE void writeToStorage();
    Q_INVOKABLE void dateChanged(int year, int month, int day);
    Q_INVOKABLE void closeDatePicker();
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    // Mode 1: the schedule screen for the loan as the inputs give it.
    Q_INVOKABLE void scheduleButton();
    // Both modes: the e-mail report.
    Q_INVOKABLE void sendScheduleWithemail();
    // The report picture, JPEG-encoded.
    Bytes getImageData();
    LoanReportContent reportContent() const;
    void alertMaximumTerm();
    // The loan the inputs describe (0 loan A, 1 loan B), the term cut to the limit.
    LoanResult loanFromInputs(int loan) const;

    // ---- screen life cycle (LoanCalculatorViewController) ----------------------------------
    void startBlinking();
    void stopBlinking();
    void hideNumPad();

signals:
    void textsChanged();
    void currentInputChanged();
    void markerVisibleChanged();
    void datePickerVisibleChanged();
    void chartsChanged();

private:
    struct LoanInputs {
        int amount, termYear, termMonth, rate;  // indices; termYear -1 when the loan has none
    };
    LoanInputs loanInputs(int loan) const;
    QString output(int loan, int which) const;
    QVariantMap pieChartMap(const PieChartView& pie) const;
    QString zeroTextFor(int index) const;
    void setInput(int index, const QString& text);
    void setOutputs(int loan, const LoanResult& result);
    void setCurrentInput(int index);
    void setMarkerVisible(bool visible);
    void setDatePickerVisible(bool visible);
    void setPickerDate(const CalendarDay& day);
    void load(const std::string& lastCurrencySymbol);
    void updateBarChart();
    void installPadDelegate();
    // Pad callbacks.
    void numberPadWillAppear();
    void valueChanged();
    void numberPadClickedNextButton();
    void commitAllClear();
    void commitClose();

    AppContext& ctx_;
    const int viewMode_;
    LoanFormats formats_;
    ANumPadViewController* numPad_;
    std::vector<QString> inputs_;   // arrayOfInputs
    std::vector<QString> outputs_;  // loan A's four, then loan B's
    struct Frame {
        double top = 0, height = 0;
    };
    std::vector<Frame> frames_;
    int currentInput_ = 0;
    int padTarget_ = -1;  // the input the pad writes into
    bool markerVisible_ = true;
    bool datePickerVisible_ = false;
    CalendarDay pickerDate_;
    PieChartView pie_[2];
    BarChartView bars_;
    TimerId blinkTimer_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
