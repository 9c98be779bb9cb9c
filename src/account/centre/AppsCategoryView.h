#pragma once

#include "account/FrameLayout.h"
#include "account/catalogue/AppCategoryType.h"
#include "account/centre/AppsCategoryButton.h"
#include "widgets/controls/KXCFlipView.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace velmora {

/// The catalogue's filter bar: All, Purchased, Installed and Not Installed, each with the number of rows it
/// keeps. One tab is selected (All at first). Choosing another tells `changedHandler` and counts again; the
/// bar does not watch the folders, so it counts at each change of tab and at `updateCounts`.
class AppsCategoryView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    using ChangedHandler = std::function<void(AppCategoryType type)>;
    /// Room kept free on the left and right for a tab's lift.
    static constexpr double kLiftRoom = 6;

    explicit AppsCategoryView(QWidget *parent = nullptr);

    void setChangedHandler(ChangedHandler handler) { m_changedHandler = std::move(handler); }
    /// Counts the catalogue afresh and rewrites the four titles.
    void updateCounts();

    [[nodiscard]] AppsCategoryButton *currentBtn() const { return m_currentBtn; }
    /// The tabs in their order.
    [[nodiscard]] QList<AppsCategoryButton *> buttons() const;

protected:
    void layout() override;

private:
    void setupButtons();
    void choose(AppsCategoryButton *tab);

    ChangedHandler m_changedHandler;
    QPointer<AppsCategoryButton> m_currentBtn;
};

} // namespace velmora
