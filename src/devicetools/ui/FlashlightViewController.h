#pragma once
// The flashlight (tool ID 11): the whole screen lit in a chosen colour and brightness or a
// picture, the camera's LED torch where there is one, and light effects (SOS, strobe and
// coloured patterns) on the screen and the torch. A tap shows or hides the sliding menu
// (brightness bar, colour bar, effects with their speed slider, pictures); the menu hides
// itself 5 s after its last use. The screen never dims while the flashlight is shown.

#include "devicetools/FlashlightEffects.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace pk {

class FlashlightViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // What the screen shows now (an effect's step, black under a lit torch, or the chosen colour).
    Q_PROPERTY(qreal red READ red NOTIFY screenChanged)
    Q_PROPERTY(qreal green READ green NOTIFY screenChanged)
    Q_PROPERTY(qreal blue READ blue NOTIFY screenChanged)
    Q_PROPERTY(qreal alpha READ alpha NOTIFY screenChanged)
    // The chosen picture's file URL, shown over the colour; empty when none is chosen or an
    // effect or the torch paints the screen.
    Q_PROPERTY(QString pictureSource READ pictureSource NOTIFY screenChanged)
    Q_PROPERTY(int pictureNumber READ pictureNumber NOTIFY screenChanged)
    Q_PROPERTY(int brightnessStep READ brightnessStep NOTIFY screenChanged)
    Q_PROPERTY(int currentEffect READ currentEffect NOTIFY effectChanged)  // -1 none
    Q_PROPERTY(qreal strobeSpeedFactor READ strobeSpeedFactor WRITE speedChanged NOTIFY effectChanged)
    Q_PROPERTY(bool isMenuVisible READ isMenuVisible NOTIFY menuChanged)
    Q_PROPERTY(int currentSubmenu READ currentSubmenu NOTIFY
                   menuChanged)  // -1 none, 1 brightness, 2 colour, 3 effects, 4 pictures
    Q_PROPERTY(bool isLEDAvailable READ isLEDAvailable CONSTANT)
    Q_PROPERTY(bool isTorchOn READ isTorchOn NOTIFY torchChanged)
    Q_PROPERTY(QStringList effectNames READ effectNames CONSTANT)
    Q_PROPERTY(QStringList thumbnailSources READ thumbnailSources CONSTANT)

public:
    static constexpr int kToolID = ToolIds::Flashlight;
    static constexpr double kMenuIdleTime = 5.0;
    enum Submenu { NoSubmenu = -1, Brightness = 1, ColorMenu = 2, Effects = 3, Pictures = 4 };
    Q_ENUM(Submenu)

    explicit FlashlightViewController(QObject* parent = nullptr);
    explicit FlashlightViewController(AppContext& context, QObject* parent = nullptr);
    ~FlashlightViewController() override;

    static void registerDefaults(AppContext& context);
    // Arguments for demonstrations such as the screenshot tour: the flashlight opens showing its
    // menu on this submenu, or running this effect frozen at this step.
    static PlistDict menuArguments(int submenu);
    static PlistDict effectFrameArguments(int effect, int step);

    qreal red() const { return shown_.r; }
    qreal green() const { return shown_.g; }
    qreal blue() const { return shown_.b; }
    qreal alpha() const { return shown_.a; }
    QString pictureSource() const;
    int pictureNumber() const { return picture_; }
    int brightnessStep() const;
    int currentEffect() const { return effect_; }
    qreal strobeSpeedFactor() const { return speed_; }
    bool isMenuVisible() const { return menuVisible_; }
    int currentSubmenu() const { return submenu_; }
    bool isLEDAvailable() const { return ledAvailable_; }
    bool isTorchOn() const { return torchOn_; }
    QStringList effectNames() const;
    QStringList thumbnailSources() const;
    const Color& currentColor() const { return current_; }
    int effectLoopCount() const { return step_; }

    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    // Leaving the front puts the torch out and holds a running effect; coming back lights the
    // torch again when it was on and goes on with the effect. The life cycle calls both.
    void applicationWillResignActive();
    void applicationDidBecomeActive();
    // A touch on the screen outside the menu's bars: stops an effect, shows or hides the menu.
    Q_INVOKABLE void touchScreen();
    Q_INVOKABLE void showSubmenu(int submenu);
    Q_INVOKABLE void setEffect(int effect);
    Q_INVOKABLE void speedChanged(qreal factor);
    // The brightness and colour bars: a touch at x (points along the 320-point bar); isFinal on lift.
    Q_INVOKABLE void setAlphaWithTouches(qreal x, bool isFinal);
    Q_INVOKABLE void setBackgroundColorWithRange(qreal x, bool isFinal);
    Q_INVOKABLE void changeImageTo(int number);
    Q_INVOKABLE void photoDelete();
    Q_INVOKABLE void toggleTorch();
    Q_INVOKABLE void exitApp();
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void screenChanged();
    void effectChanged();
    void menuChanged();
    void torchChanged();

private:
    void paint(const Color& c);
    void paintCurrent();
    void runStep();
    void stopEffect();
    void storeColor();
    void menuUsed();
    void setMenuVisible(bool visible);
    void setTorchOn();
    void setTorchOff();

    AppContext& ctx_;
    ScreenRequest request_;  // what the screen was opened with, acted on as it first appears
    Color current_{1, 1, 1, 1};
    Color shown_{1, 1, 1, 1};
    int picture_ = 0;
    bool ledAvailable_ = false;
    bool torchOn_ = false;
    bool ledInitialized_ = false;
    int effect_ = -1;
    std::vector<EffectStep> steps_;
    int step_ = 0;
    bool frozen_ = false;  // a demonstration frame: the effect does not advance
    TimerId strobeTimer_ = 0;
    double speed_ = 0;
    bool menuVisible_ = false;
    int submenu_ = NoSubmenu;
    TimerId menuIdleTimer_ = 0;
    bool shown_screen_ = false;
    // Held while the application is away from the front.
    bool away_ = false;
    bool torchWasOn_ = false;
    bool effectHeld_ = false;
    int lifecycleListener_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
