#include "account/centre/MyAppsItem.h"

#include "account/centre/UserBoxView.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/image/ImageTools.h"
#include "widgets/image/ImageView.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>

namespace velmora {

namespace {

QLabel *stateLabel(const QString &key, const ThemeColor &text, const ThemeColor &background) {
    QLabel *label = TextField::label(KXLocalizedString(key), false, Font::regular(11), text, Qt::AlignCenter);
    setCornerRadius(label, 8);
    setLayerBackgroundColor(label, background);
    return label;
}

/// The state labels are drawn a little larger than their text.
void fitPill(QLabel *label) {
    TextField::fitSize(label);
    const ViewFrame frame(label);
    ViewFrame(label).sizeIs(frame.frameWidth() + 10, frame.frameHeight() + 6);
}

} // namespace

void MyAppsItem::viewDidLoad(UserBoxView *card) {
    m_iconView = new ImageView;
    m_iconView->setImageScaling(ImageScaling::ProportionallyUpOrDown);
    m_nameLabel = TextField::label({}, false, Font::regular(13), SystemColors::color(SystemColor::Label),
                                   Qt::AlignCenter);
    m_installedLabel =
        stateLabel(QStringLiteral("Installed"), Color::rgb(56, 131, 233), Color::rgb(200, 243, 252));
    m_purchasedLabel =
        stateLabel(QStringLiteral("Purchased"), Color::rgb(86, 164, 86), Color::rgb(223, 253, 229));
    m_noneLabel = stateLabel(QStringLiteral("Not Installed"), SystemColors::color(SystemColor::Label),
                             Color::rgb(255, 255, 255, 0.2));
    addSubviews(card, {m_iconView, m_nameLabel, m_installedLabel, m_purchasedLabel, m_noneLabel});
    card->setCursor(Qt::PointingHandCursor);
}

void MyAppsItem::setModel(const MyAppModel &model) {
    static_cast<void>(view()); // the subviews are made with the view
    m_model = model;
    m_nameLabel->setText(model.name);
    // Drawn at the tile's size and the screen's density, so the icon is sharp whatever its source.
    const double scale = ImageTools::defaultScale();
    QImage icon = model.appIcon().pixmap(QSize(60, 60), scale).toImage();
    icon.setDevicePixelRatio(scale);
    m_iconView->setImage(icon);
    const bool installed = model.isInstalled();
    m_installedLabel->setVisible(installed);
    m_purchasedLabel->setVisible(installed && model.isPurchased());
    m_noneLabel->setVisible(!installed);
    card()->setAccessibleName(model.name);
    card()->setAccessibleDescription(
        installed ? (model.isPurchased() ? m_purchasedLabel->text() + QStringLiteral(", ") : QString()) +
                        m_installedLabel->text()
                  : m_noneLabel->text());
    setNeedsLayout();
}

void MyAppsItem::viewDidLayout(UserBoxView *card) {
    const double width = card->width();
    ViewFrame(m_iconView).sizeIs(60, 60).centerXIs(width / 2).yIs(20);
    TextField::fitSize(m_nameLabel, std::max(0.0, width - 20));
    ViewFrame(m_nameLabel).topSpaceTo(m_iconView, 8).centerXIs(width / 2);
    for (QLabel *label : {m_installedLabel, m_purchasedLabel, m_noneLabel}) {
        fitPill(label);
        ViewFrame(label).topSpaceTo(m_nameLabel, 8).centerXIs(width / 2);
    }
    if (m_installedLabel->isHidden() || m_purchasedLabel->isHidden()) {
        return;
    }
    // Both shown: the pair centred, "Purchased" on the left.
    const double pair =
        ViewFrame(m_purchasedLabel).frameWidth() + ViewFrame(m_installedLabel).frameWidth() + 10;
    ViewFrame(m_purchasedLabel).xIs((width - pair) / 2);
    ViewFrame(m_installedLabel).leftSpaceTo(m_purchasedLabel, 10);
}

} // namespace velmora
