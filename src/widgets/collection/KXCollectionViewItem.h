#pragma once

#include "widgets/collection/IndexPath.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace velmora {

/// One item of a collection view: the view that shows it, and whether it is selected. A subclass makes its
/// view and shows the selection its own way; this one shows an empty view and draws no selection. The
/// collection view owns its items.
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

    [[nodiscard]] IndexPath indexPath() const { return m_indexPath; }
    void setIndexPath(IndexPath path) { m_indexPath = path; }

protected:
    /// Makes the view on first use; a plain empty widget here.
    [[nodiscard]] virtual QWidget *loadView();

private:
    QPointer<QWidget> m_view;
    bool m_selected = false;
    IndexPath m_indexPath;
};

} // namespace velmora
