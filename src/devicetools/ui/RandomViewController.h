#pragma once
// The random-number tool (tool ID 12): a whole number between a lowest and a highest number
// typed on the shared number pad. The button or a shake starts a short animation of changing
// numbers that settles on the result; the bounds and the result are remembered. Taps and
// shakes while the animation runs are ignored.

#include "devicetools/RandomNumber.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"
#include "numpad/ui/ANumPadViewController.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <random>

namespace pk {

class RandomViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString smallNumber READ smallNumber NOTIFY numbersChanged)
    Q_PROPERTY(QString largeNumber READ largeNumber NOTIFY numbersChanged)
    Q_PROPERTY(QString randomNumber READ randomNumber NOTIFY numbersChanged)
    Q_PROPERTY(int currentInput READ currentInput NOTIFY currentInputChanged)  // 0 lowest, 1 highest
    Q_PROPERTY(bool indicatorVisible READ indicatorVisible NOTIFY indicatorVisibleChanged)
    Q_PROPERTY(bool generating READ generating NOTIFY generatingChanged)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)

public:
    static constexpr int kToolID = ToolIds::Random;
    static constexpr double kTickInterval = 0.1;
    static constexpr double kBlinkInterval = 0.6;
    enum Input { Lowest = 0, Highest = 1 };
    Q_ENUM(Input)

    explicit RandomViewController(QObject* parent = nullptr);
    // seed: a fixed seed for the draws (tests); without one the generator is seeded once per
    // opening from the system's random source.
    explicit RandomViewController(AppContext& context, std::optional<std::uint64_t> seed = std::nullopt,
                                  QObject* parent = nullptr);
    ~RandomViewController() override;

    static void registerDefaults(AppContext& context);

    QString title() const;
    QString smallNumber() const { return small_; }
    QString largeNumber() const { return large_; }
    QString randomNumber() const { return result_; }
    int currentInput() const { return currentInput_; }
    bool indicatorVisible() const { return indicatorVisible_; }
    bool generating() const { return timer_ != 0; }
    ANumPadViewController* numPad() const { return numPad_; }

    void accelerometerDidAccelerate(const AccelerationSample& s);

    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    // The generate button (and a shake).
    Q_INVOKABLE void buttonGenerate();
    // A touch on an input: the pad edits it.
    Q_INVOKABLE void selectInput(int input);
    Q_INVOKABLE void appsAction();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void numbersChanged();
    void currentInputChanged();
    void indicatorVisibleChanged();
    void generatingChanged();

private:
    void setRandomNumber();
    void finish();
    void setInputText(int input, const QString& text);
    void moveIndicatorToControl(int input);
    void startTimer();
    void stopTimer();
    void installPadDelegate();
    void valueChanged();
    void commitAllClear();
    QString formatted(std::int64_t v) const;
    std::optional<std::int64_t> bound(const QString& text) const;

    AppContext& ctx_;
    ANumPadViewController* numPad_;
    std::mt19937_64 engine_;
    RandomShakeFilter shake_;
    QString small_, large_, result_;
    int currentInput_ = Lowest;
    bool indicatorVisible_ = true;
    TimerId blinkTimer_ = 0;
    TimerId timer_ = 0;
    int numGen_ = 0;
    int numRepeat_ = 0;
    bool shown_ = false;
    std::string grouping_, decimal_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
