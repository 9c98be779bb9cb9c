#pragma once

#include "preferences/pages/FreeAppModel.h"
#include "widgets/collection/KXCollectionViewItem.h"

#include <functional>

class QLabel;

namespace velmora {

class FreeAppsItemView;

/// One row of the Free Apps list: an item of the page's collection view that shows a FreeAppModel, lit
/// while the pointer is over it and while it is selected.
class FreeAppsItem : public KXCollectionViewItem {
    Q_OBJECT
public:
    explicit FreeAppsItem(QObject *parent = nullptr);

    [[nodiscard]] const FreeAppModel &model() const { return m_model; }
    /// Fills the row's views.
    void setModel(const FreeAppModel &model);

    void setSelected(bool selected) override;
    void setHovered(bool hovered) override;
    /// A screen reader sees the row as a list item; its press runs this, which should do what a click on the
    /// row does. The handler may delete the item.
    void setPressHandler(std::function<void()> handler) { m_pressHandler = std::move(handler); }

    [[nodiscard]] FreeAppsItemView *rowView();
    [[nodiscard]] QLabel *iconView();
    [[nodiscard]] QLabel *nameView();
    [[nodiscard]] QLabel *descView();

protected:
    QWidget *loadView() override;

private:
    FreeAppModel m_model;
    std::function<void()> m_pressHandler;
};

} // namespace velmora
