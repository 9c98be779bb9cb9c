#include "support/ProgramWindows.h"

#include "support/Processes.h"

#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace velmora::test {

namespace {

/// A connection of the tests' own for asking the server about its windows, opened once.
class Server {
public:
    Server() : m_connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(m_connection) == 0) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        }
    }
    ~Server() { xcb_disconnect(m_connection); }
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    static Server &instance() {
        static Server server;
        return server;
    }

    /// The first 32-bit value of a window's property; 0 when it has none.
    quint32 property(xcb_window_t window, const char *name) {
        if (m_root == XCB_NONE) {
            return 0;
        }
        const xcb_atom_t atom = intern(name);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(
                m_connection,
                xcb_get_property(m_connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr),
            &std::free);
        if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4) {
            return 0;
        }
        return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    }

    xcb_window_t root() const { return m_root; }

    /// The window with the keyboard focus.
    xcb_window_t focus() {
        std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> reply(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr), &std::free);
        return reply ? reply->focus : XCB_NONE;
    }

    /// Whether `window` is `ancestor` or lies inside it.
    bool within(xcb_window_t window, xcb_window_t ancestor) {
        while (window != XCB_NONE && window != m_root) {
            if (window == ancestor) {
                return true;
            }
            std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
                xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window), nullptr),
                &std::free);
            window = tree ? tree->parent : XCB_NONE;
        }
        return false;
    }

private:
    xcb_atom_t intern(const char *name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, qstrlen(name), name),
                                  nullptr),
            &std::free);
        return reply ? reply->atom : XCB_NONE;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
};

} // namespace

QStringList visibleWindows(const QStringList &how) {
    return QString::fromUtf8(
               runProcess(QStringLiteral("xdotool"),
                          QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + how)
                   .output)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList shownWindows(qint64 pid) {
    return visibleWindows({QStringLiteral("--pid"), QString::number(pid)});
}

QRect windowArea(const QString &window) {
    if (window.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    process.waitForFinished(10000);
    QRect rect;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char(':'), 1).trimmed().toInt();
        if (line.contains(QLatin1String("Absolute upper-left X"))) {
            rect.moveLeft(value);
        } else if (line.contains(QLatin1String("Absolute upper-left Y"))) {
            rect.moveTop(value);
        } else if (line.trimmed().startsWith(QLatin1String("Width:"))) {
            rect.setWidth(value);
        } else if (line.trimmed().startsWith(QLatin1String("Height:"))) {
            rect.setHeight(value);
        }
    }
    return rect;
}

QString waitForWindow(const QStringList &how, const std::function<bool(QRect)> &wanted, int timeoutMs) {
    QString found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const QString &window : visibleWindows(how)) {
                const QRect area = windowArea(window);
                if (area.isValid() && (!wanted || wanted(area))) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs));
    return found;
}

QString activeWindow() {
    Server &server = Server::instance();
    const quint32 active = server.property(server.root(), "_NET_ACTIVE_WINDOW");
    return active != 0 ? QString::number(active) : QString();
}

bool hasKeyboard(const QString &window) {
    Server &server = Server::instance();
    return !window.isEmpty() && activeWindow() == window && server.within(server.focus(), window.toUInt());
}

bool waitForKeyboard(const QString &window, int timeoutMs) {
    return QTest::qWaitFor([&] { return hasKeyboard(window); }, timeoutMs);
}

QString waitForKeyboardOf(qint64 pid, const QString &other, int timeoutMs) {
    QString found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QString active = activeWindow();
            if (active.isEmpty() || active == other ||
                Server::instance().property(active.toUInt(), "_NET_WM_PID") != quint64(pid) ||
                !hasKeyboard(active)) {
                return false;
            }
            found = active;
            return true;
        },
        timeoutMs));
    return found;
}

} // namespace velmora::test
