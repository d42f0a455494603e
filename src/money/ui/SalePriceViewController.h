#pragma once
// The sale-price calculator (tool ID 10): from the original price, a discount, an additional
// markdown and the sales tax it computes the price to pay and the saving. The three
// percentages are sliders (0 to 100) with a field each; a dragged slider snaps down to a
// multiple of 5, a typed value beyond the range is used as the range's end while the field keeps
// what was typed. Fields are typed on the shared number pad and stored after each calculation.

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
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>

namespace pk {

class SalePriceViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)
    Q_PROPERTY(QString originalPrice READ originalPrice NOTIFY textsChanged)
    Q_PROPERTY(QString discountLabel READ discountLabel NOTIFY textsChanged)
    Q_PROPERTY(QString markdownLabel READ markdownLabel NOTIFY textsChanged)
    Q_PROPERTY(QString taxRate READ taxRate NOTIFY textsChanged)
    Q_PROPERTY(QString salePrice READ salePrice NOTIFY textsChanged)
    Q_PROPERTY(QString savings READ savings NOTIFY textsChanged)
    Q_PROPERTY(double sliderDiscount READ sliderDiscount NOTIFY slidersChanged)
    Q_PROPERTY(double sliderMarkdown READ sliderMarkdown NOTIFY slidersChanged)
    Q_PROPERTY(double sliderTax READ sliderTax NOTIFY slidersChanged)
    Q_PROPERTY(int currentInput READ currentInput NOTIFY currentInputChanged)
    Q_PROPERTY(bool markerVisible READ markerVisible NOTIFY markerVisibleChanged)

public:
    static constexpr int kToolID = ToolIds::SalePrice;
    static constexpr double kBlinkInterval = 0.6;

    // Positions in arrayOfInputs; the slider of a percentage field has the same number.
    enum Input { OriginalPrice = 0, Discount = 1, Markdown = 2, Tax = 3 };
    Q_ENUM(Input)

    explicit SalePriceViewController(QObject* parent = nullptr);
    explicit SalePriceViewController(AppContext& context, QObject* parent = nullptr);
    ~SalePriceViewController() override;

    static void registerDefaults(AppContext& context);
    // A sample in the stored fields (for the screenshot tour): 100.00 at 30 % off, 10 % more
    // and 8 % tax.
    static void storeSample(AppContext& context);

    QString title() const;
    ANumPadViewController* numPad() const { return numPad_; }
    Q_INVOKABLE QString input(int index) const;
    QString originalPrice() const { return input(OriginalPrice); }
    QString discountLabel() const { return input(Discount); }
    QString markdownLabel() const { return input(Markdown); }
    QString taxRate() const { return input(Tax); }
    QString salePrice() const { return salePrice_; }
    QString savings() const { return savings_; }
    double sliderDiscount() const { return sliders_[Discount]; }
    double sliderMarkdown() const { return sliders_[Markdown]; }
    double sliderTax() const { return sliders_[Tax]; }
    double sliderValue(int index) const {
        return index >= 1 && index <= 3 ? sliders_[static_cast<std::size_t>(index)] : 0;
    }
    int currentInput() const { return currentInput_; }
    bool markerVisible() const { return markerVisible_; }
    int padTarget() const { return padTarget_; }

    Q_INVOKABLE void calculateSalePrice();
    // The sliders follow the percentage fields (a value beyond 0..100 as the nearest end).
    Q_INVOKABLE void setSliderValue();
    // A slider (1 discount, 2 markdown, 3 tax) was dragged to `value`.
    Q_INVOKABLE void sliderValueChagne(int slider, double value);
    Q_INVOKABLE void moveIndicatorToControl(int input);
    // A touch on a field: it starts from zero and the pad types into it.
    Q_INVOKABLE void focusInput(int input);
    Q_INVOKABLE void commitAllClear();

    // Touches in view coordinates, matched against the frames the view reports (widened by 20
    // to the left and upwards, 40 wider and 30 taller); elsewhere the pad goes.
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
    Q_INVOKABLE QString text(const QString& key) const;
    const ShakeToClear& shake() const { return *shake_; }

signals:
    void textsChanged();
    void slidersChanged();
    void currentInputChanged();
    void markerVisibleChanged();

private:
    void load();
    void setInput(int index, const QString& text);
    void targetPad(int index);
    void setMarkerVisible(bool visible);
    void startBlinking();
    void stopBlinking();

    AppContext& ctx_;
    MoneyTexts texts_{MoneyTexts::MoneyRounding::Nearest};  // the region's plain currency style
    ANumPadViewController* numPad_;
    std::array<QString, 4> inputs_;
    std::array<double, 4> sliders_{0, 30, 0, 0};  // [0] unused
    std::array<QRectF, 4> frames_;
    QString salePrice_;
    QString savings_;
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
