#pragma once
// "Price Grab" (tool ID 9): the price and size (or quantity, or count) of two offers A and B,
// both unit prices, which one is dearer per unit, and the chart behind the form
// (PriceCheckerBarChartView, drawn through the host's canvas). Fields are plain numbers typed
// on the shared number pad; all seven texts are stored after each calculation.

#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"
#include "money/MoneyTexts.h"
#include "money/PriceCheckerBarChartView.h"
#include "numpad/ShakeToClear.h"
#include "numpad/ui/ANumPadViewController.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace pk {

class PriceCompareViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)
    Q_PROPERTY(QString priceA READ priceA NOTIFY textsChanged)
    Q_PROPERTY(QString priceB READ priceB NOTIFY textsChanged)
    Q_PROPERTY(QString sizeA READ sizeA NOTIFY textsChanged)
    Q_PROPERTY(QString sizeB READ sizeB NOTIFY textsChanged)
    Q_PROPERTY(QString unitPriceA READ unitPriceA NOTIFY textsChanged)
    Q_PROPERTY(QString unitPriceB READ unitPriceB NOTIFY textsChanged)
    Q_PROPERTY(QString resultCompare READ resultCompare NOTIFY textsChanged)
    // The chart is drawn at chartScale pixels per point (see chartPicture).
    Q_PROPERTY(qreal chartScale READ chartScale WRITE setChartScale NOTIFY chartChanged)
    Q_PROPERTY(int currentInput READ currentInput NOTIFY currentInputChanged)
    Q_PROPERTY(bool markerVisible READ markerVisible NOTIFY markerVisibleChanged)

public:
    static constexpr int kToolID = ToolIds::PriceGrab;
    static constexpr double kBlinkInterval = 0.6;

    // Positions in arrayOfInputs (the order "Next" follows).
    enum Input { PriceA = 0, PriceB = 1, SizeA = 2, SizeB = 3 };
    Q_ENUM(Input)

    explicit PriceCompareViewController(QObject* parent = nullptr);
    explicit PriceCompareViewController(AppContext& context, QObject* parent = nullptr);
    ~PriceCompareViewController() override;

    static void registerDefaults(AppContext& context);
    // A sample (for the screenshot tour): 3.00 for 2 against 4.00 for 3.
    static void storeSample(AppContext& context);

    QString title() const;
    ANumPadViewController* numPad() const { return numPad_; }
    Q_INVOKABLE QString input(int index) const;
    QString priceA() const { return input(PriceA); }
    QString priceB() const { return input(PriceB); }
    QString sizeA() const { return input(SizeA); }
    QString sizeB() const { return input(SizeB); }
    QString unitPriceA() const { return outputs_[0]; }
    QString unitPriceB() const { return outputs_[1]; }
    QString resultCompare() const { return outputs_[2]; }
    // The chart as a picture drawn through the host, at chartScale pixels per point.
    const Image& chartPicture() const;
    qreal chartScale() const { return chartScale_; }
    void setChartScale(qreal scale);
    int currentInput() const { return currentInput_; }
    bool markerVisible() const { return markerVisible_; }
    int padTarget() const { return padTarget_; }
    // What the chart last drew.
    const PriceCheckerBarChartView& chart() const { return chart_; }

    Q_INVOKABLE void updateResultForPriceChecker();
    Q_INVOKABLE void moveIndicatorToControl(int input);
    // A touch on a field: it starts from zero and the pad types into it.
    Q_INVOKABLE void focusInput(int input);
    Q_INVOKABLE void commitAllClear();

    Q_INVOKABLE void setInputFrame(int index, qreal x, qreal y, qreal width, qreal height);
    Q_INVOKABLE void touchBegan(qreal x, qreal y);
    // Where the pad's top rests in the view's coordinates: the pad keeps its target in the strip
    // just above it (0: the view does not move).
    Q_INVOKABLE void setPadTop(qreal top) { padTop_ = top; }

    void valueChanged();
    void commitClose();
    void numberPadClickedNextButton();
    void numberPadWillAppear();

    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    Q_INVOKABLE void showHelp();
    // The two offers as a comma-separated file, attached to a new mail (an alert when the host
    // has no mail).
    Q_INVOKABLE void exportButton();
    Q_INVOKABLE QString text(const QString& key) const;
    const ShakeToClear& shake() const { return *shake_; }

signals:
    void textsChanged();
    void chartChanged();
    void currentInputChanged();
    void markerVisibleChanged();

private:
    void load();
    void setInput(int index, const QString& text);
    void targetPad(int index);
    void drawChart();
    // The picture of chart_ at chartScale_.
    void renderChart() const;
    void setMarkerVisible(bool visible);
    void startBlinking();
    void stopBlinking();

    AppContext& ctx_;
    MoneyTexts texts_;
    ANumPadViewController* numPad_;
    std::array<QString, 4> inputs_;
    std::array<QString, 3> outputs_;
    std::array<QRectF, 4> frames_;
    PriceCheckerBarChartView chart_;
    // The first picture waits for the view to ask for it, by then at the view's scale.
    mutable Image chartPicture_;
    mutable bool chartPending_ = false;
    bool loading_ = false;
    qreal chartScale_ = 1;
    int currentInput_ = 0;
    int padTarget_ = -1;
    double padTop_ = 0;
    bool markerVisible_ = true;
    bool shown_ = false;
    TimerId blinkTimer_ = 0;
    std::unique_ptr<ShakeToClear> shake_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
