#pragma once

#include <QObject>
#include <QPoint>

#include <memory>

class QTimer;
class QWidget;

namespace velmora {

class KXCacheTools;
class ReplyViewController;

/// The quick-reply window: a small frameless window above the others, without a task-bar entry, that the
/// application's triggers show near the pointer and close again. The application keeps one for the whole
/// run; closing only takes the window off the screen, and the list inside keeps its group, search and rows.
///
/// Make it while the program is idle after start: it is built with its first rows loaded and its window
/// created, so that the first showing is as quick as any later one.
///
///     m_replyWC = std::make_unique<ReplyWindowController>();      // once, when idle
///     m_replyWC->window()->move(originNear(click, size, screen)); // then, per trigger
///     m_replyWC->toggle();
class ReplyWindowController : public QObject {
    Q_OBJECT
public:
    /// The window over a store (the program's own by default).
    explicit ReplyWindowController(QObject *parent = nullptr);
    explicit ReplyWindowController(KXCacheTools &store, QObject *parent = nullptr);
    ~ReplyWindowController() override;

    /// The top-level window; move it before showing it. Its size is the user's, kept under
    /// "kReplyWindowSize".
    [[nodiscard]] QWidget *window() const;
    [[nodiscard]] ReplyViewController *contentViewController() const { return m_content; }

    /// Shows the window with its list at the top of the first page (read again only when the store, the
    /// group or the search changed since), brings it to the front and gives it the keyboard. Record the
    /// application in front before calling this: pastes go there.
    void showWindow();
    /// Takes the window off the screen; nothing else changes.
    void close();
    [[nodiscard]] bool isVisible() const;
    /// Closes a shown window, shows a closed one.
    void toggle();

    /// Stores the window's size (it is stored on every resize; written to disk shortly after).
    void windowDidResize();

Q_SIGNALS:
    /// The window went off the screen (Esc, the settings button, a paste, close()).
    void windowDidClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<QWidget> m_window;
    ReplyViewController *m_content = nullptr;
    QTimer *m_sync = nullptr;
};

} // namespace velmora
