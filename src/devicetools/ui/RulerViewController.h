#pragma once
// The ruler (tool ID 16): a centimetre and an inch scale along the long edge of the screen, a
// needle to slide to an object's end and its reading; the scale scrolls, "+" extends it by the
// needle's length so that longer objects are measured in steps. Positions are in ruler points
// (164 to the inch, 65 to the centimetre); the view scales them to true size on the glass and
// tells the controller how many ruler points tall it is.

#include "devicetools/PhysicalRuler.h"
#include "devicetools/RulerScale.h"
#include "foundation/AppContext.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class RulerViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(qreal screenHeight READ screenHeight WRITE setScreenHeight NOTIFY scaleChanged)
    Q_PROPERTY(int unit READ unit NOTIFY scaleChanged)  // 0 inch, 1 centimetre
    Q_PROPERTY(bool leftToRight READ leftToRight NOTIFY scaleChanged)
    Q_PROPERTY(qreal offset READ offset NOTIFY scaleChanged)
    Q_PROPERTY(qreal needlePos READ needlePos NOTIFY readingChanged)
    Q_PROPERTY(QString wholeText READ wholeText NOTIFY readingChanged)
    Q_PROPERTY(QString fractionText READ fractionText NOTIFY readingChanged)
    Q_PROPERTY(QString unitName READ unitName NOTIFY scaleChanged)
    // The symbol of the other unit, on the key that switches to it.
    Q_PROPERTY(QString otherUnitSymbol READ otherUnitSymbol NOTIFY scaleChanged)
    // The marks on screen, each {y, level, label}: level 0 a whole unit (with its number), 1 a
    // half, 2 the smaller steps (millimetres, sixteenths of an inch).
    Q_PROPERTY(QVariantList centimetreMarks READ centimetreMarks NOTIFY scaleChanged)
    Q_PROPERTY(QVariantList inchMarks READ inchMarks NOTIFY scaleChanged)
    // How far from the needle (ruler points) a touch still takes hold of it; the view sets it
    // from the size of the needle's grip on the screen.
    Q_PROPERTY(qreal needleGrip READ needleGrip WRITE setNeedleGrip NOTIFY scaleChanged)
    // Item units per ruler point, so that 164 ruler points are an inch on the glass: from the
    // screen's density and the stored calibration of this screen.
    Q_PROPERTY(qreal pointScale READ pointScale NOTIFY physicalScaleChanged)
    // The screen gives no plausible size and has not been calibrated: measurements would be off.
    Q_PROPERTY(bool needsCalibration READ needsCalibration NOTIFY physicalScaleChanged)
    // How long the bank card is in item units with the current scale, where the calibration
    // mark starts.
    Q_PROPERTY(qreal cardLength READ cardLength NOTIFY physicalScaleChanged)

public:
    static constexpr int kToolID = ToolIds::Ruler;
    static constexpr double kNeedleGrip = 24;  // points either side of the needle that grab it

    explicit RulerViewController(QObject* parent = nullptr);
    explicit RulerViewController(AppContext& context, QObject* parent = nullptr);

    static void registerDefaults(AppContext& context);

    QString title() const;
    qreal screenHeight() const { return scale_.screenHeight(); }
    void setScreenHeight(qreal h);
    int unit() const { return static_cast<int>(scale_.unit); }
    bool leftToRight() const { return scale_.leftToRight; }
    qreal offset() const { return scale_.offset; }
    qreal needlePos() const { return scale_.needlePos; }
    QString wholeText() const;
    QString fractionText() const;
    QString unitName() const;
    QString otherUnitSymbol() const;
    QVariantList centimetreMarks() const { return marks(RulerUnit::Centimetre); }
    QVariantList inchMarks() const { return marks(RulerUnit::Inch); }
    const RulerScale& scale() const { return scale_; }
    qreal needleGrip() const { return needleGrip_; }
    void setNeedleGrip(qreal points) {
        if (points > 0 && points != needleGrip_) {
            needleGrip_ = points;
            emit scaleChanged();
        }
    }

    qreal pointScale() const;
    bool needsCalibration() const { return !screenPointsPerMm_ && !calibrationFactor_; }
    qreal cardLength() const;
    // The screen the ruler is on: its name and pixel size (for the calibration's key), its
    // density in logical pixels per inch as Qt reports it (0 when unknown), how many window
    // pixels one item unit is, and the device pixel ratio.
    Q_INVOKABLE void setScreen(const QString& name, int widthPixels, int heightPixels, qreal logicalDpi,
                               qreal itemScale, qreal devicePixelRatio);
    // The card's far edge lies cardItemUnits from the screen's top edge: stores this screen's
    // factor; returns false (nothing stored) for a length no card has on a real screen.
    Q_INVOKABLE bool calibrate(qreal cardItemUnits);

    // Places the needle at y (when on the screen), updates the reading and stores the place.
    Q_INVOKABLE void setNeedleView(qreal y);
    // Scrolls the scale by dy points down the screen.
    Q_INVOKABLE void layoutRulerViews(qreal dy);
    // Touches: one that starts on the needle moves it, one elsewhere scrolls the scale.
    Q_INVOKABLE void touchBegan(qreal y);
    Q_INVOKABLE void touchMoved(qreal y);
    Q_INVOKABLE void touchEnded(qreal y);
    // Buttons.
    Q_INVOKABLE void addPosition();
    Q_INVOKABLE void clear();
    Q_INVOKABLE void swapUpDown();
    Q_INVOKABLE void swapLR();
    Q_INVOKABLE void exitRuler();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void scaleChanged();
    void readingChanged();
    void physicalScaleChanged();

private:
    QVariantList marks(RulerUnit unit) const;
    void storeOffset();

    AppContext& ctx_;
    RulerScale scale_;
    bool needleMoveBegan_ = false;
    bool rulerMoveBegan_ = false;
    double rulerMoveStartPoint_ = 0;
    double needleGrip_ = kNeedleGrip;
    std::optional<double> screenPointsPerMm_;  // item units per millimetre the screen reports
    std::optional<double> calibrationFactor_;
    std::string calibrationKey_ = PhysicalRuler::calibrationKey("", 0, 0);
};

}  // namespace pk
