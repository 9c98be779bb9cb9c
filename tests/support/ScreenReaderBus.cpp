#include "support/ScreenReaderBus.h"

#include "support/ChildTest.h"
#include "support/RealKeyboard.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QKeyEvent>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace velmora::test {
namespace {

// A keystroke listener that answers "not consumed" for every key, and an event listener, as a screen reader
// registers them; pyatspi comes with Debian's own interpreter.
constexpr char kListener[] = R"(
import pyatspi
pyatspi.Registry.registerKeystrokeListener(
    lambda event: False, kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
    mask=pyatspi.allModifiers())
pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
print("listening", flush=True)
pyatspi.Registry.start()
)";

/// Watches, for as long as it lives, the Shift presses that reach the program's windows: the server's own,
/// and the bridge's copies.
class ShiftWatch : public QObject {
public:
    ShiftWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ShiftWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ShiftWatch(const ShiftWatch &) = delete;
    ShiftWatch &operator=(const ShiftWatch &) = delete;

    /// Taps Shift, into the window with the focus, until every tap's copy has come; with `inFront`, until
    /// then the latest tap also reached the program only as its copy.
    bool tapUntilCopied(bool inFront, int timeoutMs) {
        return QTest::qWaitFor(
            [&] {
                m_original = false;
                if (!RealKeyboard::key(QStringLiteral("Shift_L"))) {
                    return false;
                }
                ++m_taps;
                return QTest::qWaitFor([&] { return m_copies >= m_taps; }, 3000) && !(inFront && m_original);
            },
            timeoutMs);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWindowType()) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Shift) {
            if (event->spontaneous()) {
                m_original = true;
            } else if (key->timestamp() == 0) {
                ++m_copies;
            }
        }
        return false;
    }

private:
    bool m_original = false;
    int m_taps = 0;
    int m_copies = 0;
};

QDBusConnection accessibilityBus() {
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask, QDBus::Block, 10000);
    return QDBusConnection::connectToBus(address.isValid() ? address.value() : QString(),
                                         QStringLiteral("velmora-test-listener"));
}

} // namespace

ScreenReaderBus::ScreenReaderBus() {
    m_startedBus = !accessibilityBusIsUp();
    m_listener.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_listener.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(kListener)});
    QByteArray said;
    m_listening = QTest::qWaitFor(
        [&] {
            said += m_listener.readAllStandardOutput();
            return said.contains("listening\n") || m_listener.state() == QProcess::NotRunning;
        },
        30000);
    m_listening = m_listening && m_listener.state() == QProcess::Running;
}

ScreenReaderBus::~ScreenReaderBus() {
    if (m_listener.state() != QProcess::NotRunning) {
        m_listener.terminate();
        if (!m_listener.waitForFinished(5000)) {
            m_listener.kill();
            m_listener.waitForFinished(5000);
        }
    }
    if (m_startedBus) {
        stopAccessibilityBus();
    }
}

bool accessibilityBusIsUp() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus"));
}

bool stopAccessibilityBus(int timeoutMs) {
    const QDBusReply<uint> owner =
        QDBusConnection::sessionBus().interface()->servicePid(QStringLiteral("org.a11y.Bus"));
    if (owner.isValid() && owner.value() > 1) {
        ::kill(static_cast<pid_t>(owner.value()), SIGTERM);
    }
    return QTest::qWaitFor([] { return !accessibilityBusIsUp(); }, timeoutMs);
}

QMap<QString, QString> ScreenReaderBus::environment() {
    return {{QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1")}};
}

bool ScreenReaderBus::runChildTest(const QString &test, int timeoutMs) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startChildTest(child, test, environment());
    QByteArray output;
    const bool ended = QTest::qWaitFor(
        [&] {
            output += child.readAllStandardOutput();
            return child.state() == QProcess::NotRunning;
        },
        timeoutMs);
    if (!ended) {
        child.kill();
        child.waitForFinished(5000);
    }
    output += child.readAllStandardOutput();
    std::fputs(output.constData(), stdout);
    std::fflush(stdout);
    // A filter that matched no test passes too: the child must say that it ran one.
    return ended && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
           output.contains("[  PASSED  ] 1 test.");
}

bool catchUpWithBridge(int timeoutMs) {
    ShiftWatch watch;
    return watch.tapUntilCopied(false, timeoutMs);
}

bool bringBridgeToFront(int timeoutMs) {
    static QDBusConnection bus = accessibilityBus();
    static int registered = 0;
    // Watching from before the listener comes: the bridge's filter, moved to the front, then runs first.
    ShiftWatch watch;
    const QString registry = QStringLiteral("org.a11y.atspi.Registry");
    const QDBusMessage reply =
        bus.call(QDBusMessage::createMethodCall(registry, QStringLiteral("/org/a11y/atspi/registry"),
                                                registry, QStringLiteral("RegisterEvent"))
                 << QStringLiteral("object:state-changed:velmora%1").arg(++registered) << QStringList()
                 << bus.baseService());
    if (reply.type() == QDBusMessage::ErrorMessage) {
        std::fprintf(stderr, "the registry refused a listener: %s\n", qPrintable(reply.errorMessage()));
        return false;
    }
    return watch.tapUntilCopied(true, timeoutMs);
}

} // namespace velmora::test
