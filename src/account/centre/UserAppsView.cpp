#include "account/centre/UserAppsView.h"

#include "account/AccountImages.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/image/ImageView.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPainter>

namespace velmora {

namespace {
QColor accent(bool isPurchased) {
    return isPurchased ? Color::rgb(0, 161, 254) : Color::rgb(30, 229, 206);
}
} // namespace

UserAppsView::UserAppsView(bool isPurchased, QWidget *parent)
    : UserBoxView(parent), m_iconView(new ImageView),
      m_titleLabel(TextField::label({}, false, Font::regular(11),
                                    SystemColors::color(SystemColor::SecondaryLabel),
                                    Qt::AlignLeft | Qt::AlignVCenter)),
      m_appCountLabel(TextField::label(QStringLiteral("0"), false, Font::bold(17),
                                       SystemColors::color(SystemColor::Label),
                                       Qt::AlignLeft | Qt::AlignVCenter)),
      m_totalCountLabel(TextField::label(QStringLiteral("/0"), false, Font::bold(17),
                                         SystemColors::color(SystemColor::SecondaryLabel),
                                         Qt::AlignLeft | Qt::AlignVCenter)),
      m_progressLabel(TextField::label(QStringLiteral("0%"), false, Font::regular(12), accent(isPurchased),
                                       Qt::AlignCenter)) {
    setupUI();
    setIsPurchased(isPurchased);
}

void UserAppsView::setupUI() {
    m_iconView->setImageScaling(ImageScaling::ProportionallyDown);
    velmora::setCornerRadius(m_progressLabel, 8);
    addSubviews(this, {m_iconView, m_titleLabel, m_appCountLabel, m_totalCountLabel, m_progressLabel});
}

void UserAppsView::setIsPurchased(bool isPurchased) {
    m_isPurchased = isPurchased;
    m_titleLabel->setText(
        KXLocalizedString(isPurchased ? QStringLiteral("Purchased Apps") : QStringLiteral("Installed Apps")));
    m_iconView->setImage(AccountImages::named(isPurchased ? QStringLiteral("purchased_icon")
                                                          : QStringLiteral("installed_icon"))
                             .value_or(QImage()));
    TextField::setTextColor(m_progressLabel, accent(isPurchased));
    setLayerBackgroundColor(m_progressLabel, ThemeColor(Qt::white));
    setNeedsLayout();
    UserBoxView::update();
}

qint64 UserAppsView::percentage(qint64 total, qint64 count) {
    return total == 0 ? 0 : qint64(double(count) / double(total) * 100);
}

void UserAppsView::update(qint64 total, qint64 count) {
    m_total = total;
    m_count = count;
    m_appCountLabel->setText(QString::number(count));
    m_totalCountLabel->setText(QStringLiteral("/ ") + QString::number(total));
    m_progressLabel->setText(QString::number(percentage(total, count)) + QLatin1Char('%'));
    setNeedsLayout();
    UserBoxView::update();
}

void UserAppsView::layout() {
    ViewFrame(m_iconView).sizeIs(50, 50).xIs(15).centerYEqualToSuper();
    TextField::fitSize(m_progressLabel);
    ViewFrame(m_progressLabel)
        .sizeIs(ViewFrame(m_progressLabel).frameWidth() + 14, ViewFrame(m_progressLabel).frameHeight() + 6)
        .rightSpaceToSuper(15)
        .centerYEqualToSuper();
    TextField::fitSize(m_appCountLabel);
    TextField::fitSize(m_totalCountLabel);
    TextField::fitSize(m_titleLabel, std::max(0.0, ViewFrame(m_progressLabel).frameX() - 85));
    ViewFrame(m_appCountLabel).leftSpaceTo(m_iconView, 12).centerYEqualToSuper();
    ViewFrame(m_totalCountLabel).leftSpaceTo(m_appCountLabel, 4).bottomEqualTo(m_appCountLabel);
    ViewFrame(m_titleLabel).xEqualTo(m_appCountLabel).bottomIs(ViewFrame(m_appCountLabel).frameY() - 3);
    const ViewFrame count(m_appCountLabel);
    m_bar = QRectF(count.frameX(), count.frameMaxY() + 6, 150, 4);
}

void UserAppsView::paintContent(QPainter &painter) {
    // A thin track, filled to the share.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawRoundedRect(m_bar, 2, 2);
    if (m_total > 0 && m_count > 0) {
        QRectF filled = m_bar;
        filled.setWidth(m_bar.width() * std::min(1.0, double(m_count) / double(m_total)));
        painter.setBrush(accent(m_isPurchased));
        painter.drawRoundedRect(filled, 2, 2);
    }
}

} // namespace velmora
