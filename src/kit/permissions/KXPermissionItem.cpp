#include "kit/permissions/KXPermissionItem.h"

#include "kit/common/AccentButton.h"
#include "kit/permissions/KXPermissionManager.h"
#include "widgets/controls/Font.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>

namespace velmora {
namespace {

constexpr int kIconSize = 20;

QString iconFile(KXPermissionAuthType authType) {
    switch (authType) {
    case KXPermissionAuthType::Accessibility:
        return QStringLiteral("permission-accessibility.svg");
    case KXPermissionAuthType::FullDiskAccess:
        return QStringLiteral("permission-folder.svg");
    case KXPermissionAuthType::ScreenCapture:
        return QStringLiteral("permission-screen.svg");
    }
    return {};
}

QString titleKey(KXPermissionAuthType authType) {
    switch (authType) {
    case KXPermissionAuthType::Accessibility:
        return QStringLiteral("Accessibility permission authorization");
    case KXPermissionAuthType::FullDiskAccess:
        return QStringLiteral("Full disk access authorization");
    case KXPermissionAuthType::ScreenCapture:
        return QStringLiteral("Screen recording permission authorization");
    }
    return {};
}

} // namespace

KXPermissionItem::KXPermissionItem(KXPermissionManager &manager, QWidget *parent)
    : QWidget(parent), m_manager(manager) {
    m_iconView = new QLabel(this);
    m_iconView->setScaledContents(false);
    m_iconView->setAlignment(Qt::AlignCenter);
    m_checkBtn = new QCheckBox(this);
    m_infoLabel = new QLabel(this);
    m_infoLabel->setTextFormat(Qt::PlainText);
    m_infoLabel->setFont(Font::system(10));
    QPalette grey = m_infoLabel->palette();
    grey.setColor(QPalette::WindowText, QColor(0xAA, 0xAA, 0xAA));
    m_infoLabel->setPalette(grey);
    m_authBtn = accentPushButton(KXPermissionManager::text(QStringLiteral("Authorize")), this);
    connect(m_checkBtn, &QCheckBox::clicked, this, &KXPermissionItem::checkBtnClick);
    connect(m_authBtn, &QPushButton::clicked, this, &KXPermissionItem::authBtnClick);
}

KXPermissionItem *KXPermissionItem::itemWithModel(const KXPermissionModel &model,
                                                  KXPermissionManager &manager) {
    auto *item = new KXPermissionItem(manager);
    item->setModel(model);
    return item;
}

void KXPermissionItem::setModel(const KXPermissionModel &model) {
    m_model = model;
    if (model.isKnown()) {
        m_iconView->setPixmap(bundleImage(iconFile(model.authType), devicePixelRatioF()));
        m_checkBtn->setText(KXPermissionManager::text(titleKey(model.authType)));
    } else {
        m_iconView->clear();
        m_checkBtn->setText(QString());
    }
    m_infoLabel->setText(QStringLiteral("*") + model.desc);
    refreshStatus();
    layoutViews();
}

bool KXPermissionItem::refreshStatus() {
    const bool granted = m_model.isKnown() && m_manager.isGranted(m_model.authType);
    m_checkBtn->setChecked(granted);
    m_authBtn->setVisible(!granted);
    return granted;
}

void KXPermissionItem::authBtnClick() {
    m_manager.openSetting(m_model.authType);
}

void KXPermissionItem::checkBtnClick() {
    // The box shows the permission; a click cannot change that.
    m_checkBtn->setChecked(!m_checkBtn->isChecked());
    authBtnClick();
}

QPixmap KXPermissionItem::bundleImage(const QString &fileName, qreal devicePixelRatio) {
    const QString path = QStringLiteral(":/kit/") + fileName;
    if (fileName.isEmpty() || !QFile::exists(path)) {
        return {};
    }
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return {};
    }
    const qreal ratio = std::max<qreal>(devicePixelRatio, 1);
    QPixmap pixmap(QSize(kIconSize, kIconSize) * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void KXPermissionItem::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutViews();
}

void KXPermissionItem::layoutViews() {
    const int width = this->width();
    const int height = this->height();
    m_iconView->setGeometry(0, height / 2 - 25, kIconSize, kIconSize);
    const QSize check = m_checkBtn->sizeHint();
    const int iconCentre = height / 2 - 25 + kIconSize / 2;
    m_checkBtn->setGeometry(30, iconCentre - check.height() / 2, check.width(), check.height());
    const QSize info = m_infoLabel->sizeHint();
    m_infoLabel->setGeometry(30, height / 2 + 5, std::min(info.width(), std::max(0, width - 30)),
                             info.height());
    const QSize auth = m_authBtn->sizeHint();
    m_authBtn->setGeometry(width - auth.width(), height / 2 - auth.height() / 2, auth.width(), auth.height());
}

} // namespace velmora
