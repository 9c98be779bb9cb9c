#include "preferences/pages/FreeAppsItem.h"

#include "preferences/pages/FreeAppsItemView.h"
#include "widgets/access/AccessibleControl.h"

#include <QLabel>

namespace velmora {

FreeAppsItem::FreeAppsItem(QObject *parent) : KXCollectionViewItem(parent) {}

QWidget *FreeAppsItem::loadView() {
    auto *row = new FreeAppsItemView;
    setAccessibleTraits(row, {QAccessible::ListItem,
                              [this] {
                                  if (m_pressHandler) {
                                      const auto handler = m_pressHandler;
                                      handler();
                                  }
                              },
                              [this] { return isSelected(); }});
    return row;
}

FreeAppsItemView *FreeAppsItem::rowView() {
    return static_cast<FreeAppsItemView *>(view());
}

QLabel *FreeAppsItem::iconView() {
    return rowView()->iconView();
}

QLabel *FreeAppsItem::nameView() {
    return rowView()->nameView();
}

QLabel *FreeAppsItem::descView() {
    return rowView()->descView();
}

void FreeAppsItem::setModel(const FreeAppModel &model) {
    m_model = model;
    FreeAppsItemView *row = rowView();
    iconView()->setPixmap(model.appIcon().pixmap(QSize(56, 56), row->devicePixelRatioF()));
    nameView()->setText(model.name);
    descView()->setText(model.desc);
    row->setAccessibleName(model.name);
    row->setAccessibleDescription(model.desc);
}

void FreeAppsItem::setSelected(bool selected) {
    const bool changed = selected != isSelected();
    KXCollectionViewItem::setSelected(selected);
    rowView()->setLit(isHovered(), selected);
    if (changed) {
        notifyAccessibleSelection(rowView());
    }
    if (changed && selected) {
        // An arrow key moves the selection while the keyboard stays on the list: the row is what is heard.
        notifyAccessibleFocus(rowView());
    }
}

void FreeAppsItem::setHovered(bool hovered) {
    KXCollectionViewItem::setHovered(hovered);
    rowView()->setLit(hovered, isSelected());
}

} // namespace velmora
