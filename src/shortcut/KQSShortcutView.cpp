#include "shortcut/KQSShortcutView.h"

#include "platform/defaults/DefaultsStore.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/DesktopMainMenu.h"
#include "shortcut/KQSDefaultsBinding.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KQSShortcutValidator.h"
#include "widgets/alert/Alert.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWindow>

namespace velmora {
namespace {

const QString kEscapeGlyph = QStringLiteral("\u238B");
const QString kDeleteGlyph = QStringLiteral("\u2715");

// The one recorder that records, whichever it is.
QPointer<KQSShortcutView> recordingView;

QString say(const char *key, const char *comment) {
    return KQSLocalizedString(QLatin1String(key), QLatin1String(comment));
}

} // namespace

KQSShortcutView::Drawing KQSShortcutView::drawingFor(const std::optional<KQSShortcut> &shortcut,
                                                     bool recording, bool hinting, bool showsDeleteButton,
                                                     const QString &placeholder) {
    Drawing drawing;
    drawing.on = recording;
    if (shortcut) {
        drawing.glyph = recording ? kEscapeGlyph : showsDeleteButton ? kDeleteGlyph : QString();
        if (!recording) {
            drawing.title = shortcut->description();
        } else if (hinting) {
            drawing.title =
                say("Use Old Shortcut", "Cancel action button for non-empty shortcut in recording state");
        } else if (!placeholder.isEmpty()) {
            drawing.title = placeholder;
        } else {
            drawing.title = say("Type New Shortcut", "Non-empty shortcut button in recording state");
        }
        return drawing;
    }
    if (recording) {
        drawing.glyph = kEscapeGlyph;
        drawing.title = hinting ? say("Cancel", "Cancel action button in recording state")
                        : !placeholder.isEmpty()
                            ? placeholder
                            : say("Type Shortcut", "Empty shortcut button in recording state");
        return drawing;
    }
    drawing.title = say("Record Shortcut", "Empty shortcut button in normal state");
    drawing.inShortcutRect = false;
    return drawing;
}

KQSShortcutView::Parts KQSShortcutView::partsFor(const QRectF &bounds, qint64 style, double fontPointSize) {
    double width = 23;
    if (style == 1) {
        width = 25;
    } else if (style == 2) {
        width = 26;
    } else if (style == 3) {
        width = fontPointSize + 4;
    }
    width = std::min(width, bounds.width());
    const QRectF hint(bounds.right() - width, bounds.top(), width, bounds.height());
    const QRectF rest(bounds.left(), bounds.top(), bounds.width() - width, bounds.height());
    return {rest, hint};
}

KQSShortcutView::KQSShortcutView(QWidget *parent, EventMonitor *events)
    : QWidget(parent), m_events(events != nullptr ? events : &EventMonitor::shared()),
      m_shortcutValidator(&KQSShortcutValidator::sharedValidator()) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleDescription(
        say("To record a new shortcut, click this button, and then type the new shortcut, or "
            "press delete to clear an existing shortcut.",
            "VoiceOver shortcut help"));
    updateAccessibleName();
}

KQSShortcutView::~KQSShortcutView() {
    setWatching(false);
}

QSize KQSShortcutView::sizeHint() const {
    return {120, m_cell.naturalHeight()};
}

void KQSShortcutView::present(const std::optional<KQSShortcut> &shortcut, bool write) {
    m_shortcutValue = shortcut;
    updateAccessibleName();
    update();
    if (write && m_binding != nullptr) {
        m_binding->setValue(shortcut);
    }
    if (m_shortcutValueChange) {
        const ValueChange change = m_shortcutValueChange;
        change(this);
    }
}

void KQSShortcutView::setShortcutValue(const std::optional<KQSShortcut> &shortcut) {
    present(shortcut, true);
}

void KQSShortcutView::setStyle(qint64 style) {
    if (style != m_cell.style()) {
        m_cell.setStyle(style);
        update();
    }
}

void KQSShortcutView::setRecording(bool recording) {
    if (recording) {
        if (!recordingView.isNull() && recordingView != this) {
            recordingView->setRecording(false);
        }
        if (!isEnabled()) {
            return;
        }
    }
    if (recording == m_recording) {
        return;
    }
    m_recording = recording;
    m_shortcutPlaceholder.clear();
    if (recording) {
        recordingView = this;
    } else if (recordingView == this) {
        recordingView = nullptr;
    }
    setWatching(recording);
    update();
    if (!recording) {
        m_lastAnnouncement = m_shortcutValue ? say("Shortcut set", "VoiceOver: Shortcut set")
                                             : say("Shortcut cleared", "VoiceOver: Shortcut cleared");
        QAccessibleEvent announced(this, QAccessible::Alert);
        QAccessible::updateAccessibility(&announced);
    }
}

