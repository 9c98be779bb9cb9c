#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <xcb/xcb.h>

#include <deque>
#include <optional>

namespace velmora {

/// A property as the server holds it: its type, its unit size (8, 16 or 32 bits) and its bytes.
struct XProperty {
    xcb_atom_t type = XCB_ATOM_NONE;
    quint8 format = 8;
    QByteArray data;
};

/// One connection of our own to the X server, served by the event loop of the thread that made it.
/// Platform code only: nothing outside src/platform sees xcb. Events reach `event` in order, also those that
/// arrived while a round trip waited; a handler must not destroy the connection.
class XConnection : public QObject {
    Q_OBJECT
public:
    /// Opens $DISPLAY and makes a small unmapped window of ours that reports property changes.
    explicit XConnection(QObject *parent = nullptr);
    ~XConnection() override;
    XConnection(const XConnection &) = delete;
    XConnection &operator=(const XConnection &) = delete;

    [[nodiscard]] bool isValid() const;
    [[nodiscard]] xcb_connection_t *get() const { return m_connection; }
    [[nodiscard]] xcb_window_t root() const { return m_root; }
    /// Our own window: a requestor and owner of selections, and the place for time-stamp properties.
    [[nodiscard]] xcb_window_t window() const { return m_window; }

    /// The interned atom of a name, cached.
    [[nodiscard]] xcb_atom_t atom(const QByteArray &name);
    /// The name of an atom, cached; empty for None or an unknown atom.
    [[nodiscard]] QByteArray atomName(xcb_atom_t atom);

    /// A current server time, got by touching a property of our window. Needed wherever a request must not
    /// say CurrentTime (selection ownership, activation).
    [[nodiscard]] xcb_timestamp_t serverTime();

    /// The X client that made a window: windows of one client share the bits outside the resource mask.
    [[nodiscard]] quint32 clientOf(xcb_window_t window) const { return window & ~m_resourceMask; }

    /// Reads a whole property (up to `limit` bytes), or nothing when the window or property is missing.
    [[nodiscard]] std::optional<XProperty> property(xcb_window_t window, xcb_atom_t name, bool remove = false,
                                                    quint32 limit = 64u << 20);
    /// The window in a WINDOW-typed property of the root window, 0 when unset.
    [[nodiscard]] xcb_window_t rootWindowProperty(const QByteArray &name);
    /// WM_CLASS as instance and class.
    [[nodiscard]] std::pair<QString, QString> wmClass(xcb_window_t window);

    /// Sends what is queued. Also done each time the thread's event loop goes to sleep.
    void flush();
    /// Waits until the server has handled every request sent so far.
    void sync();

    /// Answers the extension's first event code, 0 when the server lacks it.
    [[nodiscard]] quint8 extensionEvent(xcb_extension_t *extension);

Q_SIGNALS:
    /// Every event of this connection. The pointer lives for the call only.
    void event(const xcb_generic_event_t *event);

private:
    void dispatch(bool read);

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_window_t m_window = XCB_NONE;
    quint32 m_resourceMask = 0;
    QHash<QByteArray, xcb_atom_t> m_atoms;
    QHash<xcb_atom_t, QByteArray> m_names;
    std::deque<xcb_generic_event_t *> m_pending;
    bool m_dispatching = false;
};

} // namespace velmora
