#include "preferences/pages/FreeAppsViewController.h"

#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "platform/core/Services.h"
#include "preferences/PageLinks.h"
#include "preferences/pages/ContactUsViewController.h"
#include "preferences/pages/FreeAppsItem.h"
#include "preferences/window/BaseBox.h"
#include "usage/AppCenter.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

namespace {

const QString kItemIdentifier = QStringLiteral("FreeAppsItemID");

} // namespace

FreeAppsViewController::FreeAppsViewController(QWidget *parent)
    : QWidget(parent), m_boxView(new BaseBox(this)),
      m_webTitleLabel(new QLabel(KXLocalizedString(QStringLiteral("Official Website:")), this)) {
    setObjectName(QStringLiteral("FreeAppsViewController"));
    m_webTitleLabel->setTextFormat(Qt::PlainText);
    m_webTitleLabel->setFont(Font::system(13));
    const std::optional<QUrl> site = Services::address(QStringLiteral("pages/website"));
    m_webBtn = Button::textButton(site ? site->toDisplayString() : QString(), Font::system(13),
                                  ThemeColor(ContactUsViewController::linkColor()), [this](QWidget *) {
                                      PageLinks::open(QStringLiteral("website"), this);
                                      AppCenter::trackEvent(QStringLiteral("偏好设置>免费Apps>点击官网链接"));
                                  });
    m_webBtn->setParent(this);
    m_webBtn->setCursor(Qt::PointingHandCursor);
    // Without an address there is no site to show.
    m_webBtn->setVisible(site.has_value());
    m_webTitleLabel->setVisible(site.has_value());

    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize({600, 90});
    layout->setSectionInset({});
    m_collectionView = new KXCCollectionView(layout, m_boxView->contentView());
    // The rows are list items of it.
    setAccessibleTraits(m_collectionView->collectionView(), {QAccessible::List, {}, {}});
    // The scroller stays out of sight, as on the list's frame; the wheel and the keyboard still scroll.
    m_collectionView->scrollView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->scrollView()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops at the list, not at the frame around it too, which a screen reader has nothing to say of.
    m_collectionView->scrollView()->setFocusPolicy(Qt::NoFocus);
    m_collectionView->registerItemClass([] { return new FreeAppsItem; }, kItemIdentifier);
    const QPointer<FreeAppsViewController> self(this);
    m_collectionView->setNumberOfItemsHandler(
        [self](CollectionView *, qint64) -> qint64 { return self ? self->appArr().size() : 0; });
    m_collectionView->setItemHandler([self](CollectionView *cv, IndexPath path) -> KXCollectionViewItem * {
        KXCollectionViewItem *made = cv->makeItem(kItemIdentifier, path);
        auto *row = qobject_cast<FreeAppsItem *>(made);
        if (row != nullptr && self && path.item >= 0 && path.item < self->appArr().size()) {
            row->setModel(self->appArr()[path.item]);
            row->setPressHandler([self, path] {
                if (self) {
                    self->pressRow(path);
                }
            });
        }
        return made;
    });
    m_collectionView->setSelectHandler([self](CollectionView *, const IndexPathSet &paths) {
        if (self) {
            self->didSelect(paths);
        }
    });
    m_collectionView->reloadData();
}

const QList<FreeAppModel> &FreeAppsViewController::appArr() {
    if (!m_loaded) {
        m_appArr = FreeAppModel::allApps();
        m_loaded = true;
    }
    return m_appArr;
}

FreeAppsItem *FreeAppsViewController::item(qsizetype index) const {
    return qobject_cast<FreeAppsItem *>(m_collectionView->collectionView()->item({0, index}));
}

std::optional<qsizetype> FreeAppsViewController::selectedIndex() const {
    const IndexPathSet &selected = m_collectionView->collectionView()->selectionIndexPaths();
    if (selected.empty()) {
        return std::nullopt;
    }
    return selected.begin()->item;
}

void FreeAppsViewController::pressRow(IndexPath path) {
    // As a click: the row becomes the selected one, and only a row that was not selected opens its page.
    CollectionView *list = m_collectionView->collectionView();
    if (list->selectionIndexPaths().contains(path)) {
        return;
    }
    list->selectItems({path});
    didSelect({path});
}

void FreeAppsViewController::didSelect(const IndexPathSet &paths) {
    if (paths.empty()) {
        return;
    }
    const qint64 index = paths.begin()->item;
    if (index < 0 || index >= appArr().size()) {
        return;
    }
    const FreeAppModel &row = m_appArr[index];
    if (!row.link.isEmpty()) {
        ext::OpenUrl(row.link);
        AppCenter::trackEvent(QStringLiteral("偏好设置>免费Apps>点击app"),
                              {{QStringLiteral("app"), row.name}});
    }
}

void FreeAppsViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    AppCenter::trackEvent(QStringLiteral("打开免费Apps页面"));
}

void FreeAppsViewController::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    m_boxView->setGeometry((w - (w - 80)) / 2, (h - (h - 100)) / 2, w - 80, h - 100);
    // The box's content fills the box; asked of the box, as a hidden box hears of its new size only later.
    const QSize content = m_boxView->size();
    m_collectionView->setGeometry(10, 10, content.width() - 20, content.height() - 20);
    m_webBtn->adjustSize();
    m_webTitleLabel->adjustSize();
    const int top = m_boxView->geometry().bottom() + 1 + 10;
    m_webBtn->move(w - 40 - m_webBtn->width(), top);
    m_webTitleLabel->move(m_webBtn->x() - 5 - m_webTitleLabel->width(),
                          top + (m_webBtn->height() - m_webTitleLabel->height()) / 2);
}

} // namespace velmora
