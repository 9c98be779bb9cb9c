#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace velmora {

/// A spinning indicator of twelve spokes in one colour, turning while it is on screen.
class KXHudLoadingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit KXHudLoadingIndicator(QColor color = Qt::white, QWidget *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(QColor color);
    [[nodiscard]] bool isAnimating() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QColor m_color;
    QTimer m_timer;
    int m_step = 0;
};

} // namespace velmora
