#include "account/centre/AppsCategoryView.h"

#include "account/catalogue/MyAppModel.h"
#include "account/centre/AppsCategoryButton.h"
#include "foundation/localization/Localization.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/geometry/ViewFrame.h"

namespace velmora {

AppsCategoryView::AppsCategoryView(QWidget *parent) : FrameLayout<KXFlipView>(parent) {
    setAccessibleTraits(this, {QAccessible::PageTabList, {}, {}});
    // Named by what its tabs sort.
    setAccessibleName(KXLocalizedString(QStringLiteral("My Apps")));
    setupButtons();
}

void AppsCategoryView::setupButtons() {
    const QPointer<AppsCategoryView> self(this);
    for (const AppCategoryType type : AppCategory::allCases()) {
        auto *tab = new AppsCategoryButton(type, this);
        tab->setClickedHandler([self](AppsCategoryButton *clicked) {
            if (self) {
                self->choose(clicked);
            }
        });
        if (type == AppCategoryType::all) {
            tab->setSelected(true);
            m_currentBtn = tab;
        }
    }
    updateCounts();
}

QList<AppsCategoryButton *> AppsCategoryView::buttons() const {
    return findChildren<AppsCategoryButton *>(Qt::FindDirectChildrenOnly);
}

void AppsCategoryView::choose(AppsCategoryButton *tab) {
    if (tab == m_currentBtn) {
        return;
    }
    if (m_currentBtn) {
        m_currentBtn->setSelected(false);
    }
    tab->setSelected(true);
    m_currentBtn = tab;
    const QPointer<AppsCategoryView> self(this);
    if (m_changedHandler) {
        m_changedHandler(tab->type());
    }
    if (self) {
        updateCounts();
    }
}

void AppsCategoryView::updateCounts() {
    const AppCounts counts = AppCounts::of(MyAppModel::allApps());
    for (AppsCategoryButton *tab : buttons()) {
        tab->setAppCount(counts.count(tab->type()));
    }
    setNeedsLayout();
}

void AppsCategoryView::layout() {
    double x = kLiftRoom;
    for (AppsCategoryButton *tab : buttons()) {
        const QSizeF size = tab->fittingSize();
        ViewFrame(tab).sizeIs(size.width(), size.height()).xIs(x).centerYEqualToSuper();
        x = ViewFrame(tab).frameMaxX() + 10;
    }
}

} // namespace velmora
