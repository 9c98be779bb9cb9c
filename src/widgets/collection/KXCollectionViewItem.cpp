#include "widgets/collection/KXCollectionViewItem.h"

namespace velmora {

KXCollectionViewItem::KXCollectionViewItem(QObject *parent) : QObject(parent) {}

KXCollectionViewItem::~KXCollectionViewItem() {
    delete m_view.data();
}

QWidget *KXCollectionViewItem::view() {
    if (!m_view) {
        m_view = loadView();
    }
    return m_view;
}

void KXCollectionViewItem::setView(QWidget *view) {
    if (m_view != view) {
        delete m_view.data();
    }
    m_view = view;
}

void KXCollectionViewItem::setSelected(bool selected) {
    m_selected = selected;
}

void KXCollectionViewItem::setHovered(bool hovered) {
    m_hovered = hovered;
}

QWidget *KXCollectionViewItem::loadView() {
    return new QWidget;
}

} // namespace velmora
