#pragma once

#include "account/FrameLayout.h"
#include "account/centre/UserBoxView.h"
#include "widgets/controls/KXCFlipView.h"

namespace velmora {

class AppsCategoryView;
class AppsIntroduceView;

/// The empty cards of the apps page: the band of activated applications, the list area and a detail card.
/// They have the card's look and nothing in them yet.
using AppsActivatedViews = UserBoxView;
using AppsListView = UserBoxView;
using AppDetailView = UserBoxView;

/// A full page about the maker's applications: a header, a band, the filter bar and a list area. Nothing in
/// the program opens it yet; its filter bar moves its selection and counts, and changes nothing else.
class AppsViewController : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit AppsViewController(QWidget *parent = nullptr);

    [[nodiscard]] AppsIntroduceView *introduceView() const { return m_introduceView; }
    [[nodiscard]] AppsActivatedViews *appsActivatedView() const { return m_appsActivatedView; }
    [[nodiscard]] AppsCategoryView *appsCategoryView() const { return m_appsCategoryView; }
    [[nodiscard]] AppsListView *appsListView() const { return m_appsListView; }

protected:
    void layout() override;

private:
    AppsIntroduceView *m_introduceView;
    AppsActivatedViews *m_appsActivatedView;
    AppsCategoryView *m_appsCategoryView;
    AppsListView *m_appsListView;
};

} // namespace velmora
