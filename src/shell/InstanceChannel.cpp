/*
 * Lets a later start hand a one-line request to the instance already running for the same home and
 * user, over a local socket. The later start calls send, which waits for "ok"; in the running
 * instance listen opens the socket, and each connection goes through accept and read to handle,
 * which turns the line into signals. Both sides derive the socket's name from the home, so they
 * must pass the same spelling of it. The "ok" is sent before the line is interpreted: it confirms
 * receipt, not that the request was valid.
 */
#include "InstanceChannel.h"

#include "app/ToolRegistry.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QVariant>
#include <cstdio>
#include <unistd.h>

namespace pk {

namespace {

QString squeezed(const char* name) { return QString::fromLatin1(name).remove(QLatin1Char(' ')).toLower(); }

}  // namespace

InstanceChannel::InstanceChannel(QString home, QObject* parent) : QObject(parent), home_(std::move(home)) {}

InstanceChannel::~InstanceChannel() = default;

// The zero byte keeps home and user id apart: without it "/a1" with id 2 and "/a" with id 12 would
// hash alike. 32 hex digits keep the name short however long the home is.
QString InstanceChannel::socketName(const QString& home) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(home.toUtf8());
    hash.addData(QByteArray(1, '\0'));
    hash.addData(QByteArray::number(static_cast<qulonglong>(::getuid())));
    return QStringLiteral("pocketkit-") + QString::fromLatin1(hash.result().toHex().left(32));
}

// Only the tool's own names lose their spaces: "Price Grab" is found as "pricegrab" in any case.
// Returns -1 for no match.
int InstanceChannel::toolIdForName(const QString& name) {
    const QString wanted = name.trimmed().toLower();
    if (wanted.isEmpty()) return -1;
    for (const auto& kind : ToolRegistry::kinds()) {
        if (kind.toolId == ToolIds::WebApp) continue;
        if ((kind.defaultName && squeezed(kind.defaultName) == wanted) ||
            (kind.iconName && squeezed(kind.iconName) == wanted))
            return kind.toolId;
    }
    return -1;
}

bool InstanceChannel::send(const QString& home, const QByteArray& request) {
    // The newline ends a request, so one inside would cut it short; the size limit leaves room for
    // the one added below.
    if (request.size() >= kMaxRequest || request.contains('\n')) return false;
    // The running instance takes the lock a moment before it listens: keep trying for a while.
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketName(home));
        if (socket.waitForConnected(1000)) {
            socket.write(request + '\n');
            if (!socket.waitForBytesWritten(5000)) return false;
            // The instance answers once it has read the whole line.
            while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
            }
            return socket.canReadLine() && socket.readLine().startsWith("ok");
        }
        ::usleep(100 * 1000);
    }
    return false;
}

bool InstanceChannel::listen() {
    const QString name = socketName(home_);
    // Clears a socket file left by a crash, which would make listen fail. It would also displace a
    // live server, so the caller must already hold the instance lock.
    QLocalServer::removeServer(name);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        std::fprintf(stderr, "Pocketkit cannot listen for other starts: %s\n",
                     qPrintable(server_->errorString()));
        return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &InstanceChannel::accept);
    return true;
}

void InstanceChannel::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        socket->setReadBufferSize(kMaxRequest);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes may have arrived before readyRead was connected, and no signal would follow for
        // them.
        read(socket);
    }
}

void InstanceChannel::read(QLocalSocket* socket) {
    if (socket->property("done").toBool()) {
        socket->readAll();
        return;
    }
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kMaxRequest) {
            std::fprintf(stderr, "Pocketkit refused an oversized request from another start\n");
            socket->setProperty("done", true);
            socket->abort();
        }
        return;
    }
    const QByteArray line = socket->readLine(kMaxRequest).trimmed();
    // Marked before replying, so that anything arriving later is discarded and one connection
    // carries one request.
    socket->setProperty("done", true);
    socket->write("ok\n");
    socket->disconnectFromServer();
    handle(line);
}

// Words are split at single spaces: "open-tool 7" has two, a doubled space makes three and the
// line is ignored.
void InstanceChannel::handle(const QByteArray& line) {
    const QList<QByteArray> words = line.split(' ');
    if (words.value(0) == "raise" && words.size() == 1) {
        emit raiseRequested();
    } else if (words.value(0) == "open-tool" && words.size() == 2) {
        bool ok = false;
        const int toolId = words[1].toInt(&ok);
        if (ok && ToolRegistry::kind(toolId) && toolId != ToolIds::WebApp) {
            emit raiseRequested();
            emit openToolRequested(toolId);
        }
    }
}

}  // namespace pk
