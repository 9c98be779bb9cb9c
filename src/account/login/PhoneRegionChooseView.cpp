#include "account/login/PhoneRegionChooseView.h"

#include "account/login/PhoneRegionCache.h"
#include "foundation/localization/Localization.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewFrame.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

namespace velmora {

PhoneRegionChooseView::PhoneRegionChooseView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_currentRegion(PhoneRegion::stored()),
      m_titleLabel(new QLabel(this)) {
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Font::regular(12));
    setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    // A screen reader's press opens the list under the selector, as a click opens it under the pointer.
    setAccessibleTraits(this, {QAccessible::ButtonMenu, [this] { showMenu(QPoint(3, height())); }, {}});
    setAccessibleName(KXLocalizedString(QStringLiteral("Country or region")));
    PhoneRegionCache::shared().load(this,
                                    [this](const QList<PhoneRegion> &regions) { applyRegions(regions); });
}

void PhoneRegionChooseView::setCurrentRegion(const std::optional<PhoneRegion> &region) {
    if (!region) {
        return;
    }
    m_currentRegion = region;
    m_titleLabel->setText(region->country + QStringLiteral(" +") + region->code);
    setAccessibleDescription(m_titleLabel->text());
    setNeedsLayout();
    PhoneRegion::store(*region);
}

void PhoneRegionChooseView::applyRegions(const QList<PhoneRegion> &regions) {
    m_allRegions = regions;
    rebuildMenu();
    const std::optional<PhoneRegion> target =
        m_currentRegion ? m_currentRegion
                        : (regions.isEmpty() ? std::nullopt : std::optional<PhoneRegion>(regions.first()));
    if (!target) {
        return;
    }
    for (qsizetype index = 0; index < regions.size(); ++index) {
        if (regions.at(index).region == target->region) {
            if (m_menu != nullptr) {
                select(index);
            }
            return;
        }
    }
}

void PhoneRegionChooseView::rebuildMenu() {
    if (m_menu != nullptr) {
        m_menu->deleteLater();
    }
    m_menu = new QMenu(this);
    for (qsizetype index = 0; index < m_allRegions.size(); ++index) {
        const PhoneRegion &region = m_allRegions.at(index);
        QAction *item = m_menu->addAction(region.country + QStringLiteral(" +") + region.code);
        item->setCheckable(true);
        item->setData(QVariant::fromValue(qint64(index)));
        connect(item, &QAction::triggered, this, [this, index] { select(index); });
    }
}

void PhoneRegionChooseView::select(qsizetype index) {
    if (index < 0 || index >= m_allRegions.size()) {
        return;
    }
    if (m_menu != nullptr) {
        const QList<QAction *> items = m_menu->actions();
        for (qsizetype i = 0; i < items.size(); ++i) {
            items.at(i)->setChecked(i == index);
        }
    }
    const PhoneRegion region = m_allRegions.at(index);
    setCurrentRegion(region);
    if (m_chooseHandler) {
        const auto handler = m_chooseHandler;
        handler(region);
    }
}

void PhoneRegionChooseView::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !showMenu(event->position().toPoint() + QPoint(3, 0))) {
        FrameLayout<KXFlipView>::mousePressEvent(event);
        return;
    }
    event->accept();
}

bool PhoneRegionChooseView::showMenu(QPoint at) {
    if (m_menu == nullptr || m_menu->isEmpty()) {
        return false;
    }
    m_menu->popup(mapToGlobal(at));
    return true;
}

void PhoneRegionChooseView::layout() {
    const QSize fitted = m_titleLabel->sizeHint();
    ViewFrame(m_titleLabel).sizeIs(fitted.width(), fitted.height()).centerEqualToSuper();
}

} // namespace velmora
