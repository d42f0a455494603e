#pragma once
// Information: the version, a few words about the application, and "Contact Support", which
// opens a mail to the support address.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

struct AppContext;

class InfoViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString infoText READ infoText CONSTANT)

public:
    explicit InfoViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit InfoViewController(AppContext& context, QObject* parent = nullptr);

    QString versionText() const;
    QString infoText() const;
    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

private:
    AppContext* ctx_;
};

}  // namespace pk
