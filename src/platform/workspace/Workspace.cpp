#include "platform/workspace/Workspace.h"

#include "platform/x11/XConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {
constexpr quint8 kEventMask = 0x7f;
// Entries change when software is installed; reading them again now and then is plenty.
constexpr qint64 kEntriesLifetimeMs = 30000;

/// The connection that Qt maps and draws our windows on; none off X11.
xcb_connection_t *qtConnection() {
    auto *x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}
} // namespace

Workspace::Workspace(QObject *parent) : QObject(parent), m_x(std::make_unique<XConnection>()) {
    if (!m_x->isValid()) {
        return;
    }
    connect(m_x.get(), &XConnection::event, this,
            [this](const xcb_generic_event_t *event) { onEvent(event); });
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(m_x->get(), m_x->root(), XCB_CW_EVENT_MASK, &mask);
    (void)m_x->atom(
        "_NET_ACTIVE_WINDOW"); // interned once, so that events can be matched without a round trip
    m_x->flush();
}

Workspace::~Workspace() = default;

Workspace &Workspace::shared() {
    static Workspace *workspace = new Workspace(QCoreApplication::instance());
    return *workspace;
}

bool Workspace::isValid() const {
    return m_x->isValid();
}

quint32 Workspace::activeWindow() {
    return isValid() ? m_x->rootWindowProperty("_NET_ACTIVE_WINDOW") : 0;
}

std::optional<FrontApplication> Workspace::frontApplication() {
    const quint32 window = activeWindow();
    if (window == 0) {
        return std::nullopt;
    }
    return describe(window);
}

FrontApplication Workspace::describe(quint32 window) {
    FrontApplication front;
    front.window = window;
    if (!isValid()) {
        return front;
    }
    std::tie(front.wmInstance, front.wmClass) = m_x->wmClass(window);
    QString gtkId;
    if (const auto id = m_x->property(window, m_x->atom("_GTK_APPLICATION_ID"), false, 1024)) {
        gtkId = QString::fromUtf8(id->data);
    }
    if (const auto pid = m_x->property(window, m_x->atom("_NET_WM_PID"), false, 4);
        pid && pid->format == 32 && pid->data.size() >= 4) {
        quint32 value = 0;
        std::memcpy(&value, pid->data.constData(), 4);
        front.pid = value;
    }
    front.desktopId = desktopIdFor(entries(), gtkId, front.wmInstance, front.wmClass);
    return front;
}

bool Workspace::exists(quint32 window) {
    if (!isValid() || window == 0) {
        return false;
    }
    xcb_get_window_attributes_reply_t *reply =
        xcb_get_window_attributes_reply(m_x->get(), xcb_get_window_attributes(m_x->get(), window), nullptr);
    std::free(reply);
    return reply != nullptr;
}

bool Workspace::hasFocus(quint32 window) {
    if (!isValid() || window == 0 || activeWindow() != window) {
        return false;
    }
    xcb_connection_t *c = m_x->get();
    xcb_get_input_focus_reply_t *focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    xcb_window_t current = focus ? focus->focus : XCB_NONE;
    std::free(focus);
    if (current == XCB_NONE || current == XCB_INPUT_FOCUS_POINTER_ROOT) {
        return false;
    }
    if (current == window) {
        return true;
    }
    // The focus may sit in a child of the window, or on the frame around it.
    const auto isAncestor = [&](xcb_window_t ancestor, xcb_window_t of) {
        for (xcb_window_t probe = of; probe != XCB_NONE && probe != m_x->root();) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, probe), nullptr);
            probe = tree ? tree->parent : XCB_NONE;
            std::free(tree);
            if (probe == ancestor) {
                return true;
            }
        }
        return false;
    };
    return isAncestor(window, current) || isAncestor(current, window);
}

void Workspace::activate(quint32 window, QObject *context, std::function<void(bool)> done,
                         std::chrono::milliseconds limit) {
    // A window of ours that was just shown has its map still in Qt's buffer; sent first, it reaches the
    // window manager before this request, which it would ignore for a window that it does not manage yet.
    if (xcb_connection_t *qt = qtConnection()) {
        xcb_flush(qt);
    }
    auto pending = std::make_shared<Pending>();
    pending->window = window;
    pending->context = context;
    pending->done = std::move(done);
    pending->timer = new QTimer(this);
    pending->timer->setSingleShot(true);
    connect(pending->timer, &QTimer::timeout, this, [this, window] { settle(window, false); });
    m_pending.append(pending);
    if (!exists(window)) {
        pending->timer->start(0);
        return;
    }
    if (activeWindow() == window) {
        QTimer::singleShot(0, this, [this, window] { settle(window, true); });
        return;
    }
    pending->timer->start(limit);
    xcb_connection_t *c = m_x->get();
    // Its end tells us at once that the target went away.
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &mask);
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = m_x->atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = m_x->serverTime();
    message.data.data32[2] = XCB_NONE;
    xcb_send_event(c, 0, m_x->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    m_x->flush();
}

void Workspace::hide(QWidget *window) {
    if (window) {
        window->hide();
    }
}

void Workspace::keepOffTaskBar(QWidget *window) {
    if (!isValid() || window == nullptr || window->isVisible()) {
        return;
    }
    // Written on Qt's own connection, which then maps the window: the server has the property first without
    // a round trip. A withdrawn window has no states left, and Qt adds its own to what it finds at the map.
    xcb_connection_t *c = qtConnection();
    if (c == nullptr) {
        return;
    }
    const std::array<xcb_atom_t, 2> atoms = {m_x->atom("_NET_WM_STATE_SKIP_TASKBAR"),
                                             m_x->atom("_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        m_x->atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, static_cast<uint32_t>(atoms.size()),
                        atoms.data());
}

void Workspace::onEvent(const void *raw) {
    const auto *event = static_cast<const xcb_generic_event_t *>(raw);
    switch (event->response_type & kEventMask) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window == m_x->root() && notify->atom == m_x->atom("_NET_ACTIVE_WINDOW")) {
            const quint32 active = activeWindow();
            settle(active, true);
            Q_EMIT activeWindowChanged(active);
        }
        return;
    }
    case XCB_DESTROY_NOTIFY:
        settle(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window, false);
        return;
    default:
        return;
    }
}

void Workspace::settle(quint32 window, bool active) {
    for (qsizetype i = 0; i < m_pending.size();) {
        const std::shared_ptr<Pending> pending = m_pending.at(i);
        if (pending->window != window) {
            ++i;
            continue;
        }
        m_pending.removeAt(i);
        pending->timer->stop();
        pending->timer->deleteLater();
        if (pending->context) {
            pending->done(active);
        }
    }
}

const QList<DesktopEntry> &Workspace::entries() {
    if (!m_entriesAge.isValid() || m_entriesAge.elapsed() > kEntriesLifetimeMs) {
        m_entries = installedDesktopEntries(xdgDataFolders());
        m_entriesAge.start();
    }
    return m_entries;
}

} // namespace velmora
