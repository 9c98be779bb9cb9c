#pragma once

#include <QImage>
#include <QWidget>

namespace velmora {

/// A picture scaled into the view keeping its shape, with a tag that says which mark it is.
class KXHudImageView : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 kSuccessTag = 10000;
    static constexpr qint64 kErrorTag = 20000;

    explicit KXHudImageView(qint64 tag = 0, QWidget *parent = nullptr);

    [[nodiscard]] qint64 tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }
    [[nodiscard]] const QImage &image() const { return m_image; }
    void setImage(QImage image);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_tag;
    QImage m_image;
};

} // namespace velmora
