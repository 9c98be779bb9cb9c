#include "platform/x11/Compositor.h"

#include "platform/x11/XConnection.h"

#include <cstdlib>

namespace velmora {

bool isCompositing() {
    XConnection x;
    if (!x.isValid()) {
        return false;
    }
    int screen = 0;
    const QByteArray display = qgetenv("DISPLAY");
    if (const qsizetype dot = display.lastIndexOf('.'); dot > display.lastIndexOf(':')) {
        screen = display.mid(dot + 1).toInt();
    }
    const xcb_atom_t selection = x.atom("_NET_WM_CM_S" + QByteArray::number(screen));
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(x.get(), xcb_get_selection_owner(x.get(), selection), nullptr);
    const bool owned = reply != nullptr && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

} // namespace velmora
