#include "support/RealPointer.h"

#include "support/Processes.h"
#include "support/Windows.h"

#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace velmora::test {

namespace {

/// The xdotool of the last drag in the background.
qint64 backgroundDrag = 0;

/// Notes whether a move of the pointer has reached a window of this process: by then Qt has also sent the
/// widgets beneath their enter, leave and hover events.
class MoveWatch : public QObject {
public:
    MoveWatch() { qApp->installEventFilter(this); }
    ~MoveWatch() override { qApp->removeEventFilter(this); }
    MoveWatch(const MoveWatch &) = delete;
    MoveWatch &operator=(const MoveWatch &) = delete;

    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched->isWindowType() && event->type() == QEvent::MouseMove) {
            seen = true;
        }
        return false;
    }
};

/// Notes whether a press (or double click) or a release has reached a widget of this process.
class ButtonWatch : public QObject {
public:
    explicit ButtonWatch(bool press) : m_press(press) { qApp->installEventFilter(this); }
    ~ButtonWatch() override { qApp->removeEventFilter(this); }
    ButtonWatch(const ButtonWatch &) = delete;
    ButtonWatch &operator=(const ButtonWatch &) = delete;

    bool seen = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (watched->isWidgetType() &&
            (m_press ? type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                     : type == QEvent::MouseButtonRelease)) {
            seen = true;
        }
        return false;
    }

private:
    bool m_press;
};

/// Presses or releases the button. Over a window of this process, it waits until Qt has handed the event to a
/// widget: the server is done when xdotool ends, but a busy process reads its events later.
bool pressOrRelease(bool press, int number) {
    const bool ours = QApplication::widgetAt(QCursor::pos()) != nullptr;
    ButtonWatch watch(press);
    const bool ok =
        xdotool({press ? QStringLiteral("mousedown") : QStringLiteral("mouseup"), QString::number(number)});
    if (ok && ours) {
        static_cast<void>(QTest::qWaitFor([&] { return watch.seen; }, 5000));
    }
    return ok;
}

} // namespace

bool RealPointer::moveTo(QPoint global) {
    // Over a window of this process, until Qt has the move: a busy process reads it later, and a click then
    // could come before the hover that shows what is to be clicked.
    const bool moves = QCursor::pos() != global;
    MoveWatch watch;
    const bool ok =
        xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
    if (ok && moves && QApplication::widgetAt(global) != nullptr) {
        static_cast<void>(QTest::qWaitFor([&] { return watch.seen; }, 5000));
    }
    return ok;
}

bool RealPointer::press(int button) {
    return pressOrRelease(true, button);
}

bool RealPointer::release(int button) {
    return pressOrRelease(false, button);
}

bool RealPointer::click(QPoint global, int button) {
    return moveTo(global) && press(button) && release(button);
}

bool RealPointer::drag(QPoint from, QPoint to) {
    bool ok = moveTo(from) && press();
    for (int step = 1; step <= 4 && ok; ++step) {
        ok = moveTo(from + (to - from) * step / 4);
    }
    return release() && ok;
}

bool RealPointer::dragInTheBackground(QPoint from, QPoint to) {
    QStringList arguments = {QStringLiteral("mousemove"), QString::number(from.x()),
                             QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 6; ++step) {
        const QPoint at = from + (to - from) * step / 6;
        arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mousemove")
                  << QString::number(at.x()) << QString::number(at.y());
    }
    arguments << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
              << QStringLiteral("1");
    return QProcess::startDetached(QStringLiteral("xdotool"), arguments, {}, &backgroundDrag);
}

bool RealPointer::waitForDragInTheBackground(int timeoutMs) {
    // Started detached, it is no child of this process: it has ended once its number is free.
    const bool ended = QTest::qWaitFor(
        [] { return backgroundDrag <= 0 || (::kill(pid_t(backgroundDrag), 0) != 0 && errno == ESRCH); },
        timeoutMs);
    catchUpWithServer();
    return ended;
}

} // namespace velmora::test
