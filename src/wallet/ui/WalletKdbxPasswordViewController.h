#pragma once
// "KeePass Password": the password of a KeePass file the Wallet exports to or imports from. For
// an export the user types it twice and picks the cipher; the database is then written on a
// worker thread (Argon2id takes a moment) beside the chosen file and renamed into place. For an
// import the database is opened on a worker thread and merged into the wallet on this one. A
// wrong password leaves the screen open for another try; other outcomes close it with an alert.

#include "WalletSessionUi.h"
#include "foundation/Lifetime.h"
#include "wallet/WalletKdbxFile.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class WalletKdbxPasswordViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool exporting READ exporting CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString fileName READ fileName CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QStringList ciphers READ ciphers CONSTANT)
    Q_PROPERTY(int cipher READ cipher WRITE setCipher NOTIFY cipherChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit WalletKdbxPasswordViewController(QObject* parent = nullptr);
    WalletKdbxPasswordViewController(AppContext& context, QObject* parent = nullptr);
    ~WalletKdbxPasswordViewController() override;

    bool exporting() const { return exporting_; }
    QString title() const;
    QString fileName() const;
    QString message() const;
    QStringList ciphers() const;
    int cipher() const { return cipher_; }
    void setCipher(int cipher);
    bool busy() const { return busy_; }

    // "Export" / "Import": `verify` is the second field (export only).
    Q_INVOKABLE void go(const QString& password, const QString& verify);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void cipherChanged();
    void busyChanged();
    // The password fields are emptied (after a mismatch or a wrong password).
    void fieldsCleared();

private:
    void startExport(const std::string& password);
    void startImport(const std::string& password);
    void finishImport(KdbxReader::Result result);
    void setBusy(bool busy);
    void close();
    void alert(const std::string& title, const std::string& message);

    WalletDocument& doc_;
    bool exporting_ = true;
    std::string path_;
    int cipher_ = 0;
    bool busy_ = false;
    Lifetime lifetime_;
};

}  // namespace pk
