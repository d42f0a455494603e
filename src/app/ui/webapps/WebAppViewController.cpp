#include "app/ui/webapps/WebAppViewController.h"

#include "foundation/AppContext.h"
#include "foundation/Strings.h"

#include <cstdio>

namespace pk {

WebAppViewController::WebAppViewController(QObject* parent)
    : WebAppViewController(AppContext::require("WebAppViewController"), WebApps::takeOpenRequest(), parent) {}

WebAppViewController::WebAppViewController(AppContext& context, WebApps::OpenRequest request, QObject* parent)
    : QObject(parent), ctx_(context), request_(std::move(request)),
      target_(WebApps::normalizedAddress(request_.address)) {
    if (!target_) {
        std::fprintf(stderr, "Web app not opened: not an http or https address\n");
        return;
    }
    if (request_.previewOnline) {
        if (!*request_.previewOnline) waitTimer_ = ctx_.host.startTimer(3600, true, [] {});
        return;
    }
    open();
}

WebAppViewController::~WebAppViewController() {
    if (waitTimer_) ctx_.host.cancelTimer(waitTimer_);
}

bool WebAppViewController::online() const {
    return ctx_.host.internetReachability() != Reachability::NotReachable;
}

void WebAppViewController::open() {
    if (!target_) return;
    if (online()) {
        ctx_.host.openUrl(*target_);
        ++opened_;
        return;
    }
    if (waitTimer_) return;
    // Look every second; open once the network is back.
    waitTimer_ = ctx_.host.startTimer(1.0, true, lifetime_.guard([this] {
        if (!online()) return;
        ctx_.host.cancelTimer(waitTimer_);
        waitTimer_ = 0;
        emit stateChanged();
        open();
    }));
    emit stateChanged();
}

void WebAppViewController::openAgain() {
    if (!request_.previewOnline) open();
}

QString WebAppViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
