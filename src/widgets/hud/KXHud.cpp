#include "widgets/hud/KXHud.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/hud/HudLayout.h"
#include "widgets/hud/KXHudConfig.h"
#include "widgets/image/ImageTools.h"
#include "widgets/view/LayerStyle.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWindow>

#include <cmath>

static void initHudResources() {
    // The pictures live in this static library; name them once so that the linker keeps them.
    Q_INIT_RESOURCE(hud);
}

namespace velmora {

namespace {

const QString kHostName = QStringLiteral("velmoraHudHost");

/// Moves the window beneath while the left button drags; a press is taken either way, so that the window
/// beneath gets no click while the HUD shows.
class TargetDrag : public QObject {
public:
    TargetDrag(QWidget *watched, QWidget *target, bool movable)
        : QObject(watched), m_target(target), m_movable(movable) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_dragging = mouse->button() == Qt::LeftButton;
            m_last = mouse->globalPosition().toPoint();
            return true;
        }
        case QEvent::MouseMove: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (m_dragging && m_movable && m_target && mouse->buttons().testFlag(Qt::LeftButton)) {
                const QPoint now = mouse->globalPosition().toPoint();
                m_target->move(m_target->pos() + (now - m_last));
                m_last = now;
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            m_dragging = false;
            return true;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_target;
    bool m_movable;
    bool m_dragging = false;
    QPoint m_last;
};

/// Lies over the whole of the target window, invisible, while one HUD shows there: it keeps clicks from
/// the window, keeps the HUD over the window as the window moves, and hides the HUD while the window is
/// hidden. It goes with its HUD, or with the window.
class HudHost : public QWidget {
public:
    explicit HudHost(QWidget *target) : QWidget(target), m_target(target) {
        setObjectName(kHostName);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
        target->installEventFilter(this);
        new TargetDrag(this, target, KXHudConfig::share().movable);
        show();
        raise();
    }

    [[nodiscard]] KXHud *hud() const { return findChild<KXHud *>(QString(), Qt::FindDirectChildrenOnly); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != m_target) {
            return false;
        }
        KXHud *shown = hud();
        switch (event->type()) {
        case QEvent::Resize:
            setGeometry(m_target->rect());
            raise();
            [[fallthrough]];
        case QEvent::Move:
            if (shown != nullptr) {
                shown->layoutUI();
            }
            break;
        case QEvent::Hide:
            if (shown != nullptr && shown->hudWindow() != nullptr) {
                shown->hudWindow()->hide();
            }
            break;
        case QEvent::Show:
            if (shown != nullptr && !shown->isHidden() && shown->hudWindow() != nullptr) {
                shown->layoutUI();
                shown->hudWindow()->show();
            }
            break;
        case QEvent::ChildAdded:
            // Stay above what the window adds later.
            raise();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_target;
};

/// Tells a screen reader that the toast shows, which it reads out then.
void announceShown(QWidget *window) {
    QAccessibleEvent shown(window, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

/// The toast's window: never focused or activated, above the window it belongs to, its corners cut by
/// its shape.
class HudWindow : public QWidget {
    Q_OBJECT
public:
    explicit HudWindow(QWidget *host)
        : QWidget(host, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                            Qt::NoDropShadowWindowHint) {
        // Named by its text, a notification is read out when it shows, though it never takes the focus.
        setAccessibleTraits(this, {QAccessible::Notification, {}, {}});
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_X11DoNotAcceptFocus);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void showEvent(QShowEvent *event) override {
        QWidget::showEvent(event);
        // Qt tells a screen reader nothing of a tool-tip window that shows.
        announceShown(this);
    }

    void resizeEvent(QResizeEvent *event) override {
        QWidget::resizeEvent(event);
        const QPainterPath shape =
            cornerPath(QRectF(rect()), KXHudContentView::kCornerRadius, kAllCorners, false);
        setMask(QRegion(shape.toFillPolygon().toPolygon()));
    }
};

/// The frontmost of the program's own windows: the active one, else the one shown last.
QWidget *lastWindow() {
    if (QWidget *active = QApplication::activeWindow()) {
        return active;
    }
    const QList<QWindow *> windows = QGuiApplication::topLevelWindows();
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        if (!(*it)->isVisible() || (*it)->type() == Qt::ToolTip || (*it)->type() == Qt::Popup) {
            continue;
        }
        for (QWidget *w : widgets) {
            if (w->windowHandle() == *it) {
                return w;
            }
        }
    }
    return nullptr;
}

/// The size the text needs, wrapping at the HUD's width and stopping after its last line.
QSizeF textSize(const QLabel *label) {
    if (label->text().isEmpty()) {
        return {0, 0};
    }
    const QFontMetricsF metrics(label->font());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, HudLayout::kTextWidth, 1e6),
                                               Qt::TextWordWrap | Qt::AlignHCenter, label->text());
    const double lines = metrics.lineSpacing() * HudLayout::kMaxLines;
    return {std::min(HudLayout::kTextWidth, std::ceil(bounds.width())),
            std::ceil(std::min(bounds.height(), lines))};
}

/// The window a HUD for `window` goes over.
QWidget *targetOf(QWidget *window) {
    return window != nullptr ? window->window() : lastWindow();
}

/// The configured style as it will be applied over that window.
KXHudStyle styleOver(QWidget *window) {
    return HudStyle::resolved(KXHudConfig::share().style, targetOf(window));
}

} // namespace

KXHud::KXHud(QObject *parent) : KXHud(nullptr, nullptr, parent) {}

KXHud::KXHud(QWidget *target, QWidget *host, QObject *parent)
    : QObject(parent), m_target(target), m_host(host) {
    m_window = new HudWindow(host);
    // Without a host nothing else owns the HUD: it goes with its window, whoever closes that first.
    connect(m_window, &QObject::destroyed, this, &QObject::deleteLater);
    m_hudView = new KXHudContentView(m_window);
    m_textLabel = new QLabel(m_hudView);
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_textLabel->setFont(KXHudConfig::share().textFont.value_or(Font::system(16)));
    setStyle(KXHudConfig::share().style);
    if (KXHudConfig::share().movable) {
        new TargetDrag(m_window, target, true);
    }
}

KXHud::~KXHud() {
    // The window is a child of the host, or of nothing; it goes with its HUD either way.
    delete m_window.data();
}

void KXHud::setStyle(KXHudStyle style) {
    m_style = HudStyle::resolved(style, m_target);
    m_hudView->setStyle(m_style);
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::WindowText, HudStyle::foreground(m_style));
    m_textLabel->setPalette(palette);
}

