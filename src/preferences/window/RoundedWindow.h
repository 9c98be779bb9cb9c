#pragma once

#include <QWidget>

#include <functional>

namespace velmora {

/// A top-level window without the window manager's frame, with rounded corners whether or not a compositing
/// manager runs: with one, the corners are left translucent and drawn smooth; without one, the window gets a
/// shape of its outline, so no black corners show. A press on the background moves the window.
class RoundedWindow : public QWidget {
    Q_OBJECT
public:
    explicit RoundedWindow(double radius, QWidget *parent = nullptr);

    [[nodiscard]] double radius() const { return m_radius; }
    /// Whether the window is drawn for a compositor (translucent corners) rather than shaped.
    [[nodiscard]] bool isComposited() const { return m_composited; }

    /// Asked before the window closes; false keeps it open.
    void setShouldClose(std::function<bool()> shouldClose) { m_shouldClose = std::move(shouldClose); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void applyShape();

    double m_radius;
    bool m_composited = false;
    std::function<bool()> m_shouldClose;
};

} // namespace velmora