void KQSShortcutView::setHinting(bool hinting) {
    if (hinting != m_hinting) {
        m_hinting = hinting;
        update();
    }
}

void KQSShortcutView::setShowsDeleteButton(bool shows) {
    m_showsDeleteButton = shows;
    update();
}

void KQSShortcutView::setAcceptsFirstResponder(bool accepts) {
    m_acceptsFirstResponder = accepts;
    setFocusPolicy(accepts ? Qt::StrongFocus : Qt::NoFocus);
}

void KQSShortcutView::setShortcutPlaceholder(const QString &placeholder) {
    m_shortcutPlaceholder = placeholder;
    update();
}

KQSShortcutView::Parts KQSShortcutView::parts() const {
    return partsFor(QRectF(rect()), m_cell.style(), m_cell.fontSize());
}

bool KQSShortcutView::locationInShortcutRect(const QPointF &location) const {
    return parts().shortcut.contains(location);
}

bool KQSShortcutView::locationInHintRect(const QPointF &location) const {
    return parts().hint.contains(location);
}

QString KQSShortcutView::toolTipAt(const QPointF &location) const {
    if (!m_shortcutValue || m_recording || !isEnabled()) {
        return {};
    }
    if (locationInHintRect(location)) {
        return say("Delete shortcut", "Tooltip for hint button near the non-empty shortcut");
    }
    if (locationInShortcutRect(location)) {
        return say("Click to record new shortcut", "Tooltip for non-empty shortcut button");
    }
    return {};
}

void KQSShortcutView::setWatching(bool watching) {
    if (watching && m_keyMonitor.isNull()) {
        QPointer<KQSShortcutView> self(this);
        m_keyMonitor = m_events->addLocalMonitor(
            EventMaskBits::KeyDown | EventMaskBits::FlagsChanged, this,
            [self](const InputEvent &event) { return self.isNull() || self->handleKeyEvent(event); });
        // Recording ends when the window stops having the focus.
        m_resignObserver =
            connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *focused) {
                const QWindow *own = window()->windowHandle();
                if (m_recording && own != nullptr && focused != own) {
                    setRecording(false);
                }
            });
    } else if (!watching) {
        if (!m_keyMonitor.isNull()) {
            m_events->removeMonitor(m_keyMonitor);
            m_keyMonitor = {};
        }
        disconnect(m_resignObserver);
    }
}

bool KQSShortcutView::handleKeyEvent(const InputEvent &event) {
    if (!m_recording) {
        return true;
    }
    const KQSShortcut shortcut = KQSShortcut::shortcutWithEvent(event);
    const quint64 modifiers = KXModifierFlagsOf(shortcut.modifierFlags());
    const qint64 key = shortcut.keyCode();
    if (key == VirtualKey::Tab) {
        return true;
    }
    // A key held down repeats its press, which has been judged already.
    if (event.isRepeat) {
        return false;
    }
    if (event.type == EventType::KeyDown && modifiers == 0 &&
        (key == VirtualKey::Delete || key == VirtualKey::ForwardDelete)) {
        setShortcutValue(std::nullopt);
        setRecording(false);
        return false;
    }
    if (event.type == EventType::KeyDown && modifiers == 0 && key == VirtualKey::Escape) {
        setRecording(false);
        return false;
    }
    // The desktop's close and quit chords end recording and still do their work.
    if (event.type == EventType::KeyDown && isCloseOrQuitChord(shortcut)) {
        setRecording(false);
        return true;
    }
    if (event.type != EventType::KeyDown || shortcut.keyCodeString().isEmpty()) {
        setShortcutPlaceholder(shortcut.modifierFlagsString());
        return false;
    }
    if (m_shortcutValidator == nullptr || m_shortcutValidator->isShortcutValid(shortcut)) {
        QString explanation;
        if (m_shortcutValidator != nullptr &&
            m_shortcutValidator->isShortcutAlreadyTakenBySystem(shortcut, &explanation)) {
            // The alert takes the focus: recording waits for it rather than ending.
            setWatching(false);
            const QString title =
                say("The key combination %@ cannot be used", "Title for alert when shortcut is already used")
                    .replace(QStringLiteral("%@"), shortcut.description());
            (void)Alert::showModal(title, explanation, nullptr,
                                   {say("OK", "Alert button when shortcut is already used")});
            m_shortcutPlaceholder.clear();
            update();
            if (m_recording) {
                setWatching(true);
            }
        } else {
            setShortcutValue(shortcut);
            setRecording(false);
        }
    } else {
        QApplication::beep();
    }
    return false;
}

