#pragma once
// The tip calculator (tool ID 7). From the bill, an optional sales-tax rate, the tip percentage
// and an optional number of people it computes the tip, the total and each person's share, with
// a rounding mode (Exact, Up, Down, Off) applied to the tip, the total or the share.
//
// Every value lives as the text of its field; each calculation reads the fields back, recomputes
// and rewrites them, and stores them. Inputs are typed on the shared number pad, whose delegate
// callbacks arrive here. Touches on the screen arrive as points in the view's coordinates and
// are matched against the frames the view reports (a field's frame widened by 20 points to the
// left and upwards, 40 wider and 30 taller).

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"
#include "money/MoneyTexts.h"
#include "numpad/ShakeToClear.h"
#include "numpad/ui/ANumPadViewController.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace pk {

class TipsViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)
    Q_PROPERTY(bool useTax READ useTax WRITE setUseTax NOTIFY layoutChanged)
    Q_PROPERTY(bool useSplit READ useSplit WRITE setUseSplit NOTIFY layoutChanged)
    // Inputs, in input order.
    Q_PROPERTY(QString taxValueLabel READ taxValueLabel NOTIFY textsChanged)
    Q_PROPERTY(QString taxRateLabel READ taxRateLabel NOTIFY textsChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY textsChanged)
    Q_PROPERTY(QString tipPercentLabel READ tipPercentLabel NOTIFY textsChanged)
    Q_PROPERTY(QString splitLabel READ splitLabel NOTIFY textsChanged)
    // Outputs.
    Q_PROPERTY(QString tipLabel READ tipLabel NOTIFY textsChanged)
    Q_PROPERTY(QString totalLabel READ totalLabel NOTIFY textsChanged)
    Q_PROPERTY(QString personTotalLabel READ personTotalLabel NOTIFY textsChanged)
    // "Rounding Method (Total)".
    Q_PROPERTY(QString roundingMethodText READ roundingMethodText NOTIFY textsChanged)
    // The caption of the amount before tax: "Pre-Tax Amount" with tax on, the bill without.
    Q_PROPERTY(QString amountCaption READ amountCaption NOTIFY layoutChanged)
    // Rows: input rows 35 points apart with tax and split on, else 50; output rows 33 apart
    // with split on, else 45.
    Q_PROPERTY(int inputRowSpacing READ inputRowSpacing NOTIFY layoutChanged)
    Q_PROPERTY(int outputRowSpacing READ outputRowSpacing NOTIFY layoutChanged)
    // Focus and its blinking frame.
    Q_PROPERTY(int currentInput READ currentInput NOTIFY currentInputChanged)
    Q_PROPERTY(bool markerVisible READ markerVisible NOTIFY markerVisibleChanged)
    // The two choice controls: segment titles, the chosen segment and the highlight's x within
    // the control (following the finger while a touch drags it).
    Q_PROPERTY(QStringList tipChoices READ tipChoices CONSTANT)
    Q_PROPERTY(QStringList roundModeChoices READ roundModeChoices CONSTANT)
    Q_PROPERTY(int roundModeFontSize READ roundModeFontSize CONSTANT)
    Q_PROPERTY(int tipChoice READ tipChoice NOTIFY choicesChanged)
    Q_PROPERTY(int roundMode READ roundMode NOTIFY choicesChanged)
    Q_PROPERTY(qreal tipHighlightX READ tipHighlightX NOTIFY choicesChanged)
    Q_PROPERTY(qreal roundHighlightX READ roundHighlightX NOTIFY choicesChanged)
    Q_PROPERTY(bool tipDragging READ tipDragging NOTIFY choicesChanged)
    Q_PROPERTY(bool roundDragging READ roundDragging NOTIFY choicesChanged)

