#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

namespace velmora {

class AspectFillImageView;
class MyAppsView;
class ShortcutFunctionsView;
class UserAppsView;
class UserInfoView;

/// The page of the user centre: a blurred picture behind the user card, the two count cards, the "My Apps"
/// panel and the quick actions. The card follows every change of the user record; the counts and the
/// catalogue are read again each time the page is shown or its window becomes active, so an application
/// installed meanwhile shows at once.
class UserCenterViewController : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    /// The page's first size and the window's smallest.
    static constexpr QSize kPageSize{1100, 800};

    explicit UserCenterViewController(QWidget *parent = nullptr);
    ~UserCenterViewController() override;

    /// The user card from the application controller's record, the counts and the catalogue from the folders.
    void reloadData();

    [[nodiscard]] AspectFillImageView *bgView() const { return m_bgView; }
    [[nodiscard]] UserInfoView *userInfoView() const { return m_userInfoView; }
    [[nodiscard]] UserAppsView *activatedAppsView() const { return m_activatedAppsView; }
    [[nodiscard]] UserAppsView *installedAppsView() const { return m_installedAppsView; }
    [[nodiscard]] MyAppsView *myAppsView() const { return m_myAppsView; }
    [[nodiscard]] ShortcutFunctionsView *shortcutFuncsView() const { return m_shortcutFuncsView; }
    /// Whether the blurred background has arrived.
    [[nodiscard]] bool hasBackground() const;

protected:
    void layout() override;
    bool event(QEvent *event) override;

private:
    void addObservers();
    void loadBackground();

    AspectFillImageView *m_bgView;
    UserInfoView *m_userInfoView;
    UserAppsView *m_activatedAppsView;
    UserAppsView *m_installedAppsView;
    MyAppsView *m_myAppsView;
    ShortcutFunctionsView *m_shortcutFuncsView;
};

} // namespace velmora
