#include "kit/permissions/KXPermissionViewController.h"

#include "foundation/process/Process.h"
#include "kit/common/AccentButton.h"
#include "kit/permissions/KXPermissionBoxView.h"
#include "kit/permissions/KXPermissionItem.h"
#include "kit/permissions/KXPermissionManager.h"
#include "widgets/controls/Font.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace velmora {

QRectF KXPermissionViewController::rowFrame(qsizetype index, double boxWidth) {
    return {30, 25 + 75 * static_cast<double>(index), std::max(0.0, boxWidth - 60), 50};
}

KXPermissionViewController::KXPermissionViewController(KXPermissionManager &manager, QWidget *parent)
    : QWidget(parent), m_manager(manager) {
    resize(600, 300);
    m_titleLabel =
        new QLabel(KXPermissionManager::textWithAppName(QStringLiteral("Permission sub Title")), this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Font::system(15));
    m_box = new KXPermissionBoxView(this);
    m_lookBtn =
        accentPushButton(KXPermissionManager::text(QStringLiteral("View permission setting tutorail")), this);
    m_lookBtn->setVisible(!m_manager.tutorialLink().isEmpty());
    m_quitBtn = new QPushButton(KXPermissionManager::text(QStringLiteral("Quit App")), this);
    m_skipBtn = new QPushButton(KXPermissionManager::text(QStringLiteral("Skip")), this);
    m_quitBtn->setAutoDefault(false);
    m_skipBtn->setAutoDefault(false);
    connect(m_lookBtn, &QPushButton::clicked, this, &KXPermissionViewController::lookTutorailVideo);
    connect(m_quitBtn, &QPushButton::clicked, this, &KXPermissionViewController::quitApp);
    connect(m_skipBtn, &QPushButton::clicked, this, &KXPermissionViewController::skip);
    layoutViews();
}

QList<KXPermissionItem *> KXPermissionViewController::rows() const {
    return m_box->findChildren<KXPermissionItem *>(QString(), Qt::FindDirectChildrenOnly);
}

void KXPermissionViewController::setAuthTypes(const QList<KXPermissionModel> &authTypes) {
    m_authTypes = authTypes;
    for (KXPermissionItem *row : rows()) {
        delete row;
    }
    for (const KXPermissionModel &model : authTypes) {
        KXPermissionItem *row = KXPermissionItem::itemWithModel(model, m_manager);
        row->setParent(m_box);
        row->show();
    }
    window()->resize(window()->width(), windowHeight(authTypes.size()));
    layoutViews();
}

void KXPermissionViewController::refreshAllAuthState() {
    bool passed = true;
    for (KXPermissionItem *row : rows()) {
        if (!row->refreshStatus()) {
            passed = false;
        }
    }
    if (passed && m_allAuthPassedHandler) {
        Handler handler = m_allAuthPassedHandler;
        handler();
    }
}

void KXPermissionViewController::quitApp() {
    QApplication::quit();
}

void KXPermissionViewController::skip() {
    if (m_skipHandler) {
        Handler handler = m_skipHandler;
        handler();
    }
}

void KXPermissionViewController::lookTutorailVideo() {
    const QUrl link(m_manager.tutorialLink(), QUrl::StrictMode);
    if (link.isValid() && !link.scheme().isEmpty()) {
        ext::OpenUrl(link);
    }
}

void KXPermissionViewController::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutViews();
}

void KXPermissionViewController::layoutViews() {
    const int width = this->width();
    const QSize title = m_titleLabel->sizeHint();
    m_titleLabel->setGeometry(width / 2 - title.width() / 2, 60, title.width(), title.height());
    const QList<KXPermissionItem *> items = rows();
    m_box->setGeometry(40, m_titleLabel->geometry().bottom() + 1 + 20, std::max(0, width - 80),
                       boxHeight(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i]->setGeometry(rowFrame(i, m_box->width()).toRect());
    }
    const int y = m_box->geometry().bottom() + 1 + 10;
    const QSize look = m_lookBtn->sizeHint();
    const QSize quit = m_quitBtn->sizeHint();
    const QSize skipSize = m_skipBtn->sizeHint();
    m_lookBtn->setGeometry(m_box->x(), y, look.width(), look.height());
    const int skipX = m_box->geometry().right() + 1 - skipSize.width();
    m_skipBtn->setGeometry(skipX, y, skipSize.width(), skipSize.height());
    m_quitBtn->setGeometry(skipX - quit.width() - 10, y, quit.width(), quit.height());
}

} // namespace velmora
