#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace velmora {

class UserCenterViewController;

/// The user centre's window: the window manager's decorations, drawn dark whatever the desktop's scheme,
/// at least 1100 x 800 and centred at first. The owner hears when it closes and then drops the controller,
/// so the next opening builds a new window.
class UserWindowController : public QObject {
    Q_OBJECT
public:
    using CloseHandler = std::function<void()>;

    explicit UserWindowController(QObject *parent = nullptr);
    ~UserWindowController() override;

    [[nodiscard]] QWidget *window() const { return m_window.data(); }
    [[nodiscard]] UserCenterViewController *vc() const;

    /// Runs each time the window closes; it may delete this controller.
    void setWindowWillCloseHandler(CloseHandler handler) { m_willClose = std::move(handler); }
    /// Shows the window in front and active.
    void showWindow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<UserCenterViewController> m_vc;
    CloseHandler m_willClose;
};

} // namespace velmora
