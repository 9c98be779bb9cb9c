#include "support/Windows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace velmora::test {

namespace {

/// Notes when the client message with a given number has reached this process.
class Marker : public QAbstractNativeEventFilter {
public:
    Marker(xcb_window_t window, quint32 number) : m_window(window), m_number(number) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Marker() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    Marker(const Marker &) = delete;
    Marker &operator=(const Marker &) = delete;

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t" ||
            (static_cast<xcb_generic_event_t *>(message)->response_type & 0x7f) != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto *client = static_cast<xcb_client_message_event_t *>(message);
        if (client->window != m_window || client->data.data32[0] != m_number) {
            return false;
        }
        seen = true;
        return true;
    }

    bool seen = false;

private:
    xcb_window_t m_window;
    quint32 m_number;
};

} // namespace

void catchUpWithServer() {
    auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr) {
        QCoreApplication::processEvents();
        return;
    }
    xcb_connection_t *connection = x11->connection();
    // A window of this process that Qt knows nothing of: an event sent to it with no mask reaches this
    // process alone, after everything the server queued for it before.
    static const xcb_window_t window = [connection] {
        const xcb_window_t id = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, id,
                          xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        return id;
    }();
    static quint32 sent = 0;
    const Marker marker(window, ++sent);
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = XCB_ATOM_STRING;
    event.data.data32[0] = sent;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    static_cast<void>(QTest::qWaitFor([&] { return marker.seen; }, 10000));
    // What Qt queued while reading them goes out to the widgets now.
    QCoreApplication::processEvents();
}

bool showAndWait(QWidget &window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 2000)) {
        window.hide();
        catchUpWithServer();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            return false;
        }
    }
    // Raised and active too, for tests that click it or give it keys; a window manager may refuse, which only
    // such tests notice.
    window.raise();
    window.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&window, 2000));
    return true;
}

bool isPlaced(QWidget &window) {
    auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 == nullptr || !window.isWindow() || !window.isVisible()) {
        return true;
    }
    xcb_connection_t *connection = x11->connection();
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> at(
        xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0),
                                        nullptr),
        &std::free);
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> size(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!at || !size) {
        return false;
    }
    // The server counts device pixels; a fraction of one is rounding.
    const qreal ratio = window.devicePixelRatioF();
    const QRect wanted = window.geometry();
    const auto near = [](qreal a, int b) { return std::abs(a - b) <= 1; };
    return near(wanted.x() * ratio, at->dst_x) && near(wanted.y() * ratio, at->dst_y) &&
           near(wanted.width() * ratio, size->width) && near(wanted.height() * ratio, size->height);
}

bool activateAndWait(QWidget &window, int timeoutMs) {
    QElapsedTimer waited;
    waited.start();
    do {
        window.raise();
        window.activateWindow();
        if (QTest::qWaitForWindowActive(&window, 1000)) {
            return true;
        }
    } while (waited.elapsed() < timeoutMs);
    return false;
}

void drawNow() {
    // What changed reaches the widgets through posted events first.
    QCoreApplication::processEvents();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->repaint();
        }
    }
    catchUpWithServer();
}

QPoint centreIn(const QWidget *window, const QWidget *widget) {
    return widget->mapTo(window, widget->rect().center());
}

} // namespace velmora::test
