#pragma once

#include <QWidget>

#include <functional>

namespace velmora {

/// A picture inside a window button that never takes the pointer: clicks on it reach the button beneath.
/// What it shows is drawn by its owner.
class WindowOperateImageView : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter &painter, QSizeF size)>;

    explicit WindowOperateImageView(QWidget *parent = nullptr);
    void setPainter(Painter painter);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Painter m_painter;
};

} // namespace velmora
