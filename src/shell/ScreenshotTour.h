#pragma once
// The screenshot tour of `pocketkit --screenshots DIR`: visits the springboard in every theme,
// its editing mode, every screen of the Settings area and every tool whose screen is part of the
// application, and saves one PNG per stop, named after the stop.
//
// The shell's own stops are a table in ScreenshotTour.cpp; tools add theirs to the screen
// catalog (ScreenCatalog::registerTourStop). A stop whose screen is not registered, or whose
// screen does not come up, fails the tour: the application exits with 1.

#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "foundation/PlistValue.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QQuickWindow;

namespace pk {

class AppShell;

class ScreenshotTour : public QObject {
    Q_OBJECT

public:
    struct Stop {
        QString name;                               // the PNG's name, without ".png"
        std::vector<QString> screens;               // pushed in order, without animation
        std::function<void(AppShell&)> setUp = {};  // runs before the screens are pushed
        int settleMs = 450;                         // time for animations and pictures before the shot
        QString expectedScreen = {};  // on top when the picture is taken; default: the last pushed
        std::function<void(AppShell&)> tearDown = {};  // runs after the picture, before the next stop
        // The arguments each pushed screen is opened with; none when absent.
        std::function<PlistDict(AppShell&, const std::string& screen)> arguments = {};
    };
    // The stops in order: the table of fixed stops, then one per tool screen registered.
    static std::vector<Stop> stops();

    ScreenshotTour(AppShell& shell, QQuickWindow& window, QString dir, QObject* parent = nullptr);
    // Takes only the stops whose names start with the prefix (all when it is empty).
    void onlyStopsStartingWith(QString prefix) { prefix_ = std::move(prefix); }
    // The tour for its texts only (`pocketkit --text-tour`): every stop is opened and drawn, but no
    // picture is saved and each stop settles for a quarter of its time, so that checking a
    // language's texts on every screen costs a fraction of the picture tour.
    void setTextsOnly(bool textsOnly) { textsOnly_ = textsOnly; }
    // At every stop, walks the accessibility tree and prints a line "Accessibility STOP: ..." for
    // each control a screen reader could not name (AccessibilityCheck).
    void setCheckAccessibility(bool check) { checkAccessibility_ = check; }
    // Runs the tour on the event loop; the application exits with 0 when every picture was
    // saved, 1 otherwise.
    void start();
    const QStringList& saved() const { return saved_; }

private:
    void visit(size_t index);
    void shoot(size_t index);
    void reset();

    AppShell& shell_;
    QQuickWindow& window_;
    QString dir_;
    QString prefix_;
    std::vector<Stop> stops_;
    QStringList saved_;
    bool textsOnly_ = false;
    bool checkAccessibility_ = false;
    int shown_ = 0;
    // What the tour changes is put back at the end.
    ThemeChoice originalTheme_;
    std::optional<std::vector<ToolEntry>> originalRegistry_;
    std::map<std::string, PlistValue> originalPasscode_;  // the passcode settings there were
    std::string originalRateServer_;
    bool failed_ = false;
};

}  // namespace pk
