#pragma once

#include <QWidget>

namespace velmora {

class WindowOperateButton;

/// The preferences window's own close and minimise buttons, for a window whose window-manager frame is
/// hidden: two 13-point discs 8 points apart, glyphs shown while the pointer is over the strip. Leaving the
/// strip of a window that is not active turns the discs grey. A press on the strip never moves the window.
/// Ctrl+W does what the close button does.
class WindowOperateView : public QWidget {
    Q_OBJECT
public:
    explicit WindowOperateView(QWidget *parent = nullptr);

    [[nodiscard]] WindowOperateButton *close() const { return m_close; }
    [[nodiscard]] WindowOperateButton *mini() const { return m_mini; }
    void active();
    void deactive();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    WindowOperateButton *m_close;
    WindowOperateButton *m_mini;
};

} // namespace velmora
