#pragma once
// The alarm clock's face: the time in the chosen theme (liquid-crystal digits or flip cards),
// the date and the alarm indicator. Touches show the settings and exit buttons for three
// seconds; with "Gesture" on, moving a finger dims or brightens the face; auto dim blanks it
// after the chosen minutes without touch; with "Use Auto-Lock" off the device stays awake.

#include "AlarmFacePiece.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"
#include "planners/AlarmClockFace.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>

namespace pk {

class AlarmClockViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(int themeId READ themeId NOTIFY themeChanged)
    Q_PROPERTY(QString themeName READ themeName NOTIFY themeChanged)
    Q_PROPERTY(bool lcd READ lcd NOTIFY themeChanged)
    Q_PROPERTY(bool showSeconds READ showSeconds NOTIFY themeChanged)
    Q_PROPERTY(QString hours READ hours NOTIFY ticked)
    Q_PROPERTY(QString minutes READ minutes NOTIFY ticked)
    Q_PROPERTY(QString seconds READ seconds NOTIFY ticked)
    Q_PROPERTY(QString ampm READ ampm NOTIFY ticked)
    Q_PROPERTY(bool colonVisible READ colonVisible NOTIFY ticked)
    Q_PROPERTY(QString weekdayText READ weekdayText NOTIFY ticked)
    Q_PROPERTY(QString dayText READ dayText NOTIFY ticked)
    Q_PROPERTY(QString monthText READ monthText NOTIFY ticked)
    Q_PROPERTY(bool alarmOn READ alarmOn NOTIFY alarmOnChanged)
    Q_PROPERTY(double brightness READ brightness NOTIFY dimmingChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY dimmingChanged)
    Q_PROPERTY(bool buttonsVisible READ buttonsVisible NOTIFY buttonsVisibleChanged)
    Q_PROPERTY(double faceWidth READ faceWidth NOTIFY themeChanged)
    Q_PROPERTY(double faceHeight READ faceHeight NOTIFY themeChanged)
    Q_PROPERTY(bool portrait READ portrait NOTIFY themeChanged)
    // Whether changed flip cards turn over at this tick (not after the face was laid out anew).
    Q_PROPERTY(bool animateCards READ animateCards NOTIFY ticked)

public:
    static constexpr double kButtonHideSeconds = 3;
    static constexpr double kGestureScale = 400;

    explicit AlarmClockViewController(QObject* parent = nullptr);
    explicit AlarmClockViewController(AppContext& context, QObject* parent = nullptr);
    ~AlarmClockViewController() override;

    // Shows the face: settings, theme, idle timer, the engine re-armed, the update timer.
    Q_INVOKABLE void initView();
    Q_INVOKABLE void updateTime();
    // Touches on the face, in points.
    Q_INVOKABLE void touchBegan(double x, double y);
    Q_INVOKABLE void touchMoved(double x, double y);
    Q_INVOKABLE void touchEnded();
    Q_INVOKABLE void settings();
    Q_INVOKABLE void exitAction();
    // The face leaves the screen, or another screen covers it: its timers stop.
    Q_INVOKABLE void viewWillDisappear();
    // The face is on top again after it left or was covered (back from its settings): it is
    // shown anew (settings read again, the engine re-armed, the ticks restarted).
    Q_INVOKABLE void viewDidAppear();
    // The face's pictures, by name ("background", "hourTens" .. "minuteOnes", "secondTens",
    // "secondOnes", "colon", "secondDot", "ampm", "weekday", "dayTens", "dayOnes", "month",
    // "alarm", "info", "exit"), placed in a face of faceWidth x faceHeight points; the same
    // object for a name as long as the face lives, nullptr for an unknown name.
    Q_INVOKABLE pk::AlarmFacePiece* piece(const QString& name) const;
    // The size the face is shown at: wider than tall lays it out for landscape.
    Q_INVOKABLE void setViewSize(double width, double height);

    int themeId() const { return themeId_; }
    QString themeName() const;
    bool lcd() const { return AlarmClockFace::theme(themeId_).lcd; }
    bool showSeconds() const { return showSeconds_; }
    QString hours() const;
    QString minutes() const;
    QString seconds() const;
    QString ampm() const;
    bool colonVisible() const { return tick_.dotOn; }
    QString weekdayText() const;
    QString dayText() const;
    QString monthText() const;
    bool alarmOn() const;
    double brightness() const { return dark_ ? 1.0 : brightness_; }
    bool dark() const { return dark_; }
    bool buttonsVisible() const { return buttonsVisible_; }
    const AlarmFaceTick& currentTick() const { return tick_; }
    AlarmFacePictures pictures() const;
    // The pictures as they are now: {source, down (a flip card's lower half), x, y, w, h,
    // visible} by name.
    QVariantMap pieces() const;
    double faceWidth() const { return layout().width; }
    double faceHeight() const { return layout().height; }
    bool portrait() const { return portrait_; }
    bool animateCards() const { return animateCards_; }
    AlarmFaceLayout layout() const;
    bool updateTimerRunning() const { return updateTimer_ != 0; }
    // The seconds between ticks: half a second on liquid-crystal faces (the colon blinks once a
    // second), a second on flip faces with seconds, a minute on flip faces without.
    double tickInterval() const;
    bool autoDimArmed() const { return autoDimTimer_ != 0; }

signals:
    void themeChanged();
    void ticked();
    void alarmOnChanged();
    void dimmingChanged();
    void buttonsVisibleChanged();

private:
    // Brings every picture up to the current tick, theme and orientation.
    void refreshPieces();
    void readSettings();
    void startUpdateTimer();
    void scheduleTick();
    void tickAt(double instant);
    void stopUpdateTimer();
    void startAutoDimTimer();
    void stopAutoDimTimer();
    void hideButtons();
    void stopTimers();

    AppContext& ctx_;
    int themeId_ = 1;
    bool showSeconds_ = true;
    bool use24Hour_ = false;
    bool useGesture_ = true;
    bool useAutolock_ = true;
    bool shownBefore_ = false;
    bool hidden_ = false;  // left or covered since it was last shown
    bool portrait_ = true;
    bool animateCards_ = false;
    bool dotIsOn_ = false;
    AlarmFaceTick tick_;
    double brightness_ = 0;
    bool dark_ = false;
    bool buttonsVisible_ = false;
    double lastX_ = 0, lastY_ = 0;
    TimerId updateTimer_ = 0, buttonHideTimer_ = 0, autoDimTimer_ = 0;
    double nextTickAt_ = 0;
    std::map<QString, AlarmFacePiece*> pieces_;
    int observer_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
