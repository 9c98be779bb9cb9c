#pragma once

#include "widgets/collection/IndexPath.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace velmora {

/// One item of a collection view: the view that shows it, whether it is selected, and whether the pointer is
/// over it. A subclass makes its view and shows both its own way; this one shows an empty view and draws
/// neither. The collection view owns its items.
class KXCollectionViewItem : public QObject {
    Q_OBJECT
public:
    explicit KXCollectionViewItem(QObject *parent = nullptr);
    ~KXCollectionViewItem() override;

    /// Made on first use.
    [[nodiscard]] QWidget *view();
    void setView(QWidget *view);

    [[nodiscard]] bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected);

    /// Told by the collection view as the pointer comes over the item's view and leaves it.
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    virtual void setHovered(bool hovered);

    [[nodiscard]] IndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(IndexPath path) { m_indexPath = path; }

protected:
    /// Makes the view on first use; a plain empty widget here.
    [[nodiscard]] virtual QWidget *loadView();

private:
    QPointer<QWidget> m_view;
    bool m_selected = false;
    bool m_hovered = false;
    IndexPath m_indexPath;
};

} // namespace velmora
