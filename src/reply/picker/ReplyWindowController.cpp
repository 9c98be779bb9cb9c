#include "reply/picker/ReplyWindowController.h"

#include "foundation/localization/Localization.h"
#include "platform/core/BundleInfo.h"
#include "platform/defaults/DefaultsStore.h"
#include "platform/workspace/Workspace.h"
#include "reply/insertion/ApplicationHiding.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/store/KXCacheTools.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

namespace velmora {

namespace {

using namespace std::chrono_literals;

// A live resize reports many sizes a second; the file is written once it settles.
constexpr auto kSyncDelay = 300ms;

} // namespace

ReplyWindowController::ReplyWindowController(QObject *parent)
    : ReplyWindowController(KXCacheTools::share(), parent) {}

ReplyWindowController::ReplyWindowController(KXCacheTools &store, QObject *parent) : QObject(parent) {
    // Above normal windows, no frame of the window manager's, and no task-bar entry.
    m_window =
        std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_window->setWindowTitle(BundleInfo::name());
    m_window->setAccessibleName(KXLocalizedString(QStringLiteral("Quick reply")));
    m_window->setMinimumSize(ReplyViewController::kMinimumSize);

    m_content = new ReplyViewController(store, m_window.get());
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_content);
    m_window->resize(m_content->size());

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = m_window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        m_window->move(frame.topLeft());
    }

    m_sync = new QTimer(this);
    m_sync->setSingleShot(true);
    m_sync->setInterval(kSyncDelay);
    connect(m_sync, &QTimer::timeout, this, [] { DefaultsStore::standard()->synchronize(); });

    ApplicationHiding::add(m_window.get());
    m_window->installEventFilter(this);
    // The native window is made now, not on the first hot key.
    m_window->ensurePolished();
    m_window->winId();
}

ReplyWindowController::~ReplyWindowController() {
    if (m_sync->isActive()) {
        DefaultsStore::standard()->synchronize();
    }
    m_window->removeEventFilter(this);
}

QWidget *ReplyWindowController::window() const {
    return m_window.get();
}

void ReplyWindowController::showWindow() {
    m_content->viewDidAppear();
    Workspace::shared().keepOffTaskBar(m_window.get());
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // Asked of the window manager as a task bar asks: focus-stealing rules let that through.
    Workspace::shared().activate(static_cast<quint32>(m_window->winId()), this, [](bool) {});
}

void ReplyWindowController::close() {
    m_window->close();
}

bool ReplyWindowController::isVisible() const {
    return m_window->isVisible();
}

void ReplyWindowController::toggle() {
    if (isVisible()) {
        close();
    } else {
        showWindow();
    }
}

void ReplyWindowController::windowDidResize() {
    const QSize size = m_window->size();
    DefaultsStore::standard()->setValue(
        ReplyViewController::kWindowSizeKey,
        PlistValue::Dictionary{{QStringLiteral("width"), static_cast<double>(size.width())},
                               {QStringLiteral("height"), static_cast<double>(size.height())}});
    m_sync->start();
}

bool ReplyWindowController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window.get()) {
        if (event->type() == QEvent::Resize && m_window->isVisible()) {
            windowDidResize();
        } else if (event->type() == QEvent::Hide) {
            if (m_sync->isActive()) {
                m_sync->stop();
                DefaultsStore::standard()->synchronize();
            }
            Q_EMIT windowDidClose();
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmora
