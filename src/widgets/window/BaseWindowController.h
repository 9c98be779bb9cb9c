#pragma once

#include "widgets/window/KXTransparentTitledWindow.h"
#include "widgets/window/KXWindowOperateView.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace velmora {

/// The controller of a window without the window manager's title bar: its content is one widget (the
/// content view controller), and a row of self-drawn window buttons stands 20 points from the content's left
/// edge and 15 from its top. The owner learns through a handler that the window is closing.
class BaseWindowController : public QObject {
    Q_OBJECT
public:
    /// Runs each time the window closes. It may delete this controller (the window then goes a moment later).
    using CloseHandler = std::function<void()>;

    static inline const QList<KXWindowButtonType> kDefaultButtonTypes = {
        KXWindowButtonType::close, KXWindowButtonType::minimize, KXWindowButtonType::fullScreen};

    /// A controller with a new window and nothing in it yet.
    explicit BaseWindowController(QObject *parent = nullptr);
    /// The content becomes the window's content and gives the window its size, which stays; the window is
    /// centred on the screen. The row of buttons is 15 high and at least 35 wide, wider where its buttons
    /// need it.
    explicit BaseWindowController(QWidget *contentViewController,
                                  QList<KXWindowButtonType> buttonTypes = kDefaultButtonTypes,
                                  QObject *parent = nullptr);
    ~BaseWindowController() override;

    [[nodiscard]] KXTransparentTitledWindow *window() const { return m_window.data(); }
    [[nodiscard]] QWidget *contentViewController() const { return m_content.data(); }
    [[nodiscard]] KXWindowOperateView *operateView() const { return m_operateView.data(); }

    [[nodiscard]] const CloseHandler &windowWillCloseHandler() const { return m_willClose; }
    void setWindowWillCloseHandler(CloseHandler handler) { m_willClose = std::move(handler); }

    /// Shows the window in front and active.
    void showWindow();

private:
    void windowWillClose();

    QPointer<KXTransparentTitledWindow> m_window;
    QPointer<QWidget> m_content;
    QPointer<KXWindowOperateView> m_operateView;
    CloseHandler m_willClose;
};

} // namespace velmora
