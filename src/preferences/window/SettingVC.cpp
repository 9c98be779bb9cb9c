#include "preferences/window/SettingVC.h"

#include "foundation/localization/Localization.h"
#include "platform/core/BundleInfo.h"
#include "preferences/pages/ContactUsViewController.h"
#include "preferences/pages/FreeAppsViewController.h"
#include "preferences/pages/GeneralViewController.h"
#include "preferences/pages/StudyViewController.h"
#include "preferences/window/BackgroundView.h"
#include "preferences/window/FocusOrder.h"
#include "preferences/window/MenuButton.h"
#include "preferences/window/MenuView.h"
#include "preferences/window/PreferencesArtwork.h"
#include "preferences/window/PreferencesCheckStyle.h"
#include "usage/AppCenter.h"
#include "widgets/appearance/Colors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"
#include "widgets/view/ViewAppearance.h"

#include <QLabel>
#include <QMetaType>
#include <QStackedWidget>

namespace velmora {

namespace {

constexpr int kSideWidth = 200;
constexpr int kPageInset = 10;

} // namespace

SettingVC::SettingVC(QWidget *parent)
    : QWidget(parent), m_versionLabel(new QLabel(this)), m_menuView(new MenuView(this)),
      m_pageArea(new QWidget(this)), m_tabView(new QStackedWidget(m_pageArea)) {
    resize(kWidth, kHeight);
    auto *background = new BackgroundView(this);
    background->setGeometry(rect());
    background->lower();
    // The side column lies on the dark artwork whatever the desktop's scheme; the pages follow the desktop.
    WidgetTheme::share().setForcedScheme(m_menuView, ColorScheme::Dark);
    WidgetTheme::share().setForcedScheme(m_versionLabel, ColorScheme::Dark);

    m_versionLabel->setText(versionText());
    m_versionLabel->setTextFormat(Qt::PlainText);
    m_versionLabel->setFont(Font::medium(13));
    QPalette palette = m_versionLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 255, 255, 200));
    m_versionLabel->setPalette(palette);

    // The page area: a themed surface over the artwork, so every page reads in light and dark alike.
    setCornerRadius(m_pageArea, 18);
    setBgColor(m_pageArea, ThemeColor(QColor(248, 249, 252, 245), QColor(24, 26, 40, 235)));

    m_pages.resize(5);
    m_titles.resize(5);
    setTab(0, new GeneralViewController(), QStringLiteral("general_icon"), QStringLiteral("General"));
    setTab(2, new StudyViewController(), QStringLiteral("study_icon"), QStringLiteral("Study tutorial"));
    setTab(3, new FreeAppsViewController(), QStringLiteral("apps_icon"), QStringLiteral("Free Apps"));
    setTab(4, new ContactUsViewController(), QStringLiteral("contact_icon"), QStringLiteral("Contact us"));

    const QPointer<SettingVC> self(this);
    m_menuView->setChangedHandler([self](qint64 index) {
        if (!self.isNull()) {
            self->selectPage(index);
        }
    });

    // The account badge, when the program has one.
    const QMetaType badge = QMetaType::fromName("velmora::UserHeadView*");
    if (badge.isValid() && badge.metaObject() != nullptr) {
        QObject *made = badge.metaObject()->newInstance(Q_ARG(QWidget *, this));
        m_headView = qobject_cast<QWidget *>(made);
        if (m_headView.isNull()) {
            delete made;
        } else {
            m_headView->show();
        }
    }
    // The page area stands right of the side column: a screen reader comes to it after the column.
    m_pageArea->raise();
    orderFocus();
}

QString SettingVC::versionText() {
    return QStringLiteral("%1 %2").arg(BundleInfo::name(), BundleInfo::version());
}

void SettingVC::setTab(qint64 index, QWidget *page, const QString &image, const QString &title) {
    m_pages[index] = page;
    m_titles[index] = KXLocalizedString(title);
    // In index order among the pages there are.
    int position = 0;
    for (qint64 before = 0; before < index; ++before) {
        position += m_pages[before].isNull() ? 0 : 1;
    }
    m_tabView->insertWidget(position, page);
    PreferencesCheckStyle::applyTo(page);
    m_menuView->createBtnWithImage(PreferencesArtwork::icon(image), m_titles[index], index);
    if (index == m_current) {
        m_tabView->setAccessibleName(m_titles[index]);
    }
}

void SettingVC::orderFocus() {
    // Tab goes as the eye does: down the side column, the menu's entries and then the badge, and then
    // through the page, each page in the order its own controls have.
    QList<QWidget *> chain;
    for (MenuButton *button : m_menuView->buttons()) {
        chain << button;
    }
    if (!m_headView.isNull()) {
        chain << FocusOrder::tabStops(m_headView);
    }
    for (const QPointer<QWidget> &page : m_pages) {
        if (!page.isNull()) {
            chain << FocusOrder::tabStops(page);
        }
    }
    FocusOrder::chain(chain);
}

void SettingVC::setBackupPage(QWidget *page, std::function<void()> iCloudBackup) {
    if (page == nullptr || !m_pages[kBackupIndex].isNull()) {
        return;
    }
    setTab(kBackupIndex, page, QStringLiteral("iCloud_icon"), QStringLiteral("Backup"));
    orderFocus();
    m_iCloudBackup = std::move(iCloudBackup);
}

void SettingVC::iCloudBackup() {
    if (m_iCloudBackup) {
        m_iCloudBackup();
    }
}

QWidget *SettingVC::page(qint64 index) const {
    return index >= 0 && index < m_pages.size() ? m_pages[index].data() : nullptr;
}

GeneralViewController *SettingVC::generalPage() const {
    return qobject_cast<GeneralViewController *>(page(0));
}

void SettingVC::switchToIndex(qint64 index) {
    if (page(index) != nullptr) {
        m_menuView->switchIndex(index);
    }
}

void SettingVC::selectPage(qint64 index) {
    QWidget *shown = page(index);
    if (shown == nullptr) {
        return;
    }
    m_current = index;
    // A screen reader names the page area, which it calls a layered pane, by the page it shows.
    m_tabView->setAccessibleName(m_titles[index]);
    // A page that is shown again reloads what it shows, even when it was the page on screen already.
    if (m_tabView->currentWidget() == shown && isVisible()) {
        shown->hide();
    }
    m_tabView->setCurrentWidget(shown);
    shown->show();
}

void SettingVC::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    AppCenter::trackEvent(QStringLiteral("打开偏好设置"));
}

void SettingVC::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    for (QWidget *child : findChildren<BackgroundView *>(Qt::FindDirectChildrenOnly)) {
        child->setGeometry(rect());
    }
    m_versionLabel->setGeometry(22, 44, kSideWidth - 30, 22);
    m_menuView->setGeometry(0, 80, kSideWidth, height() - 160);
    m_pageArea->setGeometry(kSideWidth, kPageInset, width() - kSideWidth - kPageInset,
                            height() - 2 * kPageInset);
    m_tabView->setGeometry(m_pageArea->rect());
    if (!m_headView.isNull()) {
        m_headView->setGeometry(40, height() - 15 - 30, 150, 30);
    }
}

} // namespace velmora
