#pragma once

#include <QWidget>

namespace velmora {

/// A control drawn by its subclass: a left press takes the keyboard focus, and the release sends the action
/// (`clicked`), wherever the pointer is by then; with the focus, Space or Return sends it too. Nothing
/// happens while it is disabled. It keeps no pressed state and draws nothing itself.
class KXCControl : public QWidget {
    Q_OBJECT
public:
    explicit KXCControl(QWidget *parent = nullptr);

Q_SIGNALS:
    /// The action. A receiver may delete the control.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    /// Whether a release at `position` (the control's coordinates) sends the action: anywhere, here.
    [[nodiscard]] virtual bool firesOnRelease(QPointF position) const;
};

} // namespace velmora