void KQSShortcutView::mousePressEvent(QMouseEvent *event) {
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF where = event->position();
    if (m_recording) {
        if (locationInHintRect(where)) {
            setRecording(false);
        }
    } else if (m_shortcutValue && !locationInShortcutRect(where)) {
        setShortcutValue(std::nullopt);
    } else {
        setRecording(true);
    }
    event->accept();
}

void KQSShortcutView::mouseMoveEvent(QMouseEvent *event) {
    setHinting(locationInHintRect(event->position()));
    QWidget::mouseMoveEvent(event);
}

void KQSShortcutView::leaveEvent(QEvent *event) {
    setHinting(false);
    QWidget::leaveEvent(event);
}

void KQSShortcutView::focusInEvent(QFocusEvent *event) {
    update();
    QWidget::focusInEvent(event);
}

void KQSShortcutView::focusOutEvent(QFocusEvent *event) {
    // The focus moving on within the window ends recording: the keys that follow belong to the next control.
    // The window's own focus is the resign observer's, which lets a refusal's alert come and go.
    if (m_recording && event->reason() != Qt::PopupFocusReason &&
        event->reason() != Qt::ActiveWindowFocusReason) {
        setRecording(false);
    }
    update();
    QWidget::focusOutEvent(event);
}

bool KQSShortcutView::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void KQSShortcutView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        setRecording(false);
    }
    QWidget::changeEvent(event);
}

void KQSShortcutView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRectF bounds(rect());
    const Drawing drawing =
        drawingFor(m_shortcutValue, m_recording, m_hinting, m_showsDeleteButton, m_shortcutPlaceholder);
    m_cell.drawBezel(painter, bounds, drawing.on, palette());
    const qint64 style = m_cell.style();
    const double down = style == 1 || style == 2 || style == 4 ? 1 : 0;
    if (!drawing.glyph.isEmpty()) {
        m_cell.drawTitle(
            painter,
            KQSShortcutViewButtonCell::interiorFrame(bounds.translated(0, down), style, Qt::AlignRight),
            drawing.glyph, Qt::AlignRight, palette());
    }
    const QRectF titleFrame = drawing.inShortcutRect ? parts().shortcut : bounds;
    m_cell.drawTitle(painter, titleFrame.translated(0, down), drawing.title, Qt::AlignHCenter, palette());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 4, 4);
    }
}

void KQSShortcutView::updateAccessibleName() {
    setAccessibleName((m_shortcutValue ? m_shortcutValue->descriptionInWords() : say("Empty", "Empty")) +
                      QLatin1Char(' ') + say("keyboard shortcut", "VoiceOver title"));
}

QString KQSShortcutView::associatedUserDefaultsKey() const {
    return m_binding != nullptr ? m_binding->key() : QString();
}

void KQSShortcutView::setAssociatedUserDefaultsKey(const QString &key,
                                                   std::shared_ptr<const KQSValueTransformer> transformer) {
    delete m_binding;
    m_binding = nullptr;
    if (key.isEmpty()) {
        return;
    }
    m_binding = new KQSDefaultsBinding(
        DefaultsStore::standard(), key, std::move(transformer),
        [this](const std::optional<KQSShortcut> &shortcut) { present(shortcut, false); }, this);
    present(m_binding->value(), false);
}

void KQSShortcutView::setAssociatedUserDefaultsKey(const QString &key, const QString &transformerName) {
    setAssociatedUserDefaultsKey(key, KQSValueTransformer::valueTransformerForName(transformerName));
}

void KQSShortcutView::setAssociatedUserDefaultsKey(const QString &key) {
    setAssociatedUserDefaultsKey(key, KQSValueTransformer::kArchiveTransformerName);
}

} // namespace velmora
