#include "platform/x11/XConnection.h"

#include <QAbstractEventDispatcher>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>

#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {
constexpr quint8 kEventMask = 0x7f;
}

XConnection::XConnection(QObject *parent) : QObject(parent) {
    int screenNumber = 0;
    m_connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(m_connection)) {
        return;
    }
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    m_resourceMask = setup->resource_id_mask;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    m_root = screens.data->root;

    m_window = xcb_generate_id(m_connection);
    const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, -10, -10, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    // Named, so that other programs can tell whose window asks or answers.
    static const char wmClass[] = "velmora\0Velmora";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                        sizeof wmClass, wmClass);
    static const char wmName[] = "Velmora";
    xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof wmName - 1, wmName);

    auto *notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] { dispatch(true); });
    if (QAbstractEventDispatcher *loop = QThread::currentThread()->eventDispatcher()) {
        // Replies can carry events in with them; those sit in xcb's queue where no socket signal shows them.
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            dispatch(false);
            flush();
        });
    }
    flush();
}

XConnection::~XConnection() {
    for (xcb_generic_event_t *event : m_pending) {
        std::free(event);
    }
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

bool XConnection::isValid() const {
    return m_connection && !xcb_connection_has_error(m_connection) && m_window != XCB_NONE;
}

xcb_atom_t XConnection::atom(const QByteArray &name) {
    if (const auto it = m_atoms.constFind(name); it != m_atoms.constEnd()) {
        return *it;
    }
    if (!isValid()) {
        return XCB_ATOM_NONE;
    }
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, quint16(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? xcb_atom_t(reply->atom) : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (atom != XCB_ATOM_NONE) {
        m_atoms.insert(name, atom);
        m_names.insert(atom, name);
    }
    return atom;
}

QByteArray XConnection::atomName(xcb_atom_t atom) {
    if (atom == XCB_ATOM_NONE) {
        return {};
    }
    if (const auto it = m_names.constFind(atom); it != m_names.constEnd()) {
        return *it;
    }
    xcb_get_atom_name_reply_t *reply =
        xcb_get_atom_name_reply(m_connection, xcb_get_atom_name(m_connection, atom), nullptr);
    QByteArray name;
    if (reply) {
        name = QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply));
        std::free(reply);
        m_names.insert(atom, name);
        m_atoms.insert(name, atom);
    }
    return name;
}

xcb_timestamp_t XConnection::serverTime() {
    if (!isValid()) {
        return XCB_CURRENT_TIME;
    }
    const xcb_atom_t stamp = atom("_VELMORA_TIME_STAMP");
    xcb_change_property(m_connection, XCB_PROP_MODE_APPEND, m_window, stamp, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(m_connection);
    // The server answers a property change with an event carrying its time; keep what comes before it.
    while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
        if ((event->response_type & kEventMask) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
            if (notify->window == m_window && notify->atom == stamp) {
                const xcb_timestamp_t time = notify->time;
                std::free(event);
                return time;
            }
        }
        m_pending.push_back(event);
    }
    return XCB_CURRENT_TIME;
}

std::optional<XProperty> XConnection::property(xcb_window_t window, xcb_atom_t name, bool remove,
                                               quint32 limit) {
    if (!isValid()) {
        return std::nullopt;
    }
    XProperty result;
    quint32 offset = 0; // in 32-bit units
    for (;;) {
        const quint32 wanted = std::min<quint32>(limit / 4 + 1, 1u << 20);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection,
            xcb_get_property(m_connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, offset, wanted),
            nullptr);
        if (!reply) {
            return std::nullopt;
        }
        if (reply->type == XCB_ATOM_NONE) {
            std::free(reply);
            return std::nullopt;
        }
        result.type = reply->type;
        result.format = reply->format;
        const int length = xcb_get_property_value_length(reply);
        result.data.append(static_cast<const char *>(xcb_get_property_value(reply)), length);
        const quint32 after = reply->bytes_after;
        std::free(reply);
        if (after == 0 || quint32(result.data.size()) >= limit || length == 0) {
            break;
        }
        offset += quint32(length) / 4;
    }
    if (remove) {
        xcb_delete_property(m_connection, window, name);
    }
    return result;
}

xcb_window_t XConnection::rootWindowProperty(const QByteArray &name) {
    const std::optional<XProperty> value = property(m_root, atom(name), false, 4);
    if (!value || value->format != 32 || value->data.size() < 4) {
        return XCB_NONE;
    }
    xcb_window_t window = XCB_NONE;
    std::memcpy(&window, value->data.constData(), sizeof window);
    return window;
}

std::pair<QString, QString> XConnection::wmClass(xcb_window_t window) {
    const std::optional<XProperty> value = property(window, XCB_ATOM_WM_CLASS, false, 1024);
    if (!value || value->format != 8) {
        return {};
    }
    const QList<QByteArray> parts = value->data.split('\0');
    return {QString::fromLocal8Bit(parts.value(0)), QString::fromLocal8Bit(parts.value(1))};
}

void XConnection::flush() {
    if (m_connection) {
        xcb_flush(m_connection);
    }
}

void XConnection::sync() {
    if (isValid()) {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
}

quint8 XConnection::extensionEvent(xcb_extension_t *extension) {
    if (!isValid()) {
        return 0;
    }
    const xcb_query_extension_reply_t *reply = xcb_get_extension_data(m_connection, extension);
    return reply && reply->present ? reply->first_event : 0;
}

void XConnection::dispatch(bool read) {
    if (m_dispatching || !m_connection) {
        return;
    }
    m_dispatching = true;
    QPointer<XConnection> alive(this);
    for (;;) {
        xcb_generic_event_t *event = nullptr;
        if (!m_pending.empty()) {
            event = m_pending.front();
            m_pending.pop_front();
        } else {
            event = read ? xcb_poll_for_event(m_connection) : xcb_poll_for_queued_event(m_connection);
        }
        if (!event) {
            break;
        }
        Q_EMIT this->event(event);
        std::free(event);
        if (!alive) {
            return;
        }
    }
    m_dispatching = false;
}

} // namespace velmora
