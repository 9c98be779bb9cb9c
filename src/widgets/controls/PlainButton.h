#pragma once

#include "widgets/appearance/ThemeColor.h"
#include "widgets/controls/ClickedHandler.h"

#include <QAbstractButton>
#include <QIcon>

#include <optional>

namespace velmora {

/// Where a button's image stands against its title; the values are the stored ones.
enum class ImagePosition {
    NoImage = 0,
    ImageOnly = 1,
    ImageLeft = 2,
    ImageRight = 3,
    ImageBelow = 4,
    ImageAbove = 5,
    ImageOverlaps = 6,
    ImageLeading = 7,
    ImageTrailing = 8,
};

/// A borderless button: its image, scaled to fit and keeping its shape, beside its title in the tint colour.
/// Pressed it dims, disabled it fades. It fires on a release inside it, like every button.
class PlainButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PlainButton(QWidget *parent = nullptr);

    void setImage(const QIcon &image);
    void setImagePosition(ImagePosition position);
    [[nodiscard]] ImagePosition imagePosition() const { return m_position; }
    /// The title's colour; the label colour of the button's scheme when unset.
    void setTintColor(std::optional<ThemeColor> color);
    [[nodiscard]] std::optional<ThemeColor> tintColor() const { return m_tint; }

    [[nodiscard]] QSize sizeHint() const override;

    /// Everything a factory may set; one engine for every named factory.
    struct Spec {
        std::optional<QIcon> image;
        ImagePosition position = ImagePosition::ImageLeft;
        std::optional<QString> title;
        std::optional<QFont> font;
        std::optional<ThemeColor> tint;
        ClickedHandler handler;
    };
    [[nodiscard]] static PlainButton *make(Spec spec, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] bool showsImage() const;
    [[nodiscard]] bool showsTitle() const;

    ImagePosition m_position = ImagePosition::ImageLeft;
    std::optional<ThemeColor> m_tint;
};

} // namespace velmora
