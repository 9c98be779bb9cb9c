#include "support/OtherClient.h"

#include <QElapsedTimer>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>

namespace velmora::test {

struct OtherClient::Private {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_window_t window = XCB_NONE;
    bool open = false;
};

OtherClient::OtherClient() : d(std::make_unique<Private>()) {
    int screenNumber = 0;
    d->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(d->connection) != 0) {
        return;
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(d->connection, &xcb_test_id);
    if (xtest == nullptr || xtest->present == 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_screen_t *screen = screens.data;
    d->root = screen->root;
    d->window = xcb_generate_id(d->connection);
    // Unmanaged, so that no window manager moves it or decides when it appears.
    const uint32_t values[] = {screen->white_pixel, 1,
                               XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS};
    xcb_create_window(d->connection, XCB_COPY_FROM_PARENT, d->window, d->root, 900, 500, 300, 240, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(d->connection, d->window);
    xcb_flush(d->connection);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            d->connection, xcb_get_window_attributes(d->connection, d->window), nullptr);
        const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (viewable) {
            d->open = true;
            break;
        }
        QThread::msleep(10);
    }
}

OtherClient::~OtherClient() {
    if (d->connection != nullptr) {
        xcb_disconnect(d->connection);
    }
}

bool OtherClient::isOpen() const {
    return d->open;
}

quint32 OtherClient::window() const {
    return d->window;
}

QPoint OtherClient::centre() const {
    xcb_translate_coordinates_reply_t *place = xcb_translate_coordinates_reply(
        d->connection, xcb_translate_coordinates(d->connection, d->window, d->root, 150, 120), nullptr);
    const QPoint where = place != nullptr ? QPoint(place->dst_x, place->dst_y) : QPoint();
    std::free(place);
    return where;
}

void OtherClient::focus() {
    focus(d->window);
}

void OtherClient::focus(quint32 window) {
    xcb_set_input_focus(d->connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    sync();
}

void OtherClient::press(quint8 keycode) {
    xcb_test_fake_input(d->connection, XCB_KEY_PRESS, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

void OtherClient::release(quint8 keycode) {
    xcb_test_fake_input(d->connection, XCB_KEY_RELEASE, keycode, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    sync();
}

void OtherClient::tap(quint8 keycode) {
    press(keycode);
    release(keycode);
}

void OtherClient::chord(std::initializer_list<quint8> modifiers, quint8 keycode) {
    for (const quint8 modifier : modifiers) {
        press(modifier);
    }
    tap(keycode);
    for (auto modifier = std::rbegin(modifiers); modifier != std::rend(modifiers); ++modifier) {
        release(*modifier);
    }
}

void OtherClient::moveTo(QPoint where) {
    xcb_test_fake_input(d->connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, d->root,
                        static_cast<int16_t>(where.x()), static_cast<int16_t>(where.y()), 0);
    sync();
}

void OtherClient::click(QPoint where, int button) {
    moveTo(where);
    xcb_test_fake_input(d->connection, XCB_BUTTON_PRESS, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(d->connection, XCB_BUTTON_RELEASE, static_cast<uint8_t>(button), XCB_CURRENT_TIME,
                        XCB_NONE, 0, 0, 0);
    sync();
}

void OtherClient::sync() {
    std::free(xcb_get_input_focus_reply(d->connection, xcb_get_input_focus(d->connection), nullptr));
}

} // namespace velmora::test
