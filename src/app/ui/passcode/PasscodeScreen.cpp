#include "app/ui/passcode/PasscodeScreen.h"

#include "foundation/AppContext.h"
#include "foundation/Strings.h"

#include <cmath>
#include <cstdio>

namespace pk {

namespace {
PasscodeScreen* newestScreen = nullptr;
}

PasscodeScreen* PasscodeScreen::newest() { return newestScreen; }

PasscodeScreen::PasscodeScreen(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), request_(PasscodeCheck::takePending()) {
    newestScreen = this;
    if (!request_) request_ = std::make_shared<PasscodeRequest>();
    request_->result = false;
    lockedOut();
}

PasscodeScreen::~PasscodeScreen() {
    if (newestScreen == this) newestScreen = nullptr;
    if (closeTimer_) ctx_.host.cancelTimer(closeTimer_);
    if (lockTimer_) ctx_.host.cancelTimer(lockTimer_);
    // Closed from outside (the application went to the background): the opener learns it now.
    PasscodeCheck::finish(request_);
}

bool PasscodeScreen::verify(const std::string& text) {
    const bool ok = request_->delegate && request_->delegate->verifyPasscode(text, request_->tag);
    request_->result = ok;
    lockedOut();
    return ok;
}

bool PasscodeScreen::change(const std::optional<std::string>& oldPasscode, const std::string& newPasscode,
                            const std::string& hint) {
    const bool ok = request_->delegate &&
                    request_->delegate->canPasscodeChangeFrom(oldPasscode, newPasscode, hint, request_->tag);
    request_->result = ok;
    lockedOut();
    return ok;
}

void PasscodeScreen::closeSoon() {
    if (closed_ || closeTimer_) return;
    closeTimer_ = ctx_.host.startTimer(0.01, false, lifetime_.guard([this] {
        closeTimer_ = 0;
        close(true);
    }));
}

void PasscodeScreen::cancel() {
    request_->result = false;
    close(true);
}

void PasscodeScreen::close(bool animated) {
    if (closed_) return;
    closed_ = true;
    if (PasscodeLock::isPasscodeScreen(ctx_.host.visibleScreen())) ctx_.host.dismissScreen(animated);
    PasscodeCheck::finish(request_);
}

bool PasscodeScreen::lockedOut() {
    const double remaining =
        request_->lockoutRemaining
            ? request_->lockoutRemaining()
            : PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase).lockoutRemaining();
    QString text;
    if (remaining > 0) {
        const int minutes = static_cast<int>(std::ceil(remaining / 60.0));
        const std::string format =
            Strings::tr("common", minutes == 1 ? "Too many attempts. Try again in 1 minute."
                                               : "Too many attempts. Try again in %d minutes.");
        char buf[256];
        std::snprintf(buf, sizeof buf, format.c_str(), minutes);
        text = QString::fromStdString(buf);
        if (!lockTimer_)
            lockTimer_ = ctx_.host.startTimer(1, true, lifetime_.guard([this] {
                if (!lockedOut()) {
                    ctx_.host.cancelTimer(lockTimer_);
                    lockTimer_ = 0;
                }
            }));
    }
    if (text != lockoutText_) {
        lockoutText_ = text;
        emit lockoutChanged();
    }
    return remaining > 0;
}

QString PasscodeScreen::text(const char* key) { return QString::fromStdString(Strings::tr("common", key)); }

QString PasscodeScreen::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
