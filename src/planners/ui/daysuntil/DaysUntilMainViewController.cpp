#include "DaysUntilMainViewController.h"

#include "EventEdit.h"

#include "DaysUntilViews.h"
#include "app/PasscodeGuard.h"
#include "app/PasscodeLock.h"
#include "formats/DaysUntilCalendar.h"
#include "formats/ICalendar.h"
#include "foundation/MailExport.h"
#include "foundation/Strings.h"

namespace pk {

namespace {
// Named apart from QObject::tr, which member functions would reach first.
QString text(const char* key) { return QString::fromStdString(Strings::tr("common", key)); }
}  // namespace

DaysUntilMainViewController::DaysUntilMainViewController(QObject* parent)
    : DaysUntilMainViewController(AppContext::require("DaysUntilMainViewController"), parent) {}

DaysUntilMainViewController::DaysUntilMainViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), doc_(DaysUntilDocument::shared(context)),
      guard_(context.host, context.settings, context.build.passphrase, "DaysUntilMainViewController") {
    guard_.becameActive = [this] { rebuild(); };
    DaysUntilPhotoSlideViewController::resetPage();
    connect(doc_.get(), &DaysUntilDocument::changed, this, &DaysUntilMainViewController::contentChanged);
}

DaysUntilMainViewController::~DaysUntilMainViewController() { stopTimer(); }

QString DaysUntilMainViewController::title() const {
    return QString::fromStdString(ctx_.nameForToolID(kToolId, Strings::tr("common", "Days Until")));
}
QString DaysUntilMainViewController::addTitle() const { return text("Add"); }
QString DaysUntilMainViewController::emptyText() const { return text("No Events"); }
bool DaysUntilMainViewController::empty() const { return doc_->data().ddayArray().empty(); }

void DaysUntilMainViewController::stopTimer() {
    if (timer_) ctx_.host.cancelTimer(timer_);
    timer_ = 0;
    emit timerRunningChanged();
}

void DaysUntilMainViewController::viewWillAppear() {
    guard_.viewWillAppear();
    rebuild();
}

void DaysUntilMainViewController::rebuild() {
    stopTimer();
    doc_->rebuild();
    int index = static_cast<int>(ctx_.settings.integerForKey(DaysUntilSettings::LastViewIndex));
    if (index < 0 || index > 2) index = 0;
    if (index != 0 && !doc_->hasPhotos()) {
        index = 0;
        ctx_.settings.setInteger(DaysUntilSettings::LastViewIndex, 0);
        ctx_.settings.synchronize();
    }
    if (index != viewIndex_) {
        viewIndex_ = index;
        emit viewIndexChanged();
    }
    // Countdowns change every second; without one nothing on the list changes by itself.
    if (doc_->showsCountdown())
        timer_ = ctx_.host.startTimer(1.0, true, lifetime_.guard([this] { doc_->tick(); }));
    emit timerRunningChanged();
}

void DaysUntilMainViewController::viewDidDisappear() { stopTimer(); }

void DaysUntilMainViewController::selectView(int index) {
    if (index < 0 || index > 2) return;
    if (index != 0 && !doc_->hasPhotos()) {
        ctx_.host.showAlert(Alert{Strings::tr("common", "Sorry, no photos"),
                                  Strings::tr("common", "This feature requires at least one photo event."),
                                  {Strings::tr("common", "OK")}});
        index = 0;
    }
    ctx_.settings.setInteger(DaysUntilSettings::LastViewIndex, index);
    ctx_.settings.synchronize();
    if (index != viewIndex_) {
        viewIndex_ = index;
        emit viewIndexChanged();
    }
}

void DaysUntilMainViewController::addEvent() {
    ctx_.host.pushScreen("EventEdit", true, ScreenRequest{EventEdit::arguments(std::nullopt), {}});
}

void DaysUntilMainViewController::openSettings() {
    ctx_.host.pushScreen("DaysUntilSettingViewController", true);
}

void DaysUntilMainViewController::exportButton() {
    if (PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase)
            .areaPasscodeOwed(PasscodeAreaCode::DaysUntil) &&
        !PasscodeGuard::unlocked(PasscodeAreaCode::DaysUntil))
        return;
    composeMailOrTell(ctx_.host, [&] {
        const std::string text = ICalendar::serialize(
            DaysUntilCalendar::exportEvents(doc_->data().ddayArray(), ICalendar::utcStamp(ctx_.host.now())));
        MailMessage mail;
        mail.subject = title().toStdString();
        mail.attachments.push_back({Bytes(text.begin(), text.end()), "text/calendar", "DaysUntil.ics"});
        return mail;
    });
}

void DaysUntilMainViewController::leaveArea() {
    stopTimer();
    PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase).recordAreaLeft(PasscodeAreaCode::DaysUntil);
}

}  // namespace pk
