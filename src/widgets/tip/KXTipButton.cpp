#include "widgets/tip/KXTipButton.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"
#include "widgets/view/LayerStyle.h"

#include <QCursor>
#include <QEvent>
#include <QPainter>

namespace velmora {

namespace {
bool s_defaultIsShowTip = true;
constexpr int kImage = 16;
} // namespace

bool KXTipButton::defaultIsShowTip() {
    return s_defaultIsShowTip;
}

void KXTipButton::setDefaultIsShowTip(bool show) {
    s_defaultIsShowTip = show;
}

KXTipButton::KXTipButton(QWidget *parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setIconSize({kImage, kImage});
    connect(this, &QAbstractButton::toggled, this, &KXTipButton::stateChanged);
}

KXTipButton::KXTipButton(const std::optional<QIcon> &image, std::optional<QString> tip,
                         const std::optional<QIcon> &alternateImage, std::optional<QString> alternateTip,
                         bool adjustAlternateImage, bool bordered, QWidget *parent)
    : KXTipButton(parent) {
    m_tint = SystemColors::color(SystemColor::SecondaryLabel);
    setIcon(image.value_or(QIcon()));
    m_alternateImage = alternateImage.value_or(QIcon());
    m_bordered = bordered;
    m_tip = std::move(tip);
    m_alternateTip = std::move(alternateTip);
    m_adjust = adjustAlternateImage;
    // A two-state button when there is something to tell the states apart by.
    setCheckable(alternateImage.has_value() || m_alternateTip.has_value());
    setChecked(false);
    resize(sizeHint());
}

KXTipButton::~KXTipButton() {
    hideTip();
}

void KXTipButton::setAlternateImage(const QIcon &image) {
    m_alternateImage = image;
    update();
}

void KXTipButton::setBordered(bool bordered) {
    m_bordered = bordered;
    update();
}

void KXTipButton::setContentTintColor(std::optional<ThemeColor> color) {
    m_tint = color;
    update();
}

std::optional<QString> KXTipButton::currentTip() const {
    if (isChecked() && (!m_alternateImage.isNull() || m_alternateTip)) {
        return m_alternateTip;
    }
    return m_tip;
}

void KXTipButton::showTip() {
    setContentTintColor(m_adjust ? std::optional<ThemeColor>(SystemColors::color(SystemColor::ControlAccent))
                                 : std::nullopt);
    if (!m_isShowTip.value_or(s_defaultIsShowTip)) {
        return;
    }
    const std::optional<QString> text = currentTip();
    if (!text) {
        return;
    }
    if (!m_tipWindow) {
        m_tipWindow = new KXTipWindow(this);
        m_tipWindow->setTip(*text);
        m_tipWindow->reloadTip();
    }
    m_tipWindow->showForButton(this);
}

void KXTipButton::hideTip() {
    setContentTintColor(m_adjust ? std::optional<ThemeColor>(SystemColors::color(SystemColor::SecondaryLabel))
                                 : std::nullopt);
    if (m_tipWindow) {
        m_tipWindow->hide();
        m_tipWindow->deleteLater();
        m_tipWindow = nullptr;
    }
}

void KXTipButton::stateChanged() {
    if (m_tipWindow) {
        m_tipWindow->setTip(currentTip().value_or(QString()));
        m_tipWindow->reloadTip();
    }
    setContentTintColor(m_adjust ? std::optional<ThemeColor>(SystemColors::color(SystemColor::ControlAccent))
                                 : std::nullopt);
    setAccessibleName(currentTip().value_or(QString()));
}

QSize KXTipButton::sizeHint() const {
    const QSize image = icon().isNull() ? QSize(kImage, kImage) : iconSize();
    return m_bordered ? image + QSize(12, 8) : image;
}

void KXTipButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const WidgetTheme &theme = WidgetTheme::share();
    if (m_bordered) {
        const QPainterPath bezel =
            cornerPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, kAllCorners, true);
        painter.fillPath(bezel, theme.resolve(SystemColors::color(SystemColor::ControlBackground), this));
        painter.setPen(QPen(theme.resolve(SystemColors::color(SystemColor::Separator), this), 1));
        painter.drawPath(bezel);
    }
    const QIcon &shown = isChecked() && !m_alternateImage.isNull() ? m_alternateImage : icon();
    if (shown.isNull()) {
        return;
    }
    // Scaled down to fit, never up, keeping its shape.
    const QSize fitted =
        iconSize().boundedTo(size()).scaled(iconSize().boundedTo(size()), Qt::KeepAspectRatio);
    const QRect target(rect().center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
    QImage image = shown.pixmap(fitted, devicePixelRatioF()).toImage();
    if (m_tint) {
        image = ImageTools::tint(image, theme.resolve(*m_tint, this), ImageTools::TintMode::In);
    }
    if (!isEnabled()) {
        painter.setOpacity(0.4);
    } else if (isDown()) {
        painter.setOpacity(0.6);
    }
    painter.drawImage(target, image);
}

void KXTipButton::enterEvent(QEnterEvent *event) {
    QAbstractButton::enterEvent(event);
    showTip();
}

void KXTipButton::leaveEvent(QEvent *event) {
    QAbstractButton::leaveEvent(event);
    hideTip();
}

void KXTipButton::focusInEvent(QFocusEvent *event) {
    showTip();
    QAbstractButton::focusInEvent(event);
}

void KXTipButton::focusOutEvent(QFocusEvent *event) {
    hideTip();
    QAbstractButton::focusOutEvent(event);
}

void KXTipButton::hideEvent(QHideEvent *event) {
    QAbstractButton::hideEvent(event);
    hideTip();
}

void KXTipButton::resizeEvent(QResizeEvent *event) {
    QAbstractButton::resizeEvent(event);
    hideTipUnlessHovered();
}

void KXTipButton::moveEvent(QMoveEvent *event) {
    QAbstractButton::moveEvent(event);
    hideTipUnlessHovered();
}

bool KXTipButton::event(QEvent *event) {
    if (event->type() == QEvent::ParentAboutToChange) {
        // Taken out of its place: the tip goes with it.
        hideTip();
    }
    return QAbstractButton::event(event);
}

void KXTipButton::hideTipUnlessHovered() {
    if (m_tipWindow && window() != this && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        hideTip();
    }
}

} // namespace velmora
