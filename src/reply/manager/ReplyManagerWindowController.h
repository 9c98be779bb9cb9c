#pragma once

#include <QObject>

#include <memory>

class QWidget;

namespace velmora {

class BackupEngine;
class KXCacheTools;
class ReplyManagerViewController;

/// The reply manager's window. Its owner makes it once and keeps it; closing the window only hides it, and
/// the list inside stays current while hidden.
class ReplyManagerWindowController : public QObject {
    Q_OBJECT
public:
    /// Over the program's store and exchange engine.
    explicit ReplyManagerWindowController(QObject *parent = nullptr);
    ReplyManagerWindowController(KXCacheTools &store, BackupEngine &engine, QObject *parent = nullptr);
    ~ReplyManagerWindowController() override;

    [[nodiscard]] QWidget *window() const { return m_window.get(); }
    [[nodiscard]] ReplyManagerViewController *contentViewController() const { return m_content; }

    /// Brings the window to the front and gives it the keyboard (centred the first time).
    void showWindow();
    void close();

private:
    std::unique_ptr<QWidget> m_window;
    ReplyManagerViewController *m_content = nullptr;
    bool m_placed = false;
};

} // namespace velmora
