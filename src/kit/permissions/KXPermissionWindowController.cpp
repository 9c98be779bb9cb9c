#include "kit/permissions/KXPermissionWindowController.h"

#include "kit/permissions/KXPermissionManager.h"
#include "kit/permissions/KXPermissionViewController.h"

#include <QVBoxLayout>

namespace velmora {

KXPermissionWindowController::KXPermissionWindowController(KXPermissionManager &manager)
    : MovableWindow(Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("KXPermissionWindow"));
    setWindowTitle(KXPermissionManager::textWithAppName(QStringLiteral("Permission Title")));
    m_permissionVc = new KXPermissionViewController(manager, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_permissionVc);
    resize(600, 300);
    centre();
}

KXPermissionWindowController::~KXPermissionWindowController() = default;

} // namespace velmora
