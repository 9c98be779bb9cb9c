#include "account/centre/ShortcutFunctionsView.h"

#include "account/centre/AccountPage.h"
#include "account/centre/ShortcutFunctionButton.h"
#include "account/service/TokenManager.h"
#include "foundation/localization/Localization.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/Colors.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

namespace {
const QString kRowIdentifier = QStringLiteral("ShortcutFunctionButton");
} // namespace

ShortcutFunctionsView::ShortcutFunctionsView(QWidget *parent)
    : UserBoxView(parent),
      m_titleLabel(TextField::label(KXLocalizedString(QStringLiteral("Quick Actions")), false, Font::bold(15),
                                    SystemColors::color(SystemColor::Label),
                                    Qt::AlignLeft | Qt::AlignVCenter)),
      m_subTitleLabel(TextField::label(KXLocalizedString(QStringLiteral("Common Actions")), false,
                                       Font::regular(12), SystemColors::color(SystemColor::SecondaryLabel),
                                       Qt::AlignLeft | Qt::AlignVCenter)),
      m_listView(nullptr) {
    setupUI();
}

void ShortcutFunctionsView::setupUI() {
    auto *flow = new CollectionViewFlowLayout;
    flow->setSectionInset(QMarginsF(10, 10, 10, 0));
    flow->setMinimumLineSpacing(10);
    m_listView = new KXCollectionView(flow);
    m_listView->registerClass<ShortcutFunctionButton>(kRowIdentifier);
    m_listView->collectionView()->setBackgroundColors({ColorPalette::clear()});

    const QPointer<ShortcutFunctionsView> self(this);
    m_listView->setNumberOfItemsHandler(
        [self](CollectionView *, qint64) -> qint64 { return self ? self->m_dataArr.size() : 0; });
    m_listView->setItemHandler([self](CollectionView *list, IndexPath path) -> KXCollectionViewItem * {
        auto *row = static_cast<ShortcutFunctionButton *>(list->makeItem(kRowIdentifier, path));
        if (self && path.item >= 0 && path.item < self->m_dataArr.size()) {
            row->setModel(self->m_dataArr.at(path.item));
        }
        row->setPressHandler([self, index = path.item] {
            if (self) {
                self->select(index);
            }
        });
        return row;
    });
    m_listView->setSelectHandler([self](CollectionView *list, const IndexPathSet &paths) {
        if (!self || paths.empty()) {
            return;
        }
        const qint64 index = paths.begin()->item;
        // Cleared first: a second click on the same row selects it again.
        list->deselectAll();
        self->select(index);
    });

    addSubviews(this, {m_titleLabel, m_subTitleLabel, m_listView});
    setAnimationEnabled(false);
    m_dataArr = {ShortcutFunctionModel(ShortcutFunctionModel::ShortcutFunctionType::accountManagement),
                 ShortcutFunctionModel(ShortcutFunctionModel::ShortcutFunctionType::signOut)};
    m_listView->reloadData();
}

void ShortcutFunctionsView::select(qint64 index) {
    if (index < 0 || index >= m_dataArr.size()) {
        return;
    }
    switch (m_dataArr.at(index).type) {
    case ShortcutFunctionModel::ShortcutFunctionType::accountManagement:
        AccountPage::open(this);
        break;
    case ShortcutFunctionModel::ShortcutFunctionType::signOut:
        confirmSignOut();
        break;
    }
}

void ShortcutFunctionsView::confirmSignOut() {
    const QPointer<QWidget> window(this->window());
    Alert::show(window, KXLocalizedString(QStringLiteral("Kind tips")),
                KXLocalizedString(QStringLiteral("Are you sure you want to log out?")), nullptr,
                {KXLocalizedString(QStringLiteral("Sure")), KXLocalizedString(QStringLiteral("Cancel"))},
                [window](qint64 index) {
                    if (index != 0) {
                        return;
                    }
                    Hud::showSuccess(KXLocalizedString(QStringLiteral("Logged out successfully!")), window,
                                     [window] {
                                         // The window goes first, so nothing of it shows a signed-out user.
                                         if (window) {
                                             window->close();
                                         }
                                         TokenManager::shared().logout();
                                     });
                });
}

void ShortcutFunctionsView::layout() {
    TextField::fitSize(m_titleLabel);
    TextField::fitSize(m_subTitleLabel, std::max(0.0, double(width()) - 30));
    ViewFrame(m_titleLabel).originIs(15, 15);
    // Under the title rather than beside it: in a narrow column a longer translation would run into it.
    ViewFrame(m_subTitleLabel).xIs(15).topSpaceTo(m_titleLabel, 2);
    const double top = ViewFrame(m_subTitleLabel).frameMaxY() + 8;
    ViewFrame(m_listView).frameIs(0, top, width(), std::max(0.0, height() - top - 10));
    if (auto *flow =
            qobject_cast<CollectionViewFlowLayout *>(m_listView->collectionView()->collectionViewLayout())) {
        flow->setItemSize(QSizeF(std::max(0.0, double(width()) - 20), 50));
    }
}

} // namespace velmora
