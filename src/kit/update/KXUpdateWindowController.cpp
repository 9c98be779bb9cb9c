#include "kit/update/KXUpdateWindowController.h"

#include "kit/update/KXUpdateLocalizedString.h"
#include "kit/update/KXUpdateViewController.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace velmora {

KXUpdateWindowController::KXUpdateWindowController(KXUpdateManager &manager)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("KXUpdateWindow"));
    m_vc = new KXUpdateViewController(manager, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vc);
    resize(500, 300);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

KXUpdateWindowController::~KXUpdateWindowController() = default;

void KXUpdateWindowController::showNewVersion(const QString &version, const QString &info, bool skipEnable) {
    setWindowTitle(KXUpdateLocalizedString(QStringLiteral("New version found")) + QStringLiteral(" : ") +
                   version);
    m_vc->setInfo(info);
    m_vc->setShowSkipButton(skipEnable);
    m_vc->setLastVersion(version);
}

void KXUpdateWindowController::mousePressEvent(QMouseEvent *event) {
    // Movable by its background: a press that no control took starts a move.
    if (event->button() == Qt::LeftButton && windowHandle() != nullptr && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace velmora
