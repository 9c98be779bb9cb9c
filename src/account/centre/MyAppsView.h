#pragma once

#include "account/catalogue/MyAppModel.h"
#include "account/centre/UserBoxView.h"

#include <QList>

class QLabel;

namespace velmora {

class AppsCategoryView;
class KXCollectionView;

/// The "My Apps" panel of the user centre: the filter bar over a grid of the catalogue's applications. A
/// click on a tile starts the installed edition from its desktop entry (no shell), or opens the product page
/// in the browser when nothing is installed.
class MyAppsView : public UserBoxView {
    Q_OBJECT
public:
    explicit MyAppsView(QWidget *parent = nullptr);

    /// Reads the catalogue afresh and keeps the rows of that filter; the grid is built again when they or
    /// their state changed.
    void filter(AppCategoryType type);
    /// The card size for the grid's present width.
    void updateItemSize();

    /// Columns of at least 180 points, 15 apart, filling `available`; none when there is no room.
    [[nodiscard]] static std::optional<QSizeF> itemSizeFor(double available);

    [[nodiscard]] const QList<MyAppModel> &dataArr() const { return m_dataArr; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] AppsCategoryView *categoryView() const { return m_categoryView; }
    [[nodiscard]] KXCollectionView *listView() const { return m_listView; }

protected:
    void layout() override;

private:
    void open(qint64 index);

    QList<MyAppModel> m_dataArr;
    /// Whether each row was installed and purchased when the grid was last built.
    QList<std::pair<bool, bool>> m_shown;
    QLabel *m_titleLabel;
    AppsCategoryView *m_categoryView;
    KXCollectionView *m_listView;
};

} // namespace velmora
