#pragma once

#include <QRectF>
#include <QWidget>

#include <memory>

namespace velmora {

/// A window whose own content is everything: no title bar and none of the window manager's buttons, so the
/// content draws its own. It paints its background colour itself, so it looks the same with and without a
/// compositor, and moves when its background is dragged. It says when it is about to close.
class KXTransparentTitledWindow : public QWidget {
    Q_OBJECT
public:
    explicit KXTransparentTitledWindow(QWidget *parent = nullptr);

Q_SIGNALS:
    /// The window is closing; a receiver may delete the object that owns the window, but not the window.
    void willClose();

protected:
    void closeEvent(QCloseEvent *event) override;
};

/// A new such window with its content area at `contentRect` (global coordinates; empty: no size yet).
[[nodiscard]] std::unique_ptr<KXTransparentTitledWindow>
makeTransparentTitled(const QRectF &contentRect = {});

} // namespace velmora
