// One Pocketkit per home: a second start on the same home hands its request to the running
// application over the home's local socket and exits; the running one opens the tool asked for.
#include "InstanceChannel.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

using pk::InstanceChannel;

namespace {

// Both processes in a test must get the same home here, because the socket's name is derived from
// it. The offscreen platform and the software renderer let the application run without a display
// or a GPU.
QProcessEnvironment appEnvironment(const QString& home) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("POCKETKIT_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QT_QUICK_BACKEND", "software");
    return env;
}

// Reads the process's output until it holds `text` or the process ends (or a generous deadline).
bool waitForOutput(QProcess& app, QString& output, const QString& text) {
    // Chunks are added to what was read before, so a text split over two reads is still found. The
    // 200 ms wait only paces the loop, which also ends early when the process does.
    const QDeadlineTimer deadline(60000);
    while (!output.contains(text) && !deadline.hasExpired() && app.state() == QProcess::Running) {
        app.waitForReadyRead(200);
        output += QString::fromLocal8Bit(app.readAll());
    }
    return output.contains(text);
}

}  // namespace

TEST(SingleInstance, ToolNamesFromTheCommandLine) {
    // Case does not matter ("Wallet" gives 19) and a tool may have several names ("alarm" and
    // "alarmclock" both give 20), but a space is not skipped: "daysuntil" gives 2, "days until"
    // gives -1.
    const struct {
        const char* name;
        int toolId;
    } cases[] = {{"currency", 0}, {"alarm", 20},        {"alarmclock", 20}, {"daysuntil", 2},
                 {"Wallet", 19},  {"securewallet", 19}, {"", -1},           {"nosuch", -1},
                 {"webapp", -1},  {"days until", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(InstanceChannel::toolIdForName(QString::fromUtf8(c.name)), c.toolId) << c.name;
    EXPECT_NE(InstanceChannel::socketName("/home/a/.pocketkit"),
              InstanceChannel::socketName("/home/b/.pocketkit"));
}

TEST(SingleInstance, SecondStartOpensTheToolInTheRunningOne) {
    // Declared before the processes, so it is destroyed after them and the folder outlives the
    // application using it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString home = dir.path() + "/home";
    QProcess app;
    app.setProcessEnvironment(appEnvironment(home));
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(qEnvironmentVariable("POCKETKIT_APP"), {});
    ASSERT_TRUE(app.waitForStarted(10000));

    // On Unix, Qt places a local socket with a plain name in the temporary folder, so the file's
    // appearance shows that the application is listening.
    const QString socketPath = QDir::tempPath() + "/" + InstanceChannel::socketName(home);
    const QDeadlineTimer listening(60000);
    // Waiting does not consume the output; it stays buffered for the search for the "Opened" line
    // below.
    while (!QFile::exists(socketPath) && !listening.hasExpired() && app.state() == QProcess::Running)
        app.waitForReadyRead(100);
    ASSERT_TRUE(QFile::exists(socketPath)) << QString::fromLocal8Bit(app.readAll()).toStdString();
    // Only this user may connect.
    EXPECT_FALSE(QFile::permissions(socketPath) &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    // An oversized request is refused: the connection closes without an answer.
    {
        QLocalSocket socket;
        socket.connectToServer(InstanceChannel::socketName(home));
        ASSERT_TRUE(socket.waitForConnected(10000));
        socket.write(QByteArray(InstanceChannel::kMaxRequest + 1000, 'x'));
        socket.waitForBytesWritten(10000);
        // The application may already have closed the connection during the write, so there is a
        // disconnection to wait for only while still connected.
        if (socket.state() == QLocalSocket::ConnectedState) socket.waitForDisconnected(20000);
        EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
        EXPECT_FALSE(socket.readAll().startsWith("ok"));
    }
    // An unknown command is read and ignored.
    {
        QLocalSocket socket;
        socket.connectToServer(InstanceChannel::socketName(home));
        ASSERT_TRUE(socket.waitForConnected(10000));
        socket.write("format-disk now\n");
        // A line may already be buffered, so that is checked first; a timeout or a closed
        // connection ends the loop.
        while (!socket.canReadLine() && socket.waitForReadyRead(20000)) {
        }
        EXPECT_TRUE(socket.readLine().startsWith("ok"));
    }

    QProcess second;
    second.setProcessEnvironment(appEnvironment(home));
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(qEnvironmentVariable("POCKETKIT_APP"), {"--tool", "currency"});
    ASSERT_TRUE(second.waitForFinished(30000));
    const QString secondOutput = QString::fromLocal8Bit(second.readAll());
    // Checked apart from the exit code, which means nothing after a crash.
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondOutput.toStdString();
    EXPECT_FALSE(secondOutput.contains("did not answer")) << secondOutput.toStdString();

    QString output;
    // This line must come from the first process, although the second was given the tool's name.
    EXPECT_TRUE(waitForOutput(app, output, "Opened CurrencyMainViewController\n")) << output.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);

    app.kill();
    app.waitForFinished(10000);
}
