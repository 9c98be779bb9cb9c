#include "kit/permissions/KXPermissionManager.h"

#include "foundation/localization/Localization.h"
#include "foundation/timing/WeakTimer.h"
#include "kit/permissions/KXPermissionViewController.h"
#include "kit/permissions/KXPermissionWindowController.h"
#include "platform/core/BundleInfo.h"
#include "widgets/alert/Alert.h"

namespace velmora {
namespace {

QString tipsKey(KXPermissionAuthType authType) {
    switch (authType) {
    case KXPermissionAuthType::Accessibility:
        return QStringLiteral("Accessibility Tips");
    case KXPermissionAuthType::FullDiskAccess:
        return QStringLiteral("Full disk access Tips");
    case KXPermissionAuthType::ScreenCapture:
        return QStringLiteral("ScreenCapture Tips");
    }
    return {};
}

} // namespace

KXPermissionManager &KXPermissionManager::share() {
    static auto *manager = new KXPermissionManager;
    return *manager;
}

KXPermissionManager::KXPermissionManager(KXPermissionDesktop desktop, Clock &clock, QObject *parent)
    : QObject(parent), m_desktop(std::move(desktop)), m_clock(clock) {}

KXPermissionManager::~KXPermissionManager() {
    delete m_permissionWC.data();
}

QString KXPermissionManager::appName() {
    return BundleInfo::name();
}

QString KXPermissionManager::text(const QString &key) {
    return KXTableLocalizedString("KXPermissionManager", key);
}

QString KXPermissionManager::textWithAppName(const QString &key) {
    return text(key).arg(appName());
}

bool KXPermissionManager::getPrivacyAccessibilityIsEnabled() const {
    return m_desktop.accessibility && m_desktop.accessibility();
}

bool KXPermissionManager::getFullDiskAccessIsEnabled() const {
    return m_desktop.fullDiskAccess && m_desktop.fullDiskAccess();
}

bool KXPermissionManager::getScreenCaptureIsEnabled() const {
    return m_desktop.screenCapture && m_desktop.screenCapture();
}

void KXPermissionManager::openPrivacyAccessibilitySetting() {
    openSetting(KXPermissionAuthType::Accessibility);
}

void KXPermissionManager::openFullDiskAccessSetting() {
    openSetting(KXPermissionAuthType::FullDiskAccess);
}

void KXPermissionManager::openScreenCaptureSetting() {
    openSetting(KXPermissionAuthType::ScreenCapture);
}

bool KXPermissionManager::isGranted(KXPermissionAuthType authType) const {
    switch (authType) {
    case KXPermissionAuthType::Accessibility:
        return getPrivacyAccessibilityIsEnabled();
    case KXPermissionAuthType::FullDiskAccess:
        return getFullDiskAccessIsEnabled();
    case KXPermissionAuthType::ScreenCapture:
        return getScreenCaptureIsEnabled();
    }
    return false;
}

void KXPermissionManager::openSetting(KXPermissionAuthType authType) {
    if (KXPermissionModel{authType, {}}.isKnown() && m_desktop.openSetting) {
        m_desktop.openSetting(authType);
    }
}

bool KXPermissionManager::checkPermissionAuthType(KXPermissionAuthType authType) {
    if (!KXPermissionModel{authType, {}}.isKnown() || isGranted(authType)) {
        return true;
    }
    const qint64 chosen =
        Alert::showModal(text(QStringLiteral("Kind tips")), textWithAppName(tipsKey(authType)), nullptr,
                         {text(QStringLiteral("To Authorize")), text(QStringLiteral("Cancel"))});
    if (chosen == 0) {
        openSetting(authType);
    }
    return false;
}

bool KXPermissionManager::allAuthPassed() const {
    bool passed = true;
    for (const KXPermissionModel &model : m_authTypes) {
        if (model.isKnown() && !isGranted(model.authType)) {
            passed = false;
        }
    }
    return passed;
}

void KXPermissionManager::monitorPermissionAuthTypes(const QList<KXPermissionModel> &authTypes,
                                                     qint64 repeat) {
    m_authTypes = authTypes;
    stopTimer();
    m_monitorTimer = new WeakTimer(
        1.0, this, true, [this, authTypes, repeat](WeakTimer &) { tick(authTypes, repeat); }, {}, m_clock);
    m_monitorTimer->schedule();
}

void KXPermissionManager::tick(const QList<KXPermissionModel> &authTypes, qint64 repeat) {
    if (repeat <= 0) {
        if (allAuthPassed()) {
            stopTimer();
            if (m_permissionWC) {
                passAuth();
            }
            return;
        }
        if (m_permissionWC) {
            m_permissionWC->permissionVc()->refreshAllAuthState();
        } else {
            makeWindow(authTypes, [this] {
                stopTimer();
                passAuth();
            });
        }
        orderFront();
        return;
    }

    ++m_tickCount;
    if (m_tickCount < repeat) {
        if (m_permissionWC) {
            m_permissionWC->permissionVc()->refreshAllAuthState();
        }
        return;
    }
    m_tickCount = 0;
    if (allAuthPassed()) {
        if (m_permissionWC) {
            passAuth();
        }
        return;
    }
    // The window comes up at every third failed check, not at every one.
    if (m_failedCount++ < 2) {
        return;
    }
    m_failedCount = 0;
    if (!m_permissionWC) {
        makeWindow(authTypes, [this] { passAuth(); });
    }
    orderFront();
}

void KXPermissionManager::makeWindow(const QList<KXPermissionModel> &authTypes, Handler allPassed) {
    m_permissionWC = new KXPermissionWindowController(*this);
    KXPermissionViewController *content = m_permissionWC->permissionVc();
    content->setAllAuthPassedHandler(std::move(allPassed));
    content->setSkipHandler([this] { skipAuth(); });
    content->setAuthTypes(authTypes);
}

void KXPermissionManager::orderFront() {
    if (m_permissionWC) {
        // In front, without taking the focus from what the user is doing.
        m_permissionWC->setAttribute(Qt::WA_ShowWithoutActivating);
        m_permissionWC->show();
        m_permissionWC->raise();
    }
}

void KXPermissionManager::stopTimer() {
    if (m_monitorTimer) {
        m_monitorTimer->invalidate();
    }
    m_monitorTimer.clear();
}

void KXPermissionManager::closeWindow() {
    // The window may be what called: it goes once the call has returned.
    if (KXPermissionWindowController *window = m_permissionWC.data()) {
        window->close();
        window->deleteLater();
    }
    m_permissionWC.clear();
}

void KXPermissionManager::passAuth() {
    closeWindow();
    if (m_allAuthPassedHandler) {
        Handler handler = m_allAuthPassedHandler;
        handler();
    }
}

void KXPermissionManager::skipAuth() {
    closeWindow();
    stopTimer();
    m_skipped = true;
}

} // namespace velmora