public:
    static constexpr int kToolID = ToolIds::TipCalc;
    static constexpr double kBlinkInterval = 0.6;  // seconds
    static constexpr double kSegmentWidth = 70;    // points; a control is four segments wide
    static constexpr double kControlWidth = 280;

    // Positions in arrayOfInputs (the order "Next" follows).
    enum Input { TaxValue = 0, TaxRate = 1, Amount = 2, TipPercent = 3, Split = 4 };
    Q_ENUM(Input)
    enum Control { TipPercentChoice = 0, RoundModeChoice = 1 };
    Q_ENUM(Control)

    explicit TipsViewController(QObject* parent = nullptr);
    explicit TipsViewController(AppContext& context, QObject* parent = nullptr);
    ~TipsViewController() override;

    // `registerDefaultValue`: the tool's settings defaults.
    static void registerDefaultValue(AppContext& context);
    // A sample bill in the stored fields, for demonstrations such as the screenshot tour: tax
    // and split on, $100.00 before 7 % tax, a 15 % tip between 3 people rounded up per person.
    static void storeSampleBill(AppContext& context);

    QString title() const;
    ANumPadViewController* numPad() const { return numPad_; }
    bool useTax() const { return useTax_; }
    bool useSplit() const { return useSplit_; }
    void setUseTax(bool on);
    void setUseSplit(bool on);
    Q_INVOKABLE QString input(int index) const;
    QString taxValueLabel() const { return input(TaxValue); }
    QString taxRateLabel() const { return input(TaxRate); }
    QString amountText() const { return input(Amount); }
    QString tipPercentLabel() const { return input(TipPercent); }
    QString splitLabel() const { return input(Split); }
    QString tipLabel() const { return outputs_[0]; }
    QString totalLabel() const { return outputs_[1]; }
    QString personTotalLabel() const { return outputs_[2]; }
    QString roundingMethodText() const;
    QString amountCaption() const;
    int inputRowSpacing() const { return useTax_ && useSplit_ ? 35 : 50; }
    int outputRowSpacing() const { return useSplit_ ? 33 : 45; }
    int currentInput() const { return currentInput_; }
    bool markerVisible() const { return markerVisible_; }
    QStringList tipChoices() const;
    QStringList roundModeChoices() const;
    int roundModeFontSize() const;
    int tipChoice() const { return tipChoice_; }
    int roundMode() const { return roundMode_; }
    qreal tipHighlightX() const { return highlightX_[TipPercentChoice]; }
    qreal roundHighlightX() const { return highlightX_[RoundModeChoice]; }
    bool tipDragging() const { return dragging_ == TipPercentChoice; }
    bool roundDragging() const { return dragging_ == RoundModeChoice; }
    // The field the pad writes into (-1 none), and the focus bookkeeping.
    int padTarget() const { return padTarget_; }
    int lastEnteredValue() const { return lastEnteredValue_; }
    int roundingTarget() const;
    // Whether an input is on screen with the current tax and split settings.
    bool isInputVisible(int index) const;

    // ---- the calculation -------------------------------------------------------------------
    Q_INVOKABLE void calculateTip();
    Q_INVOKABLE void precalculation();
    void setTaxValueLabelWithAmount();
    void setAmountLabelWithTaxValue();
    double getRoundedValue(double value) const;
    Q_INVOKABLE void writeData();

    // ---- choices ---------------------------------------------------------------------------
    Q_INVOKABLE void setRoundModeTo(int mode);
    Q_INVOKABLE void setTipPercent(int index);
    Q_INVOKABLE int indexOfTipPercent() const;
    Q_INVOKABLE void setTipPercentChoiceByValue();
    // The segment a position within a control falls on (left of it the first, right the last).
    static int segmentAt(double xInControl);

    // ---- focus -----------------------------------------------------------------------------
    Q_INVOKABLE void moveFocusToNewInput(int newInput, int oldInput);
    Q_INVOKABLE void moveIndicatorToControl(int input);

    // ---- touches (view coordinates, points) ------------------------------------------------
    Q_INVOKABLE void setInputFrame(int index, qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void setChoiceFrame(int control, qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void touchBegan(qreal x, qreal y);
    // Where the pad's top rests in the view's coordinates: the pad keeps its target in the strip
    // just above it (0: the view does not move).
    Q_INVOKABLE void setPadTop(qreal top) { padTop_ = top; }
    Q_INVOKABLE void touchMoved(qreal x, qreal y);
    Q_INVOKABLE void touchEnded(qreal x, qreal y);

    // ---- pad callbacks ---------------------------------------------------------------------
    void valueChanged();
    void commitClose();
    void numberPadWillAppear();
    void numberPadClickedNextButton();
    Q_INVOKABLE void commitAllClear();

    // ---- screen ----------------------------------------------------------------------------
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    Q_INVOKABLE void showHelp();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE QString text(const QString& key) const;
    const ShakeToClear& shake() const { return *shake_; }

signals:
    void layoutChanged();
    void textsChanged();
    void currentInputChanged();
    void markerVisibleChanged();
    void choicesChanged();

private:
    void load();
    void setInput(int index, const QString& text);
    void setMarkerVisible(bool visible);
    void setHighlightX(int control, double x);
    void startBlinking();
    void stopBlinking();
    void targetPad(int index);
    int firstMoneyInput() const { return useTax_ ? TaxValue : Amount; }
    QString money(double value) const;
    QString percentText(double value) const;
    double readTaxRate() const;
    double readMoneyForTax(int index) const;

    AppContext& ctx_;
    MoneyTexts texts_;
    ANumPadViewController* numPad_;
    std::array<QString, 5> inputs_;
    std::array<QString, 3> outputs_;
    std::array<QRectF, 5> inputFrames_;
    std::array<QRectF, 2> choiceFrames_;
    bool useTax_ = true;
    bool useSplit_ = true;
    int roundMode_ = 0;
    int tipChoice_ = 0;
    int currentInput_ = Amount;
    int padTarget_ = -1;
    double padTop_ = 0;
    int lastEnteredValue_ = 1;
    int lastEnteredAmount_ = -1;
    int firstTouchedLabel_ = -1;
    bool usedFirstTouch_ = false;
    double highlightX_[2] = {0, 0};
    int dragging_ = -1;  // the control a touch drags the highlight of
    int oldIndexOfChoiceView_ = 0;
    bool markerVisible_ = true;
    bool shown_ = false;
    TimerId blinkTimer_ = 0;
    std::unique_ptr<ShakeToClear> shake_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
