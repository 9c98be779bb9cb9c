#pragma once

#include "preferences/pages/FreeAppModel.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QLabel;
class QScrollArea;

namespace velmora {

class BaseBox;
class FreeAppsItem;

/// The Free Apps page: a framed, scrolling list of the applications of the shipped list, and under it the
/// link to our web site. A click on a row opens that application's page; the row stays selected, so a second
/// click on it opens nothing until another row was chosen.
class FreeAppsViewController : public QWidget {
    Q_OBJECT
public:
    explicit FreeAppsViewController(QWidget *parent = nullptr);

    /// The rows, read once.
    [[nodiscard]] const QList<FreeAppModel> &appArr();
    [[nodiscard]] BaseBox *boxView() const { return m_boxView; }
    [[nodiscard]] QScrollArea *collectionView() const { return m_collectionView; }
    [[nodiscard]] QList<FreeAppsItem *> items() const { return m_items; }
    [[nodiscard]] QLabel *webTitleLabel() const { return m_webTitleLabel; }
    [[nodiscard]] QAbstractButton *webBtn() const { return m_webBtn; }
    [[nodiscard]] qsizetype selectedIndex() const { return m_selected; }

    /// A click on the row: opens its page unless it is the selected row already or has no page.
    void select(qsizetype index);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<FreeAppModel> m_appArr;
    bool m_loaded = false;
    BaseBox *m_boxView;
    QScrollArea *m_collectionView;
    QList<FreeAppsItem *> m_items;
    QLabel *m_webTitleLabel;
    QAbstractButton *m_webBtn;
    qsizetype m_selected = -1;
};

} // namespace velmora
