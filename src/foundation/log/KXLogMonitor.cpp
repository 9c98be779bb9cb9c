#include "foundation/log/KXLogMonitor.h"

#include "foundation/log/KXLog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace velmora {

namespace {
constexpr int kRemoveAfterMs = 30 * 1000;
constexpr Qt::KeyboardModifiers kChord =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

KXLogMonitor &KXLogMonitor::shared() {
    static KXLogMonitor *instance = new KXLogMonitor; // lives for the rest of the process
    return *instance;
}

void KXLogMonitor::handleKey(int key, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & kChord) != kChord) {
        return;
    }
    if (key == Qt::Key_P) {
        KX_LOG_RELEASE.store(!KX_LOG_RELEASE.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }
    if (key == Qt::Key_M) {
        KX_LOG_MORE.store(!KX_LOG_MORE.load(std::memory_order_relaxed), std::memory_order_relaxed);
    }
}

void KXLogMonitor::addKeyMonitor() {
    if (m_localMonitor == nullptr && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
        m_localMonitor = this;
    }
    QTimer::singleShot(kRemoveAfterMs, this, [this] { removeKeyMonitor(); });
}

void KXLogMonitor::removeKeyMonitor() {
    if (m_localMonitor != nullptr && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
    m_localMonitor = nullptr;
}

bool KXLogMonitor::eventFilter(QObject *watched, QEvent *event) {
    // An event reaches every receiver on its way up; count each press once, at the window that gets it.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat()) {
            handleKey(key->key(), key->modifiers());
        }
    }
    return false; // every event goes on unchanged
}

} // namespace velmora
