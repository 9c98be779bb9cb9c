#include "account/centre/MyAppsView.h"

#include "account/centre/AppsCategoryView.h"
#include "account/centre/MyAppsItem.h"
#include "foundation/bundle/Workspace.h"
#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "widgets/appearance/Colors.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

#include <cmath>

namespace velmora {

namespace {
const QString kTileIdentifier = QStringLiteral("MyAppsItem");
constexpr double kMinWidth = 180;
constexpr double kHeight = 150;
constexpr double kSpace = 15;
constexpr double kInset = 10;
} // namespace

MyAppsView::MyAppsView(QWidget *parent)
    : UserBoxView(parent),
      m_titleLabel(TextField::label(KXLocalizedString(QStringLiteral("My Apps")), false, Font::bold(15),
                                    SystemColors::color(SystemColor::Label),
                                    Qt::AlignLeft | Qt::AlignVCenter)),
      m_categoryView(new AppsCategoryView), m_listView(nullptr) {
    const QPointer<MyAppsView> self(this);
    m_categoryView->setChangedHandler([self](AppCategoryType type) {
        if (self) {
            self->filter(type);
        }
    });

    auto *flow = new CollectionViewFlowLayout;
    flow->setSectionInset(QMarginsF(kInset, kInset, kInset, kInset));
    flow->setMinimumLineSpacing(kSpace);
    flow->setMinimumInteritemSpacing(kSpace);
    m_listView = new KXCollectionView(flow);
    m_listView->collectionView()->setAllowsMultipleSelection(false);
    m_listView->collectionView()->setBackgroundColors({ColorPalette::clear()});
    m_listView->registerClass<MyAppsItem>(kTileIdentifier);
    m_listView->setNumberOfItemsHandler(
        [self](CollectionView *, qint64) -> qint64 { return self ? self->m_dataArr.size() : 0; });
    m_listView->setItemHandler([self](CollectionView *list, IndexPath path) -> KXCollectionViewItem * {
        auto *tile = static_cast<MyAppsItem *>(list->makeItem(kTileIdentifier, path));
        if (self && path.item >= 0 && path.item < self->m_dataArr.size()) {
            tile->setModel(self->m_dataArr.at(path.item));
        }
        tile->setPressHandler([self, index = path.item] {
            if (self && index >= 0 && index < self->m_dataArr.size()) {
                self->open(index);
            }
        });
        return tile;
    });
    m_listView->setSelectHandler([self](CollectionView *list, const IndexPathSet &paths) {
        if (!self || paths.empty()) {
            return;
        }
        const qint64 index = paths.begin()->item;
        if (index < 0 || index >= self->m_dataArr.size()) {
            return;
        }
        // Cleared first, so the same tile can be clicked again.
        list->deselectAll();
        self->open(index);
    });

    addSubviews(this, {m_titleLabel, m_categoryView, m_listView});
    setAnimationEnabled(false);
    filter(AppCategoryType::all);
}

void MyAppsView::open(qint64 index) {
    const MyAppModel &row = m_dataArr.at(index);
    if (const std::optional<QString> edition = row.installedBundleId()) {
        ext::RunAppWithBundleID(*edition, std::nullopt, true, {}, this);
        return;
    }
    if (!row.link.isEmpty()) {
        ext::OpenUrl(row.link);
    }
}

void MyAppsView::filter(AppCategoryType type) {
    QList<MyAppModel> rows = MyAppModel::filtered(MyAppModel::allApps(), type);
    QList<std::pair<bool, bool>> shown;
    for (const MyAppModel &row : rows) {
        shown.append({row.isInstalled(), row.isPurchased()});
    }
    // Built again only when something changed, so that coming back to the window keeps the grid's place.
    if (rows == m_dataArr && shown == m_shown) {
        return;
    }
    m_dataArr = std::move(rows);
    m_shown = std::move(shown);
    m_listView->reloadData();
}

std::optional<QSizeF> MyAppsView::itemSizeFor(double available) {
    if (available <= 0) {
        return std::nullopt;
    }
    const double columns = std::max(1.0, std::floor((available + kSpace) / (kMinWidth + kSpace)));
    return QSizeF(std::floor((available - (columns - 1) * kSpace) / columns), kHeight);
}

void MyAppsView::updateItemSize() {
    auto *flow =
        qobject_cast<CollectionViewFlowLayout *>(m_listView->collectionView()->collectionViewLayout());
    if (flow == nullptr) {
        return;
    }
    // The scroll bar, when one shows, takes nothing: it lies over the content.
    if (const std::optional<QSizeF> size = itemSizeFor(ViewFrame(m_listView).frameWidth() - 2 * kInset)) {
        flow->setItemSize(*size);
    }
}

void MyAppsView::layout() {
    TextField::fitSize(m_titleLabel);
    ViewFrame(m_titleLabel).originIs(15, 15);
    // The bar reaches a little past the title's edge on the left, so that the first tab's lift has room.
    ViewFrame(m_categoryView)
        .frameIs(15 - AppsCategoryView::kLiftRoom, ViewFrame(m_titleLabel).frameMaxY() + 8,
                 width() - 30 + 2 * AppsCategoryView::kLiftRoom, 34);
    const double top = ViewFrame(m_categoryView).frameMaxY() + 4;
    ViewFrame(m_listView).frameIs(5, top, width() - 10, std::max(0.0, height() - top - 5));
    updateItemSize();
}

} // namespace velmora
