#include "kit/update/KXUpdateWindowController.h"

#include "kit/update/KXUpdateLocalizedString.h"
#include "kit/update/KXUpdateViewController.h"

#include <QVBoxLayout>

namespace velmora {

KXUpdateWindowController::KXUpdateWindowController(KXUpdateManager &manager) : MovableWindow() {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("KXUpdateWindow"));
    m_vc = new KXUpdateViewController(manager, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_vc);
    resize(500, 300);
    centre();
}

KXUpdateWindowController::~KXUpdateWindowController() = default;

void KXUpdateWindowController::showNewVersion(const QString &version, const QString &info, bool skipEnable) {
    setWindowTitle(KXUpdateLocalizedString(QStringLiteral("New version found")) + QStringLiteral(" : ") +
                   version);
    m_vc->setInfo(info);
    m_vc->setShowSkipButton(skipEnable);
    m_vc->setLastVersion(version);
}

} // namespace velmora
