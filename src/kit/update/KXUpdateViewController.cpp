#include "kit/update/KXUpdateViewController.h"

#include "foundation/process/Process.h"
#include "kit/common/AccentButton.h"
#include "kit/common/MovableWindow.h"
#include "kit/update/KXUpdateLocalizedString.h"
#include "kit/update/KXUpdateManager.h"
#include "platform/defaults/DefaultsStore.h"
#include "widgets/controls/Font.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace velmora {
namespace {

// Room that the buttons and the margins take around the notes.
constexpr double kChromeHeight = 100;
constexpr int kWindowWidth = 500;

} // namespace

KXUpdateViewController::Layout KXUpdateViewController::layoutFor(QSizeF view, QSizeF skip, QSizeF cancel,
                                                                 QSizeF update) {
    Layout layout;
    const double width = view.width();
    const double height = view.height();
    layout.update = QRectF(QPointF(width - 20 - update.width(), height - 10 - update.height()), update);
    layout.cancel =
        QRectF(QPointF(layout.update.left() - 5 - cancel.width(), height - 10 - cancel.height()), cancel);
    layout.skip = QRectF(QPointF(20, height - 10 - skip.height()), skip);
    const double top = 40;
    const double bottom = layout.update.top() - 10;
    layout.scroll = QRectF(20, top, std::max(0.0, width - 40), std::max(0.0, bottom - top));
    return layout;
}

KXUpdateViewController::KXUpdateViewController(KXUpdateManager &manager, QWidget *parent)
    : QWidget(parent), m_manager(manager) {
    m_scrollView = new QScrollArea(this);
    m_scrollView->setFrameShape(QFrame::NoFrame);
    m_scrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollView->setWidgetResizable(false);
    m_scrollView->viewport()->setAutoFillBackground(false);
    m_scrollView->setAutoFillBackground(false);

    // Notes come from a server: plain text, never markup.
    m_infoView = new QTextEdit;
    m_infoView->setReadOnly(true);
    m_infoView->setAcceptRichText(false);
    m_infoView->setFrameShape(QFrame::NoFrame);
    m_infoView->setFont(Font::system(13));
    m_infoView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infoView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_infoView->viewport()->setAutoFillBackground(false);
    m_infoView->setAutoFillBackground(false);
    m_infoView->document()->setDocumentMargin(0);
    m_scrollView->setWidget(m_infoView);

    m_skipBtn = new QPushButton(KXUpdateLocalizedString(QStringLiteral("Skip This Version")), this);
    m_updateBtn = accentPushButton(KXUpdateLocalizedString(QStringLiteral("Update")), this);
    m_cancelBtn = new QPushButton(KXUpdateLocalizedString(QStringLiteral("Cancel")), this);
    m_skipBtn->setAutoDefault(false);
    m_cancelBtn->setAutoDefault(false);
    connect(m_skipBtn, &QPushButton::clicked, this, &KXUpdateViewController::skip);
    connect(m_updateBtn, &QPushButton::clicked, this, &KXUpdateViewController::update);
    connect(m_cancelBtn, &QPushButton::clicked, this, &KXUpdateViewController::cancel);
    setInfo(QString());
}

void KXUpdateViewController::setInfo(const QString &info) {
    m_info = info;
    m_infoView->setPlainText(info);
    QTextDocument measure;
    measure.setDocumentMargin(0);
    measure.setDefaultFont(m_infoView->font());
    measure.setPlainText(info);
    measure.setTextWidth(kTextWidth);
    const int textHeight = static_cast<int>(std::ceil(measure.size().height()));
    m_infoView->resize(static_cast<int>(kTextWidth), textHeight);

    QWidget *window = this->window();
    int height = textHeight + static_cast<int>(kChromeHeight);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        height = std::min(height, screen->availableGeometry().height());
    }
    if (window != this) {
        window->resize(kWindowWidth, height);
        if (auto *movable = qobject_cast<MovableWindow *>(window)) {
            movable->centre();
        }
    }
    layoutViews();
}

void KXUpdateViewController::setShowSkipButton(bool show) {
    m_skipBtn->setVisible(show);
}

void KXUpdateViewController::skip() {
    window()->close();
    m_manager.defaults()->setValue(KXUpdateManager::kSkipVersionKey, PlistValue(m_lastVersion));
    m_manager.defaults()->synchronize();
}

void KXUpdateViewController::update() {
    if (const std::optional<QUrl> page = m_manager.appStoreUrl()) {
        ext::OpenUrl(*page);
    }
    window()->close();
}

void KXUpdateViewController::cancel() {
    window()->close();
}

void KXUpdateViewController::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutViews();
}

void KXUpdateViewController::layoutViews() {
    const Layout layout =
        layoutFor(size(), m_skipBtn->sizeHint(), m_cancelBtn->sizeHint(), m_updateBtn->sizeHint());
    m_scrollView->setGeometry(layout.scroll.toRect());
    m_skipBtn->setGeometry(layout.skip.toRect());
    m_cancelBtn->setGeometry(layout.cancel.toRect());
    m_updateBtn->setGeometry(layout.update.toRect());
}

} // namespace velmora