KXHud *KXHud::showCustomView(QWidget *view, const QString &text, QWidget *window, double delay,
                             Completion completion) {
    QWidget *target = targetOf(window);
    QWidget *host = target != nullptr ? new HudHost(target) : nullptr;
    auto *hud = new KXHud(target, host, host);
    hud->m_textLabel->setText(text);
    hud->m_completion = std::move(completion);
    hud->setCustomView(view);
    hud->layoutUI();
    hud->m_window->show();
    hud->m_window->raise();
    if (delay >= 0) {
        hud->scheduleHide(delay);
    }
    return hud;
}

void KXHud::setCustomView(QWidget *view) {
    if (m_customView != view) {
        delete m_customView.data();
    }
    m_customView = view;
    if (view != nullptr) {
        view->setParent(m_hudView);
        view->show();
    }
}

void KXHud::layoutUI() {
    const QSizeF text = textSize(m_textLabel);
    std::optional<QSizeF> custom;
    if (m_customView) {
        custom = FrameStore::frame(m_customView).size();
    }
    const HudLayout layout = HudLayout::of(custom, text);
    if (m_customView) {
        FrameStore::setFrame(m_customView, layout.custom);
    }
    FrameStore::setFrame(m_textLabel, layout.text);
    m_textLabel->setVisible(!m_textLabel->text().isEmpty());
    if (m_window->accessibleName() != m_textLabel->text()) {
        m_window->setAccessibleName(m_textLabel->text());
        // A screen reader reads a notification when it shows and not when its text changes: a new text on a
        // toast that shows already is shown anew.
        if (m_window->isVisible()) {
            announceShown(m_window);
        }
    }
    FrameStore::setFrame(m_hudView, QRectF(QPointF(0, 0), layout.size));
    const QPointF centre = area().center();
    FrameStore::setFrame(
        m_window, QRectF(centre - QPointF(layout.size.width() / 2, layout.size.height() / 2), layout.size));
}

QRectF KXHud::area() const {
    if (m_target) {
        return FrameStore::frame(m_target);
    }
    // Over no window: the middle of the main screen rather than a corner.
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? QRectF(screen->availableGeometry()) : QRectF();
}

void KXHud::scheduleHide(double delay) {
    KXHudConfig::share().clock->callAfter(Clock::toMilliseconds(delay), this, [this] { hideHUD(this); });
}

void KXHud::hideHUD(KXHud *hud) {
    if (hud == nullptr || hud->m_hidden) {
        return;
    }
    hud->m_hidden = true;
    if (hud->m_window) {
        hud->m_window->hide();
    }
    if (hud->m_host) {
        hud->m_host->hide();
        hud->m_host->deleteLater();
    } else {
        hud->deleteLater();
    }
    // Last: the completion may close or delete the window beneath, and this HUD with it.
    const Completion completion = hud->m_completion;
    if (completion) {
        completion();
    }
}

void KXHud::hideHUDForWindow(QWidget *window) {
    if (window == nullptr) {
        return;
    }
    QList<QPointer<KXHud>> huds;
    for (KXHud *hud : window->findChildren<KXHud *>()) {
        huds.append(hud);
    }
    // One HUD's completion may close the window, or hide the others.
    for (const QPointer<KXHud> &hud : huds) {
        hideHUD(hud.data());
    }
}

KXHudImageView *KXHud::createSuccessViewWithStyle(KXHudStyle style) {
    auto *view = new KXHudImageView(KXHudImageView::kSuccessTag);
    setImageView(view, style);
    return view;
}

