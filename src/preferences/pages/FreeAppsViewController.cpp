#include "preferences/pages/FreeAppsViewController.h"

#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "platform/core/Services.h"
#include "preferences/PageLinks.h"
#include "preferences/pages/ContactUsViewController.h"
#include "preferences/pages/FreeAppsItem.h"
#include "preferences/window/BaseBox.h"
#include "usage/AppCenter.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmora {

FreeAppsViewController::FreeAppsViewController(QWidget *parent)
    : QWidget(parent), m_boxView(new BaseBox(this)),
      m_collectionView(new QScrollArea(m_boxView->contentView())),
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

    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroller stays out of sight, as on the list's frame; the wheel and the keyboard still scroll.
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setAutoFillBackground(false);
    m_collectionView->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget();
    list->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QList<FreeAppModel> &rows = appArr();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto *item = new FreeAppsItem(list);
        item->setModel(rows[i]);
        const QPointer<FreeAppsViewController> self(this);
        connect(item, &FreeAppsItem::clicked, this, [self, i] {
            if (!self.isNull()) {
                self->select(i);
            }
        });
        column->addWidget(item);
        m_items << item;
    }
    list->adjustSize();
    m_collectionView->setWidget(list);
    // Set after setWidget, which turns it on: the box's own translucent background shows through.
    list->setAutoFillBackground(false);
}

const QList<FreeAppModel> &FreeAppsViewController::appArr() {
    if (!m_loaded) {
        m_appArr = FreeAppModel::allApps();
        m_loaded = true;
    }
    return m_appArr;
}

void FreeAppsViewController::select(qsizetype index) {
    if (index < 0 || index >= m_items.size() || index == m_selected) {
        return;
    }
    if (m_selected >= 0) {
        m_items[m_selected]->setSelected(false);
    }
    m_selected = index;
    m_items[index]->setSelected(true);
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
