#pragma once
// A web tool's screen. The page opens in the desktop's browser; the screen shows a card with the
// tool's name, its address and "Open Again". Without a network it shows "Cannot Connect" and
// looks every second, opening the page once the network is back. Addresses that are not http or
// https (left by older versions) open nothing.

#include "app/WebApps.h"
#include "foundation/Lifetime.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

struct AppContext;

class WebAppViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString address READ address CONSTANT)
    Q_PROPERTY(bool cannotConnect READ cannotConnect NOTIFY stateChanged)
    Q_PROPERTY(bool refused READ refused CONSTANT)

public:
    explicit WebAppViewController(QObject* parent = nullptr);  // context: AppContext::current()
    WebAppViewController(AppContext& context, WebApps::OpenRequest request, QObject* parent = nullptr);
    ~WebAppViewController() override;

    QString title() const { return QString::fromStdString(request_.name); }
    QString address() const { return QString::fromStdString(request_.address); }
    bool cannotConnect() const { return waitTimer_ != 0; }
    bool refused() const { return !target_; }
    int timesOpened() const { return opened_; }

    // "Open Again".
    Q_INVOKABLE void openAgain();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void stateChanged();

private:
    void open();
    bool online() const;

    AppContext& ctx_;
    WebApps::OpenRequest request_;
    std::optional<std::string> target_;
    TimerId waitTimer_ = 0;
    int opened_ = 0;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