KXHudImageView *KXHud::createErrorViewWithStyle(KXHudStyle style) {
    auto *view = new KXHudImageView(KXHudImageView::kErrorTag);
    setImageView(view, style);
    return view;
}

void KXHud::setImageView(KXHudImageView *view, KXHudStyle style) {
    if (view == nullptr) {
        return;
    }
    const bool white = HudStyle::resolved(style) == KXHudStyleDark;
    switch (view->tag()) {
    case KXHudImageView::kSuccessTag:
        view->setImage(bundleImage(white ? QStringLiteral("success_white@2x.png")
                                         : QStringLiteral("success_black@2x.png")));
        break;
    case KXHudImageView::kErrorTag:
        view->setImage(
            bundleImage(white ? QStringLiteral("error_white@2x.png") : QStringLiteral("error_black@2x.png")));
        break;
    default:
        break;
    }
}

KXHudLoadingIndicator *KXHud::createLoadingIndicator() {
    return new KXHudLoadingIndicator(createColorFilterWithStyle(KXHudConfig::share().style));
}

QColor KXHud::createColorFilterWithStyle(KXHudStyle style) {
    return HudStyle::foreground(HudStyle::resolved(style));
}

KXHudProgressView *KXHud::createProgressViewWithStyle(KXHudStyle style) {
    return new KXHudProgressView(HudStyle::resolved(style));
}

QImage KXHud::bundleImage(const QString &name) {
    static const bool loaded = (initHudResources(), true);
    (void)loaded;
    // The pictures are vectors; a name asks for the mark, whatever density or format it names.
    const QString base = name.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    if (base.isEmpty()) {
        return {};
    }
    // Drawn for a dense screen at least, so that it stays sharp wherever the window goes.
    const double scale = std::max(2.0, ImageTools::defaultScale());
    return ImageTools::drawnVector(QStringLiteral(":/KXHud/%1.svg").arg(base), QSizeF(40, 40), scale)
        .value_or(QImage());
}

KXHud *KXHud::showText(const QString &text, QWidget *window, double delay, Completion completion) {
    return showCustomView(nullptr, text, window, delay, std::move(completion));
}

KXHud *KXHud::showMark(qint64 tag, const QString &text, QWidget *window, double delay,
                       Completion completion) {
    auto *mark = new KXHudImageView(tag);
    setImageView(mark, styleOver(window));
    return showCustomView(mark, text, window, delay, std::move(completion));
}

KXHud *KXHud::showSuccess(const QString &text, QWidget *window, double delay, Completion completion) {
    return showMark(KXHudImageView::kSuccessTag, text, window, delay, std::move(completion));
}

KXHud *KXHud::showError(const QString &text, QWidget *window, double delay, Completion completion) {
    return showMark(KXHudImageView::kErrorTag, text, window, delay, std::move(completion));
}

KXHud *KXHud::showLoading(const QString &text, QWidget *window) {
    auto *spinner = createLoadingIndicator();
    spinner->setColor(createColorFilterWithStyle(styleOver(window)));
    return showCustomView(spinner, text, window, -1, {});
}
KXHud *KXHud::showProgress(double progress, const std::optional<QString> &text, QWidget *window) {
    KXHudProgressView *ring = createProgressViewWithStyle(styleOver(window));
    ring->setProgress(progress);
    return showCustomView(ring, text.value_or(ring->progressText()), window, -1, {});
}

void KXHud::showResult(QWidget *mark, const QString &text, double delay, Completion completion) {
    setCustomView(mark);
    m_textLabel->setText(text);
    m_completion = std::move(completion);
    layoutUI();
    if (delay >= 0) {
        scheduleHide(delay);
    }
}

void KXHud::showText(const QString &text, double delay, Completion completion) {
    showResult(nullptr, text, delay, std::move(completion));
}

void KXHud::showSuccess(const QString &text, double delay, Completion completion) {
    showResult(createSuccessViewWithStyle(m_style), text, delay, std::move(completion));
}

void KXHud::showError(const QString &text, double delay, Completion completion) {
    showResult(createErrorViewWithStyle(m_style), text, delay, std::move(completion));
}

void KXHud::showLoading(const QString &text) {
    m_textLabel->setText(text);
    layoutUI();
}

void KXHud::showProgress(double progress, const std::optional<QString> &text) {
    auto *ring = qobject_cast<KXHudProgressView *>(m_customView.data());
    if (ring == nullptr) {
        ring = new KXHudProgressView(m_style);
        setCustomView(ring);
    }
    ring->setProgress(progress);
    m_textLabel->setText(text.value_or(ring->progressText()));
    layoutUI();
}

void KXHud::hide() {
    hideWithCompletionHandler({});
}

void KXHud::hideWithCompletionHandler(Completion completion) {
    hideAfterDelay(kDefaultDelay, std::move(completion));
}

void KXHud::hideAfterDelay(double delay, Completion completion) {
    m_completion = std::move(completion);
    if (delay > 0) {
        scheduleHide(delay);
    }
}

} // namespace velmora

#include "KXHud.moc"
