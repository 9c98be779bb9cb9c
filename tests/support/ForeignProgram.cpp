#include "support/ForeignProgram.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmora::test {

struct ForeignProgram::Private {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    xcb_screen_t *screen = nullptr;
    xcb_window_t window = XCB_NONE;
};

ForeignProgram::ForeignProgram() : d(std::make_unique<Private>()) {
    int screenNumber = 0;
    d->connection = xcb_connect(nullptr, &screenNumber);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    d->root = screens.data != nullptr ? screens.data->root : XCB_NONE;
    d->screen = screens.data;
}

ForeignProgram::~ForeignProgram() {
    xcb_disconnect(d->connection);
}

bool ForeignProgram::grab(quint8 keycode, quint16 modifiers) {
    xcb_generic_error_t *error =
        xcb_request_check(d->connection, xcb_grab_key_checked(d->connection, 0, d->root, modifiers, keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return error == nullptr;
}

void ForeignProgram::ungrab(quint8 keycode, quint16 modifiers) {
    std::free(
        xcb_request_check(d->connection, xcb_ungrab_key_checked(d->connection, keycode, d->root, modifiers)));
}

bool ForeignProgram::isHeld(quint8 keycode, quint16 modifiers) {
    // The grab and its release go out together, so the key is ours for no longer than the server takes
    // between two requests: a program that takes it meanwhile would be refused, and that is the program under
    // test.
    const xcb_void_cookie_t taken = xcb_grab_key_checked(d->connection, 0, d->root, modifiers, keycode,
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_ungrab_key(d->connection, keycode, d->root, modifiers);
    xcb_generic_error_t *error = xcb_request_check(d->connection, taken);
    std::free(error);
    return error != nullptr;
}

bool ForeignProgram::waitHeld(quint8 keycode, quint16 modifiers, bool wanted, int timeoutMs) {
    return QTest::qWaitFor([&] { return isHeld(keycode, modifiers) == wanted; }, timeoutMs);
}

quint16 ForeignProgram::state() {
    xcb_query_pointer_reply_t *pointer =
        xcb_query_pointer_reply(d->connection, xcb_query_pointer(d->connection, d->root), nullptr);
    const quint16 mask = pointer != nullptr ? pointer->mask & 0xff : 0;
    std::free(pointer);
    return mask;
}

quint32 ForeignProgram::showWindow() {
    xcb_connection_t *c = d->connection;
    if (d->window == XCB_NONE && d->screen != nullptr) {
        d->window = xcb_generate_id(c);
        // No input selected: a window manager that cannot select clicks on a window leaves it unmanaged.
        const uint32_t values[] = {d->screen->white_pixel};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, d->window, d->root, 700, 400, 320, 200, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, d->screen->root_visual, XCB_CW_BACK_PIXEL, values);
        static const char wmClass[] = "foreign\0Foreign";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, d->window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            sizeof wmClass, wmClass);
        xcb_map_window(c, d->window);
        xcb_flush(c);
    }
    // Managed once it has a frame around it.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000) {
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, d->window), nullptr);
        const bool framed = tree != nullptr && tree->parent != d->root;
        std::free(tree);
        if (framed) {
            return d->window;
        }
        QThread::msleep(10);
    }
    return 0;
}

} // namespace velmora::test
