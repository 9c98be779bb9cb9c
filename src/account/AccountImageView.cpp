#include "account/AccountImageView.h"

#include "account/AccountImages.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"
#include "widgets/view/LayerStyle.h"
#include "widgets/view/ViewStyle.h"

#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace velmora {

AccountImageView::AccountImageView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

AccountImageView::AccountImageView(const QString &name, QWidget *parent) : AccountImageView(parent) {
    setImageName(name);
}

void AccountImageView::setImageName(const QString &name) {
    m_name = AccountImages::exists(name) ? name : QString();
    m_image = QImage();
    m_opacity = 1;
    update();
}

void AccountImageView::setImage(const QImage &image, double fadeSeconds) {
    m_name.clear();
    m_image = image;
    if (fadeSeconds > 0 && !image.isNull()) {
        startFade(fadeSeconds);
    } else {
        m_opacity = 1;
    }
    update();
}

void AccountImageView::clearImage() {
    m_name.clear();
    m_image = QImage();
    update();
}

void AccountImageView::setImageScaling(ImageScaling scaling) {
    m_scaling = scaling;
    update();
}

void AccountImageView::setTint(std::optional<ThemeColor> tint) {
    m_tint = std::move(tint);
    update();
}

QSizeF AccountImageView::naturalSize() const {
    if (!m_name.isEmpty()) {
        return AccountImages::naturalSize(m_name).value_or(QSizeF());
    }
    if (!m_image.isNull()) {
        return QSizeF(m_image.size()) / m_image.devicePixelRatio();
    }
    return {};
}

QRectF AccountImageView::imageRect() const {
    const QSizeF own = naturalSize();
    const QSizeF bounds = size();
    if (own.isEmpty() || bounds.isEmpty()) {
        return {};
    }
    QSizeF drawn = own;
    switch (m_scaling) {
    case ImageScaling::AxesIndependently:
        drawn = bounds;
        break;
    case ImageScaling::ProportionallyDown:
        if (own.width() > bounds.width() || own.height() > bounds.height()) {
            drawn = own.scaled(bounds, Qt::KeepAspectRatio);
        }
        break;
    case ImageScaling::ProportionallyUpOrDown:
        drawn = own.scaled(bounds, Qt::KeepAspectRatio);
        break;
    case ImageScaling::None:
        break;
    }
    return {QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2), drawn};
}

std::optional<QColor> AccountImageView::resolvedTint() const {
    const WidgetTheme &theme = WidgetTheme::share();
    if (m_tint) {
        return theme.resolve(*m_tint, this);
    }
    if (!m_name.isEmpty() && AccountImages::isTemplate(m_name)) {
        return theme.resolve(SystemColors::color(SystemColor::Label), this);
    }
    return std::nullopt;
}

void AccountImageView::paintEvent(QPaintEvent *) {
    const QRectF target = imageRect();
    if (target.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(m_opacity * (isEnabled() ? 1.0 : 0.5));
    const LayerStyle layer = ViewStyle::of(this);
    if (layer.wantsLayer && layer.masksToBounds && layer.cornerRadius > 0) {
        painter.setClipPath(
            cornerPath(QRectF(rect()), layer.cornerRadius, layer.maskedCorners, layer.continuousCorners));
    }
    const double scale = devicePixelRatioF();
    const std::optional<QColor> tint = resolvedTint();
    if (!m_name.isEmpty()) {
        painter.drawImage(target, AccountImages::image(m_name, target.size(), scale, tint));
    } else if (tint) {
        painter.drawImage(target, ImageTools::tint(m_image, *tint, ImageTools::TintMode::In));
    } else {
        painter.drawImage(target, m_image);
    }
}

void AccountImageView::startFade(double seconds) {
    if (m_fade == nullptr) {
        m_fade = new QVariantAnimation(this);
        m_fade->setStartValue(0.0);
        m_fade->setEndValue(1.0);
        connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_opacity = value.toDouble();
            update();
        });
    }
    m_fade->stop();
    m_fade->setDuration(static_cast<int>(seconds * 1000));
    m_opacity = 0;
    m_fade->start();
}

} // namespace velmora
