#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

/// A picture that covers the whole view, keeping its shape: what overflows on the longer side is cut off.
class AspectFillImageView : public QWidget {
    Q_OBJECT
public:
    explicit AspectFillImageView(QWidget *parent = nullptr) : QWidget(parent) {}

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage &image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace velmora
