#pragma once

#include "platform/workspace/DesktopEntries.h"
#include "platform/workspace/FrontApplication.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class QWidget;

namespace velmora {

class XConnection;

/// The desktop's windows as the window manager sees them (EWMH): which one is in front, and bringing one
/// there. Main thread.
class Workspace : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kActivationLimit{1000};

    explicit Workspace(QObject *parent = nullptr);
    ~Workspace() override;

    /// The one that the program uses; made on first use.
    [[nodiscard]] static Workspace &shared();

    /// False without an X server.
    [[nodiscard]] bool isValid() const;

    /// The active window (_NET_ACTIVE_WINDOW), 0 when there is none.
    [[nodiscard]] quint32 activeWindow();
    /// The application of the active window, absent when no window is active.
    [[nodiscard]] std::optional<FrontApplication> frontApplication();
    /// Who a window belongs to: _GTK_APPLICATION_ID or WM_CLASS matched to the installed desktop entries.
    [[nodiscard]] FrontApplication describe(quint32 window);
    /// Whether the window still exists.
    [[nodiscard]] bool exists(quint32 window);
    /// Whether the window is active and holds the keyboard focus (itself, a child, or its frame): the only
    /// state in which a posted key reaches it.
    [[nodiscard]] bool hasFocus(quint32 window);

    /// Asks the window manager to activate the window, as a task bar does (source indication 2, which focus
    /// stealing rules let through), and calls back with true once it is active, or false when it is gone or
    /// not active within `limit`. Nothing is called when the context is gone.
    void activate(quint32 window, QObject *context, std::function<void(bool)> done,
                  std::chrono::milliseconds limit = kActivationLimit);

    /// Hides one of our windows so that it does not come back in front of the target.
    static void hide(QWidget *window);
    /// Marks one of our windows, while it is off the screen, as one that task bars and pagers leave out. Call
    /// it before each showing: a window manager drops the mark when the window is withdrawn.
    void keepOffTaskBar(QWidget *window);

Q_SIGNALS:
    void activeWindowChanged(quint32 window);

private:
    struct Pending {
        quint32 window = 0;
        QPointer<QObject> context;
        std::function<void(bool)> done;
        QTimer *timer = nullptr;
    };

    void onEvent(const void *raw);
    void settle(quint32 window, bool active);
    const QList<DesktopEntry> &entries();

    std::unique_ptr<XConnection> m_x;
    QList<std::shared_ptr<Pending>> m_pending;
    QList<DesktopEntry> m_entries;
    QElapsedTimer m_entriesAge;
};

} // namespace velmora
