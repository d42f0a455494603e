#include "app/ui/settings/InfoViewController.h"

#include "foundation/AppContext.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

namespace pk {

namespace {
std::string fill(std::string format, const std::string& value) {
    if (auto at = format.find("%@"); at != std::string::npos) format.replace(at, 2, value);
    return format;
}
}  // namespace

InfoViewController::InfoViewController(QObject* parent)
    : InfoViewController(AppContext::require("InfoViewController"), parent) {}

InfoViewController::InfoViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(&context) {}

QString InfoViewController::versionText() const {
    return QString::fromStdString(
        TextPattern::format("common", "Version {version}", {{"version", ctx_->build.bundleVersion}}));
}

QString InfoViewController::infoText() const {
    return QString::fromStdString(Strings::tr(
        "common",
        "Pocketkit™ keeps everyday tools in one place: calculators, converters, planners, a wallet and more. "
        "Arrange them on the springboard by touching an icon until the icons wiggle, and choose which tools "
        "appear, their names and the look of the springboard in Settings."));
}

void InfoViewController::contactSupport() {
    if (!ctx_->host.canSendMail()) {
        showInfoAlert(ctx_->host, Strings::tr("common", "Info"), Strings::tr("common", "NoEmail"),
                      Strings::tr("common", "OK"));
        return;
    }
    MailMessage mail;
    mail.subject = fill(Strings::tr("common", "Pocketkit™ V%@ Contact Support"), ctx_->build.bundleVersion);
    mail.recipients = {ctx_->build.supportEmail};
    ctx_->host.composeMail(mail, {});
}

void InfoViewController::done() { ctx_->host.popScreen(true); }

QString InfoViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
