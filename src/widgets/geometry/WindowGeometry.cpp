#include "widgets/geometry/WindowGeometry.h"

#include <QMouseEvent>
#include <QWindow>

namespace velmora {

namespace {

/// Moves its window while the background is dragged: presses that no child took reach the window itself.
class BackgroundDrag : public QObject {
public:
    static inline const QString kName = QStringLiteral("velmoraBackgroundDrag");

    explicit BackgroundDrag(QWidget *window) : QObject(window), m_window(window) {
        setObjectName(kName);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_window) {
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() != Qt::LeftButton) {
                return false;
            }
            // The window manager moves it best; where it cannot, the window follows the pointer itself.
            QWindow *handle = m_window->windowHandle();
            m_dragging = handle == nullptr || !handle->startSystemMove();
            m_grab = mouse->globalPosition().toPoint() - m_window->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (m_dragging) {
                m_window->move(static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_grab);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
    QPoint m_grab;
    bool m_dragging = false;
};

} // namespace

std::unique_ptr<QWidget> WindowGeometry::windowWithClearBackground() {
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_TranslucentBackground);
    window->setAutoFillBackground(false);
    window->resize(0, 0);
    setMovableByWindowBackground(window.get());
    return window;
}

void WindowGeometry::setMovableByWindowBackground(QWidget *window) {
    if (window != nullptr &&
        window->findChild<QObject *>(BackgroundDrag::kName, Qt::FindDirectChildrenOnly) == nullptr) {
        new BackgroundDrag(window);
    }
}

} // namespace velmora
