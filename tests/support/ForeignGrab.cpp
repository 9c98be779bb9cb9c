#include "support/ForeignGrab.h"

#include <xcb/xcb.h>

#include <cstdlib>

namespace velmora::test {

struct ForeignGrab::Private {
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
};

ForeignGrab::ForeignGrab() : d(std::make_unique<Private>()) {
    int screenNumber = 0;
    d->connection = xcb_connect(nullptr, &screenNumber);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    d->root = screens.data != nullptr ? screens.data->root : XCB_NONE;
}

ForeignGrab::~ForeignGrab() {
    xcb_disconnect(d->connection);
}

bool ForeignGrab::grab(quint8 keycode, quint16 modifiers) {
    xcb_generic_error_t *error =
        xcb_request_check(d->connection, xcb_grab_key_checked(d->connection, 0, d->root, modifiers, keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    std::free(error);
    return error == nullptr;
}

void ForeignGrab::ungrab(quint8 keycode, quint16 modifiers) {
    std::free(
        xcb_request_check(d->connection, xcb_ungrab_key_checked(d->connection, keycode, d->root, modifiers)));
}

quint16 ForeignGrab::state() {
    xcb_query_pointer_reply_t *pointer =
        xcb_query_pointer_reply(d->connection, xcb_query_pointer(d->connection, d->root), nullptr);
    const quint16 mask = pointer != nullptr ? pointer->mask & 0xff : 0;
    std::free(pointer);
    return mask;
}

} // namespace velmora::test
