#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>

class QVariantAnimation;

namespace velmora {

/// How a picture fills its view; the values are the stored scaling words.
enum class ImageScaling {
    /// Shrunk to fit, keeping its shape, when larger than the view; else at its own size.
    ProportionallyDown = 0,
    /// Stretched to the view on both axes.
    AxesIndependently = 1,
    /// At its own size, whatever the view.
    None = 2,
    /// Grown or shrunk to fit, keeping its shape.
    ProportionallyUpOrDown = 3,
};

/// An image view of the account windows: it shows a named picture of the artwork (drawn sharp at any size)
/// or a decoded image, centred, scaled by its rule. A template picture, or any picture given a tint, is drawn
/// as a shape in that colour. When the view has a layer with a corner radius that masks, the picture is
/// clipped to those corners (a circle for a round avatar).
class AccountImageView : public QWidget {
    Q_OBJECT
public:
    explicit AccountImageView(QWidget *parent = nullptr);
    /// A view showing the named picture.
    explicit AccountImageView(const QString &name, QWidget *parent = nullptr);

    /// Shows the named picture; an unknown name shows nothing.
    void setImageName(const QString &name);
    /// Shows the image; with a fade, it comes in over that many seconds.
    void setImage(const QImage &image, double fadeSeconds = 0);
    /// Shows nothing.
    void clearImage();

    /// The name shown, empty when a decoded image or nothing is shown.
    [[nodiscard]] const QString &imageName() const { return m_name; }
    /// The decoded image shown; null for a named picture or nothing.
    [[nodiscard]] const QImage &image() const { return m_image; }
    [[nodiscard]] bool hasImage() const { return !m_name.isEmpty() || !m_image.isNull(); }

    void setImageScaling(ImageScaling scaling);
    [[nodiscard]] ImageScaling imageScaling() const { return m_scaling; }

    /// Draws the picture's shape in this colour; none draws it as it is (a template picture then takes the
    /// label colour).
    void setTint(std::optional<ThemeColor> tint);
    [[nodiscard]] const std::optional<ThemeColor> &tint() const { return m_tint; }

    /// Where the picture stands in the view's coordinates; empty when nothing is shown.
    [[nodiscard]] QRectF imageRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QSizeF naturalSize() const;
    [[nodiscard]] std::optional<QColor> resolvedTint() const;
    void startFade(double seconds);

    QString m_name;
    QImage m_image;
    ImageScaling m_scaling = ImageScaling::ProportionallyUpOrDown;
    std::optional<ThemeColor> m_tint;
    QVariantAnimation *m_fade = nullptr;
    double m_opacity = 1;
};

} // namespace velmora
