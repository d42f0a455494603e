#pragma once
// One Pocketkit per application home: the running one listens on a local socket named after the
// home and the user, and a later start on the same home hands it its request over that socket
// instead of opening a second window.
//
// A request is one line of at most kMaxRequest bytes: "raise" (bring the window to the front) or
// "open-tool ID" (bring it to the front and open the tool). Unknown commands are ignored; a longer
// line closes the connection unread.

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace pk {

class InstanceChannel : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxRequest = 4096;

    explicit InstanceChannel(QString home, QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The socket's name for a home: a digest of the home's path and the user's id, so that two
    // homes (or two users) never reach each other.
    static QString socketName(const QString& home);
    // The tool ID a command-line tool name stands for ("currency", "alarm", "daysuntil", "wallet",
    // a tool's name without spaces or its icon's name), -1 when none.
    static int toolIdForName(const QString& name);
    // Hands a request to the instance running for the home; false when none answered in time.
    static bool send(const QString& home, const QByteArray& request);

    // Starts listening (only this user may connect). The caller holds the home's lock, so a
    // socket left behind by an instance that died is removed first.
    bool listen();

signals:
    void raiseRequested();
    void openToolRequested(int toolId);

private:
    void accept();
    void read(QLocalSocket* socket);
    void handle(const QByteArray& line);

    QString home_;
    QLocalServer* server_ = nullptr;
};

}  // namespace pk
