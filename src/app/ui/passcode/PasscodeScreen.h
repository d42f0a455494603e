#pragma once
// What both passcode screens share: the request they were opened with, the answer they write
// into its result flag, closing (0.01 s after an accepted answer, at once on "Cancel"), and the
// lock on entry after too many wrong answers.

#include "app/PasscodeGuard.h"
#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

struct AppContext;

class PasscodeScreen : public QObject {
    Q_OBJECT
    // Known to QML as the base of both screens, so their views see the shared properties.
    QML_ANONYMOUS
    Q_PROPERTY(int mode READ mode CONSTANT)
    Q_PROPERTY(bool showCancelButton READ showCancelButton CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    // "" while entry is open, else how long it stays locked.
    Q_PROPERTY(QString lockoutText READ lockoutText NOTIFY lockoutChanged)

public:
    ~PasscodeScreen() override;
    // The passcode screen made last and still open (the screenshot tour types on it).
    static PasscodeScreen* newest();

    int mode() const { return request_->mode; }
    int tag() const { return request_->tag; }
    bool showCancelButton() const {
        return request_->showCancelButton && request_->mode != PasscodeMode::StartUp;
    }
    virtual QString title() const = 0;
    QString lockoutText() const { return lockoutText_; }
    bool closed() const { return closed_; }
    bool result() const { return request_->result; }

    // Closes the screen, leaving the result flag false.
    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void lockoutChanged();

protected:
    // A text of the "common" table (the derived classes' own `tr` is Qt's).
    static QString text(const char* key);
    // Takes the waiting request (a screen opened without one checks the stored passcode).
    PasscodeScreen(AppContext& context, QObject* parent);
    bool verify(const std::string& text);
    bool change(const std::optional<std::string>& oldPasscode, const std::string& newPasscode,
                const std::string& hint);
    void closeSoon();
    // Whether entry is locked now; refreshes lockoutText and a one-second timer that ends it.
    bool lockedOut();

    AppContext& ctx_;
    std::shared_ptr<PasscodeRequest> request_;

private:
    void close(bool animated);
    bool closed_ = false;
    TimerId closeTimer_ = 0;
    TimerId lockTimer_ = 0;
    QString lockoutText_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
