#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace velmora {

class KXCacheTools;
class ReplyGroupEditViewController;

/// The group editor's window, "Category manage". The application makes one on first use and keeps it for
/// the whole run; closing the window only hides it, and each showing starts from the entry state.
///
///     if (!m_replyGroupWC) m_replyGroupWC = std::make_unique<ReplyGroupEditWindowController>();
///     m_replyGroupWC->showWindow();
class ReplyGroupEditWindowController : public QObject {
    Q_OBJECT
public:
    /// Over the program's store, or another.
    explicit ReplyGroupEditWindowController(QObject *parent = nullptr);
    explicit ReplyGroupEditWindowController(KXCacheTools &store, QObject *parent = nullptr);
    ~ReplyGroupEditWindowController() override;

    [[nodiscard]] QWidget *window() const { return m_window.get(); }
    [[nodiscard]] ReplyGroupEditViewController *contentViewController() const { return m_content; }

    /// Brings the window to the front and gives it the keyboard (shown centred the first time).
    void showWindow();

private:
    std::unique_ptr<QWidget> m_window;
    ReplyGroupEditViewController *m_content = nullptr;
    bool m_placed = false;
};

} // namespace velmora
