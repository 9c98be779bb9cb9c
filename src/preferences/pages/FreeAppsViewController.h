#pragma once

#include "preferences/pages/FreeAppModel.h"
#include "widgets/collection/IndexPath.h"

#include <QList>
#include <QWidget>

#include <optional>

class QAbstractButton;
class QLabel;

namespace velmora {

class BaseBox;
class FreeAppsItem;
class KXCCollectionView;

/// The Free Apps page: a framed, scrolling list of the applications of the shipped list, and under it the
/// link to our web site. Choosing a row opens that application's page; the row stays selected, so choosing
/// it again opens nothing until another row was chosen.
class FreeAppsViewController : public QWidget {
    Q_OBJECT
public:
    explicit FreeAppsViewController(QWidget *parent = nullptr);

    /// The rows, read once.
    [[nodiscard]] const QList<FreeAppModel> &appArr();
    [[nodiscard]] BaseBox *boxView() const { return m_boxView; }
    [[nodiscard]] KXCCollectionView *collectionView() const { return m_collectionView; }
    /// The row of the list at that place; none outside it.
    [[nodiscard]] FreeAppsItem *item(qsizetype index) const;
    [[nodiscard]] QLabel *webTitleLabel() const { return m_webTitleLabel; }
    [[nodiscard]] QAbstractButton *webBtn() const { return m_webBtn; }
    [[nodiscard]] std::optional<qsizetype> selectedIndex() const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The user chose a row: its page opens when it has one.
    void didSelect(const IndexPathSet &paths);
    /// A screen reader pressed the row.
    void pressRow(IndexPath path);

    QList<FreeAppModel> m_appArr;
    bool m_loaded = false;
    BaseBox *m_boxView;
    KXCCollectionView *m_collectionView = nullptr;
    QLabel *m_webTitleLabel;
    QAbstractButton *m_webBtn;
};

} // namespace velmora
