// The quick-reply window's triggers, and what closes it.
#include "app/AppManager.h"
#include "app/ShortcutOrigin.h"
#include "platform/core/BundleInfo.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/LocalInputFilter.h"
#include "platform/input/VirtualKey.h"
#include "platform/workspace/Workspace.h"
#include "shortcut/KQSShortcutMonitor.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velmora {

QuickReplyWindow *AppManager::replyWC() {
    if (!m_replyWC && m_providers.replyWindow) {
        m_replyWC = m_providers.replyWindow();
    }
    return m_replyWC.get();
}

bool AppManager::isShortcutVisible() const {
    return m_replyWC && m_replyWC->window() != nullptr && m_replyWC->window()->isVisible();
}

void AppManager::toggleShortcut() {
    if (isShortcutVisible()) {
        hideShortcut();
    } else {
        showShortcut();
    }
}

bool AppManager::isOurs(const FrontApplication &application) const {
    if (application.pid != 0 && application.pid == QCoreApplication::applicationPid()) {
        return true;
    }
    for (const QWindow *window : QGuiApplication::topLevelWindows()) {
        if (window->handle() != nullptr && quint32(window->winId()) == application.window) {
            return true;
        }
    }
    return application.identifier() == BundleInfo::identifier();
}

void AppManager::getFrontMostApp() {
    const std::optional<FrontApplication> front = m_workspace.frontApplication();
    if (!front) {
        // Nothing is active: a paste must not go to whatever was in front some time ago.
        m_preActiveApp.reset();
        return;
    }
    if (!isOurs(*front)) {
        m_preActiveApp = front;
    }
}

void AppManager::showShortcut() {
    QuickReplyWindow *controller = replyWC();
    QWidget *window = controller != nullptr ? controller->window() : nullptr;
    if (window == nullptr) {
        return;
    }
    getFrontMostApp();
    if (m_config.shortcutFollow && m_mousePoint != QPoint(0, 0)) {
        QScreen *screen = QGuiApplication::screenAt(m_mousePoint);
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        const QRect frame = screen != nullptr ? screen->geometry() : QRect();
        window->move(originNear(m_mousePoint, window->frameGeometry().size(), frame));
    }
    controller->showWindow();
}

void AppManager::hideShortcut() {
    // Every Esc and click anywhere comes here; a hidden window has nothing to close.
    if (isShortcutVisible()) {
        m_replyWC->close();
    }
}

void AppManager::monitorMouseAndKeyboard() {
    if (m_events.isNull()) {
        return;
    }
    using namespace EventMaskBits;
    QPointer<AppManager> self(this);
    m_monitorArr << m_events->addGlobalMonitor(MouseDown, this, [self](const InputEvent &event) {
        if (self) {
            self->mouseDown(event.location);
        }
    });
    m_monitorArr << m_events->addLocalMonitor(MouseDown, this, [self](const InputEvent &event) {
        if (self) {
            self->mouseDown(event.location, true);
        }
        return true;
    });
    m_monitorArr << m_events->addGlobalMonitor(FlagsChanged, this, [self](const InputEvent &event) {
        if (self) {
            self->maskFlagsChanged(event);
        }
    });
    m_monitorArr << m_events->addLocalMonitor(FlagsChanged, this, [self](const InputEvent &event) {
        if (self) {
            self->maskFlagsChanged(event);
        }
        return true;
    });
    m_monitorArr << m_events->addLocalMonitor(
        Keys, this, [self](const InputEvent &event) { return self ? self->keyEvent(event, true) : true; });
    m_monitorArr << m_events->addGlobalMonitor(Keys, this, [self](const InputEvent &event) {
        if (self) {
            self->keyEvent(event, false);
        }
    });
}

void AppManager::mouseDown(QPoint point, bool local) {
    m_mousePoint = point;
    // A click in one of our menus, lists or dialogs belongs to what the window opened.
    if (local &&
        (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)) {
        return;
    }
    if (isShortcutVisible() && !m_replyWC->window()->frameGeometry().contains(point) && !m_shortcutTop) {
        hideShortcut();
    }
}

void AppManager::maskFlagsChanged(const InputEvent &event) {
    if (m_doubleTap.flagsChanged(event.modifierFlags, event.timestamp, m_config.shortcutDoubleFlags)) {
        toggleShortcut();
    }
}

bool AppManager::keyEvent(const InputEvent &event, bool local) {
    m_doubleTap.keyEvent();
    if (event.type == EventType::KeyUp) {
        return true;
    }
    if (event.keyCode == VirtualKey::Escape) {
        // An open menu, pop-up list or dialog keeps its own Esc, though the global monitor watches its keys.
        if ((local || LocalInputFilter::keysBelongToAPopup()) &&
            (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr)) {
            return true;
        }
        hideShortcut();
        return false;
    }
    // 0 is the A key: a function-key setting of 0 means off.
    if (event.keyCode == 0 || qint64(event.keyCode) != m_config.shortcutFnHotkey) {
        return true;
    }
    // Held down, the key toggles once.
    if (!event.isRepeat) {
        toggleShortcut();
    }
    return false;
}

void AppManager::resetHotkey() {
    if (m_shortcuts.isNull()) {
        return;
    }
    const quint64 generation = ++m_hotkeyGeneration;
    m_shortcuts->unregisterAllShortcuts();
    if (m_config.shortcutHotKey && !registerHotkey()) {
        constexpr int kRetryMs = 1000;
        QTimer::singleShot(kRetryMs, this, [this, generation] {
            if (generation == m_hotkeyGeneration && !m_shortcuts.isNull() && m_config.shortcutHotKey &&
                !m_shortcuts->isShortcutRegistered(m_config.shortcutHotKey->toShortCut())) {
                registerHotkey();
            }
        });
    }
    resetStatusItemMenu();
}

bool AppManager::registerHotkey() {
    QPointer<AppManager> self(this);
    return m_shortcuts->registerShortcut(m_config.shortcutHotKey->toShortCut(), [self] {
        if (self) {
            self->toggleShortcut();
        }
    });
}

} // namespace velmora
