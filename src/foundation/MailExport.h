#pragma once
// Sending a file by mail from a screen: the message is made only when the user's mail program
// can take it, and the user is told (the "NoEmail" notice) when there is none or it fails.

#include "foundation/Strings.h"
#include "platform/HostServices.h"

#include <functional>

namespace pk {

inline void tellNoMail(HostServices& host) {
    host.showAlert(Alert{
        Strings::tr("common", "Info"), Strings::tr("common", "NoEmail"), {Strings::tr("common", "OK")}});
}

inline void composeMailOrTell(HostServices& host, const std::function<MailMessage()>& makeMessage) {
    if (!host.canSendMail()) {
        tellNoMail(host);
        return;
    }
    HostServices* h = &host;
    host.composeMail(makeMessage(), [h](MailResult result) {
        if (result == MailResult::Failed) tellNoMail(*h);
    });
}

}  // namespace pk
