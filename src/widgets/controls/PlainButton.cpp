#include "widgets/controls/PlainButton.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int kGap = 4;
constexpr int kDefaultImage = 16;
} // namespace

PlainButton::PlainButton(QWidget *parent) : QAbstractButton(parent) {
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
}

void PlainButton::setImage(const QIcon &image) {
    setIcon(image);
    if (!image.isNull()) {
        const QList<QSize> sizes = image.availableSizes();
        setIconSize(sizes.isEmpty() ? QSize(kDefaultImage, kDefaultImage) : sizes.first());
    }
    updateGeometry();
    update();
}

void PlainButton::setImagePosition(ImagePosition position) {
    m_position = position;
    updateGeometry();
    update();
}

void PlainButton::setTintColor(std::optional<ThemeColor> color) {
    m_tint = color;
    update();
}

bool PlainButton::showsImage() const {
    return !icon().isNull() && m_position != ImagePosition::NoImage;
}

bool PlainButton::showsTitle() const {
    return !text().isEmpty() && m_position != ImagePosition::ImageOnly;
}

QSize PlainButton::sizeHint() const {
    const QSize image = showsImage() ? iconSize() : QSize(0, 0);
    const QSize title = showsTitle() ? fontMetrics().size(Qt::TextSingleLine, text()) : QSize(0, 0);
    const int gap = showsImage() && showsTitle() ? kGap : 0;
    switch (m_position) {
    case ImagePosition::ImageAbove:
    case ImagePosition::ImageBelow:
        return {std::max(image.width(), title.width()), image.height() + gap + title.height()};
    case ImagePosition::ImageOverlaps:
        return image.expandedTo(title);
    default:
        return {image.width() + gap + title.width(), std::max(image.height(), title.height())};
    }
}

void PlainButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!isEnabled()) {
        painter.setOpacity(0.4);
    } else if (isDown()) {
        painter.setOpacity(0.6);
    }
    const QSize wanted = sizeHint();
    const QRect area = rect();
    const bool image = showsImage();
    const bool title = showsTitle();
    const QSize titleSize = title ? fontMetrics().size(Qt::TextSingleLine, text()) : QSize(0, 0);
    const int gap = image && title ? kGap : 0;
    const int imageWidth = image ? iconSize().width() : 0;

    // The image's box: what is left beside or above the title, the image scaled into it keeping its shape.
    QRect imageBox = area;
    QRect titleBox = area;
    Qt::Alignment titleAlignment = Qt::AlignCenter;
    switch (m_position) {
    case ImagePosition::ImageLeft:
    case ImagePosition::ImageLeading: {
        const int left = area.left() + std::max(0, (area.width() - wanted.width()) / 2);
        imageBox = QRect(left, area.top(), imageWidth, area.height());
        titleBox = QRect(left + imageWidth + gap, area.top(), area.right() + 1 - (left + imageWidth + gap),
                         area.height());
        titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    }
    case ImagePosition::ImageRight:
    case ImagePosition::ImageTrailing: {
        const int left = area.left() + std::max(0, (area.width() - wanted.width()) / 2);
        titleBox = QRect(left, area.top(), titleSize.width(), area.height());
        imageBox = QRect(titleBox.right() + 1 + gap, area.top(), imageWidth, area.height());
        break;
    }
    case ImagePosition::ImageAbove:
        imageBox = QRect(area.left(), area.top(), area.width(), area.height() - titleSize.height() - gap);
        titleBox = QRect(area.left(), imageBox.bottom() + 1 + gap, area.width(), titleSize.height());
        break;
    case ImagePosition::ImageBelow:
        titleBox = QRect(area.left(), area.top(), area.width(), titleSize.height());
        imageBox = QRect(area.left(), titleBox.bottom() + 1 + gap, area.width(),
                         area.height() - titleSize.height() - gap);
        break;
    default:
        break;
    }
    if (image) {
        const QSize fitted = iconSize().scaled(imageBox.size(), Qt::KeepAspectRatio);
        const QRect target(imageBox.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
        icon().paint(&painter, target, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }
    if (title) {
        const WidgetTheme &appearance = WidgetTheme::share();
        const ThemeColor tint = m_tint.value_or(SystemColors::color(SystemColor::Label));
        painter.setPen(appearance.resolve(tint, this));
        painter.setFont(font());
        painter.drawText(titleBox, titleAlignment | Qt::TextSingleLine, text());
    }
}

PlainButton *PlainButton::make(Spec spec, QWidget *parent) {
    auto *button = new PlainButton(parent);
    if (spec.font) {
        button->setFont(*spec.font);
    }
    button->setText(spec.title.value_or(QString()));
    if (spec.image) {
        button->setImage(*spec.image);
    }
    button->setImagePosition(spec.position);
    button->setTintColor(spec.tint);
    setClickedHandler(button, std::move(spec.handler));
    button->resize(button->sizeHint());
    return button;
}

} // namespace velmora
