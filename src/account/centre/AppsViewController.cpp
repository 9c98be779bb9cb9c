#include "account/centre/AppsViewController.h"

#include "account/centre/AppsCategoryView.h"
#include "account/centre/AppsIntroduceView.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

namespace velmora {

AppsViewController::AppsViewController(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_introduceView(new AppsIntroduceView),
      m_appsActivatedView(new AppsActivatedViews), m_appsCategoryView(new AppsCategoryView),
      m_appsListView(new AppsListView) {
    addSubviews(this, {m_introduceView, m_appsActivatedView, m_appsCategoryView, m_appsListView});
}

void AppsViewController::layout() {
    const double w = width() - 40;
    const double h = height() - 380;
    ViewFrame(m_introduceView).frameIs(20, 20, w, 80);
    ViewFrame(m_appsActivatedView).sizeIs(w, 150).xEqualTo(m_introduceView).topSpaceTo(m_introduceView, 20);
    // As wide as the cards, so no tab is cut off, and a little wider on both sides for the tabs' lift.
    ViewFrame(m_appsCategoryView)
        .sizeIs(w + 2 * AppsCategoryView::kLiftRoom, 50)
        .xIs(20 - AppsCategoryView::kLiftRoom)
        .topSpaceTo(m_appsActivatedView, 20);
    ViewFrame(m_appsListView)
        .sizeIs(w, std::max(0.0, h))
        .xEqualTo(m_introduceView)
        .topSpaceTo(m_appsCategoryView, 20);
}

} // namespace velmora
