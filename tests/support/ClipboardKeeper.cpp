#include "support/ClipboardKeeper.h"

#include <QList>
#include <QSocketNotifier>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace velmora::test {

struct ClipboardKeeper::Private {
    xcb_connection_t *c = nullptr;
    xcb_window_t window = XCB_NONE;
    bool running = false;
    QSocketNotifier *notifier = nullptr;
    QHash<QByteArray, xcb_atom_t> atoms;
    // The save under way: who asked, where to answer, and the targets still to fetch.
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    QList<xcb_atom_t> pending;
    xcb_atom_t fetching = XCB_NONE;

    xcb_atom_t atom(const QByteArray &name) {
        if (const auto it = atoms.constFind(name); it != atoms.constEnd()) {
            return *it;
        }
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(name.size()), name.constData()), nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        atoms.insert(name, value);
        return value;
    }
    QByteArray name(xcb_atom_t atom) {
        xcb_get_atom_name_reply_t *reply = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
        QByteArray text;
        if (reply != nullptr) {
            text = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        }
        std::free(reply);
        return text;
    }
    /// Reads and deletes a property; the type comes back in `type`.
    QByteArray take(xcb_window_t on, xcb_atom_t property, xcb_atom_t *type = nullptr) {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 1, on, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
        QByteArray data;
        if (reply != nullptr) {
            // The length is in bytes already, whatever the format.
            data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
            if (type != nullptr) {
                *type = reply->type;
            }
        }
        std::free(reply);
        return data;
    }
    void notify(xcb_window_t to, xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
                xcb_timestamp_t time) {
        xcb_selection_notify_event_t event = {};
        event.response_type = XCB_SELECTION_NOTIFY;
        event.requestor = to;
        event.selection = selection;
        event.target = target;
        event.property = property;
        event.time = time;
        xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
    }
};

ClipboardKeeper::ClipboardKeeper() : d(std::make_unique<Private>()) {
    int screenNumber = 0;
    d->c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(d->c) != 0) {
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(d->c));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    d->window = xcb_generate_id(d->c);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(d->c, XCB_COPY_FROM_PARENT, d->window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screens.data->root_visual, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t manager = d->atom("CLIPBOARD_MANAGER");
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(d->c, xcb_get_selection_owner(d->c, manager), nullptr);
    const bool taken = owner != nullptr && owner->owner != XCB_NONE;
    std::free(owner);
    if (taken) {
        return;
    }
    xcb_set_selection_owner(d->c, d->window, manager, XCB_CURRENT_TIME);
    xcb_flush(d->c);
    d->running = true;
    d->notifier = new QSocketNotifier(xcb_get_file_descriptor(d->c), QSocketNotifier::Read, this);
    connect(d->notifier, &QSocketNotifier::activated, this, &ClipboardKeeper::onEvents);
}

ClipboardKeeper::~ClipboardKeeper() {
    delete d->notifier;
    xcb_disconnect(d->c);
}

bool ClipboardKeeper::isRunning() const {
    return d->running;
}

void ClipboardKeeper::fetchNext() {
    if (d->pending.isEmpty()) {
        // All kept: the program may go, and the clipboard is ours from now on.
        d->notify(d->requestor, d->atom("CLIPBOARD_MANAGER"), d->atom("SAVE_TARGETS"), d->property, d->time);
        ++m_saves;
        xcb_set_selection_owner(d->c, d->window, d->atom("CLIPBOARD"), XCB_CURRENT_TIME);
        d->requestor = XCB_NONE;
        xcb_flush(d->c);
        return;
    }
    d->fetching = d->pending.takeFirst();
    xcb_convert_selection(d->c, d->window, d->atom("CLIPBOARD"), d->fetching, d->atom("KEPT"), d->time);
    xcb_flush(d->c);
}

void ClipboardKeeper::onEvents() {
    while (xcb_generic_event_t *event = xcb_poll_for_event(d->c)) {
        const quint8 type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_REQUEST) {
            const auto *request = reinterpret_cast<xcb_selection_request_event_t *>(event);
            const xcb_atom_t property = request->property == XCB_NONE ? request->target : request->property;
            if (request->selection == d->atom("CLIPBOARD_MANAGER") &&
                request->target == d->atom("SAVE_TARGETS") && d->requestor == XCB_NONE) {
                d->requestor = request->requestor;
                d->property = property;
                d->time = request->time;
                const QByteArray list = d->take(request->requestor, property);
                d->pending = QList<xcb_atom_t>(list.size() / 4);
                std::memcpy(d->pending.data(), list.constData(), d->pending.size() * 4);
                m_kept.clear();
                fetchNext();
            } else if (request->selection == d->atom("CLIPBOARD")) {
                // Offering what was kept.
                xcb_atom_t answered = XCB_NONE;
                if (request->target == d->atom("TARGETS")) {
                    QList<xcb_atom_t> targets = {d->atom("TARGETS")};
                    for (auto it = m_kept.cbegin(); it != m_kept.cend(); ++it) {
                        targets.append(d->atom(it.key()));
                    }
                    xcb_change_property(d->c, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                        XCB_ATOM_ATOM, 32, quint32(targets.size()), targets.constData());
                    answered = property;
                } else if (const auto it = m_kept.constFind(d->name(request->target));
                           it != m_kept.constEnd()) {
                    xcb_change_property(d->c, XCB_PROP_MODE_REPLACE, request->requestor, property,
                                        request->target, 8, quint32(it->size()), it->constData());
                    answered = property;
                }
                d->notify(request->requestor, request->selection, request->target, answered, request->time);
                xcb_flush(d->c);
            } else {
                d->notify(request->requestor, request->selection, request->target, XCB_NONE, request->time);
                xcb_flush(d->c);
            }
        } else if (type == XCB_SELECTION_NOTIFY && d->requestor != XCB_NONE) {
            const auto *notify = reinterpret_cast<xcb_selection_notify_event_t *>(event);
            if (notify->target == d->fetching) {
                if (notify->property != XCB_NONE) {
                    m_kept.insert(d->name(d->fetching), d->take(d->window, notify->property));
                }
                fetchNext();
            }
        }
        std::free(event);
    }
}

} // namespace velmora::test
