#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QImage>
#include <QLabel>

#include <optional>

namespace velmora {

/// How an image view fits its picture; the values are the stored ones.
enum class ImageScaling {
    ProportionallyDown = 0,
    AxesIndependently = 1,
    None = 2,
    ProportionallyUpOrDown = 3
};
/// Where the fitted picture stands in the view; the values are the stored ones.
enum class ImageAlignment {
    Center = 0,
    Top = 1,
    TopLeft = 2,
    TopRight = 3,
    Left = 4,
    Bottom = 5,
    BottomLeft = 6,
    BottomRight = 7,
    Right = 8,
};
/// A frame around the picture; every style but none draws a thin grey line.
enum class ImageFrameStyle { None = 0, Photo = 1, GrayBezel = 2, Groove = 3, Button = 4 };

/// A picture in a view: fitted by its scaling, placed by its alignment. A template picture is drawn in the
/// label colour of the view's light or dark, keeping its shape. It is a label, so a picture cropped to the
/// view (`aspectFill`) shows as it is.
class ImageView : public QLabel {
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage &image);
    [[nodiscard]] bool isTemplate() const { return m_template; }
    /// Only a view with a picture takes the flag.
    void setTemplate(bool isTemplate);
    [[nodiscard]] ImageScaling imageScaling() const { return m_scaling; }
    void setImageScaling(ImageScaling scaling);
    [[nodiscard]] ImageAlignment imageAlignment() const { return m_alignment; }
    void setImageAlignment(ImageAlignment alignment);
    [[nodiscard]] ImageFrameStyle imageFrameStyle() const { return m_frameStyle; }
    void setImageFrameStyle(ImageFrameStyle style);

    /// Where the picture of that size goes in a view of `bounds`.
    [[nodiscard]] static QRectF placed(QSizeF picture, const QRectF &bounds, ImageScaling scaling,
                                       ImageAlignment alignment);

    /// The account side's maker: a new view with the picture (none: without one), the template flag where
    /// there is a picture, the scaling and alignment, and the frame style when one is given.
    [[nodiscard]] static ImageView *make(const std::optional<QImage> &image, bool isTemplate,
                                         ImageScaling scaling = ImageScaling::ProportionallyUpOrDown,
                                         ImageAlignment alignment = ImageAlignment::Center,
                                         std::optional<ImageFrameStyle> frameStyle = std::nullopt,
                                         QWidget *parent = nullptr);
    /// The same with a picture of the program's own by its name; a name without a picture gives a view
    /// without one.
    [[nodiscard]] static ImageView *make(const QString &name, bool isTemplate,
                                         ImageScaling scaling = ImageScaling::ProportionallyUpOrDown,
                                         ImageAlignment alignment = ImageAlignment::Center,
                                         std::optional<ImageFrameStyle> frameStyle = std::nullopt,
                                         QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_template = false;
    ImageScaling m_scaling = ImageScaling::ProportionallyDown;
    ImageAlignment m_alignment = ImageAlignment::Center;
    ImageFrameStyle m_frameStyle = ImageFrameStyle::None;
};

} // namespace velmora
