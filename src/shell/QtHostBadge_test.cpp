// The desktop host shows the application badge on the launcher icon: a
// com.canonical.Unity.LauncherEntry "Update" signal on the session bus. Run on a private bus
// (dbus-run-session); without a bus the signal is skipped and nothing fails.
#include "foundation/DesktopHostOptions.h"
#include "foundation/testing/TestContext.h"
#include "platform/qt/QtHost.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QVariantMap>

using namespace pk;

class LauncherEntryListener : public QObject {
    Q_OBJECT
public:
    QString appUri;
    QVariantMap properties;
    int received = 0;
public slots:
    void update(const QString& uri, const QVariantMap& props) {
        appUri = uri;
        properties = props;
        ++received;
    }
};

namespace {

template <typename Pred> bool spinUntil(Pred done, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

}  // namespace

TEST(QtHostLauncherBadge, BadgeChangesAreSignalledForTheDesktopEntry) {
    test::TestContext t;
    QtHost host{desktopHostOptions(t.paths)};
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // No session bus: setting the badge still works, silently.
        host.setApplicationBadgeNumber(3);
        EXPECT_EQ(host.badgeNumber(), 3);
        GTEST_SKIP() << "no session bus";
    }
    LauncherEntryListener listener;
    ASSERT_TRUE(bus.connect(QString(), QString(), "com.canonical.Unity.LauncherEntry", "Update", &listener,
                            SLOT(update(QString, QVariantMap))));
    host.setApplicationBadgeNumber(5);
    ASSERT_TRUE(spinUntil([&] { return listener.received == 1; }));
    EXPECT_EQ(listener.appUri, "application://org.pocketkit.Pocketkit.desktop");
    EXPECT_EQ(listener.properties.value("count").toLongLong(), 5);
    EXPECT_TRUE(listener.properties.value("count-visible").toBool());

    host.setApplicationBadgeNumber(5);  // unchanged: no signal
    host.setApplicationBadgeNumber(0);
    ASSERT_TRUE(spinUntil([&] { return listener.received == 2; }));
    EXPECT_FALSE(listener.properties.value("count-visible").toBool());
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "QtHostBadge_test.moc"
