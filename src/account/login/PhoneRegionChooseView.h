#pragma once

#include "account/FrameLayout.h"
#include "account/login/PhoneRegion.h"
#include "widgets/controls/KXCFlipView.h"

#include <QList>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace velmora {

/// The region selector of the phone row: the flag and calling code of the chosen region; a click opens the
/// list. The list comes from the region cache; the choice is remembered for every selector of the program.
class PhoneRegionChooseView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit PhoneRegionChooseView(QWidget *parent = nullptr);

    /// Called with the region the user (or the arriving list) chose.
    void setChooseHandler(std::function<void(const PhoneRegion &)> handler) {
        m_chooseHandler = std::move(handler);
    }

    [[nodiscard]] const QList<PhoneRegion> &allRegions() const { return m_allRegions; }
    [[nodiscard]] const std::optional<PhoneRegion> &currentRegion() const { return m_currentRegion; }
    /// Shows the region and remembers it; none changes nothing.
    void setCurrentRegion(const std::optional<PhoneRegion> &region);

    /// Takes a freshly loaded list: one entry per region, then selects the remembered region (the first of
    /// the list when none is remembered). A remembered region that is not in the list selects nothing.
    void applyRegions(const QList<PhoneRegion> &regions);
    /// Chooses the region of the list at that index; an index outside the list is ignored.
    void select(qsizetype index);

    /// The list's menu; none until a list has arrived.
    [[nodiscard]] QMenu *menu() const { return m_menu; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void layout() override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void rebuildMenu();
    /// Opens the list at `at` (the selector's coordinates); false while there is no list.
    bool showMenu(QPoint at);

    std::function<void(const PhoneRegion &)> m_chooseHandler;
    QList<PhoneRegion> m_allRegions;
    std::optional<PhoneRegion> m_currentRegion;
    QLabel *m_titleLabel;
    QMenu *m_menu = nullptr;
};

} // namespace velmora
