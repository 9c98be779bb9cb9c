#include "shortcut/KXShortcutView.h"

#include "foundation/log/KXLog.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/DesktopMainMenu.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KXShortcutConfig.h"
#include "shortcut/KXShortcutManager.h"
#include "shortcut/KXShortcutViewLocalizedString.h"
#include "shortcut/ShortcutTitleButton.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/hud/KXHud.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QPointer>
#include <QScopedValueRollback>

static void initShortcutResources() {
    Q_INIT_RESOURCE(ShortcutResources);
}

namespace velmora {

namespace {

constexpr quint64 kModifierMask = 0x1E0000;

QAbstractButton *iconButton(const QString &tooltip, QWidget *parent) {
    PlainButton *button = PlainButton::make({.position = ImagePosition::ImageOnly}, parent);
    button->setIconSize({12, 15});
    button->setToolTip(tooltip);
    // It shows only a picture: without a name a screen reader says just "button".
    button->setAccessibleName(tooltip);
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

} // namespace

QIcon KXShortcutView::bundleImage(const QString &name) {
    initShortcutResources();
    const QString path = QStringLiteral(":/KXShortcutView/") + name + QStringLiteral(".svg");
    return QFile::exists(path) ? QIcon(path) : QIcon();
}

KXShortcutView::KXShortcutView(QWidget *parent, EventMonitor *events)
    : QWidget(parent), m_events(events != nullptr ? events : &EventMonitor::shared()),
      m_shortcutBtn(new ShortcutTitleButton(this)),
      m_recoverBtn(iconButton(KXShortcutViewLocalizedString(QStringLiteral("End editing")), this)),
      m_clearBtn(iconButton(KXShortcutViewLocalizedString(QStringLiteral("Delete shortcut")), this)) {
    connect(m_shortcutBtn, &QAbstractButton::clicked, this, &KXShortcutView::beginEdit);
    connect(m_recoverBtn, &QAbstractButton::clicked, this, &KXShortcutView::recoverShortcut);
    connect(m_clearBtn, &QAbstractButton::clicked, this, &KXShortcutView::clearShortcut);
    // The main button is what takes the focus, so it speaks for the recorder: the recorder's own name (the
    // label that the page gives it) and the shortcut in words, which a screen reader hears when it changes.
    setAccessibleTraits(m_shortcutBtn, {.role = QAccessible::Button,
                                        .press = [this] { m_shortcutBtn->click(); },
                                        .name =
                                            [this] {
                                                return !accessibleName().isEmpty()
                                                           ? accessibleName()
                                                           : KXShortcutViewLocalizedString(
                                                                 QStringLiteral("Record Shortcut"));
                                            },
                                        .value = [this] { return accessibleValue(); }});
    m_shortcutBtn->installEventFilter(this);
    m_titleFont = Font::system(13);
    m_shortcutBtn->setFont(m_titleFont);
    m_shortcutBtn->setCheckable(true);
    // The label colour while recording too: on the accent-tinted bezel a dimmer one is blue on blue in dark
    // and hard to read in light. The bezel and the two buttons already say that it records.
    m_shortcutBtn->setTitleColor(SystemColors::color(SystemColor::Label));
    // The icons follow the scheme; the handler also sets them now.
    WidgetTheme::share().setThemeChangedHandler(
        this, [](QWidget *view, bool) { static_cast<KXShortcutView *>(view)->setBtnsImage(); });
    setRecording(false);
}

KXShortcutView::~KXShortcutView() {
    // Whatever was paused for recording comes back with the recorder's end.
    removeMonitor();
}

void KXShortcutView::setTitleFont(const std::optional<QFont> &font) {
    if (font) {
        m_titleFont = *font;
    }
}

void KXShortcutView::setTitleForHasNotShortcut(const QString &title) {
    m_titleIdle = title;
    resetTitle();
}

void KXShortcutView::setTitleForHasNotShortcutAndEditing(const QString &title) {
    m_titleRecording = title;
    resetTitle();
}

void KXShortcutView::setTitleString(const QString &title) {
    m_titleString = title;
    setAttrTitle();
    if (const QString value = accessibleValue(); value != m_spokenValue) {
        m_spokenValue = value;
        notifyAccessibleValue(m_shortcutBtn);
    }
}

QString KXShortcutView::accessibleValue() const {
    // Not the title itself: while recording, that shows the glyphs of the modifiers held.
    if (m_shortcut) {
        return m_shortcut->descriptionInWords();
    }
    return m_recording ? titleStringForRecording() : titleStringForNormal();
}

void KXShortcutView::setShortcut(const std::optional<KQSShortcut> &shortcut) {
    m_shortcut = shortcut;
    resetTitle();
}

QString KXShortcutView::titleStringForNormal() const {
    return shortcutTitle(m_titleIdle, KXShortcutConfig::share().titleForHasNotShortcut(),
                         QStringLiteral("Click to record shortcut"));
}

QString KXShortcutView::titleStringForRecording() const {
    return shortcutTitle(m_titleRecording, KXShortcutConfig::share().titleForHasNotShortcutAndEditing(),
                         QStringLiteral("Begin record shortcut"));
}

QString KXShortcutView::shortcutTitle(const QString &own, const QString &shared, const QString &key) const {
    if (m_shortcut) {
        return m_shortcut->modifierFlagsString() + m_shortcut->keyCodeString();
    }
    if (!own.isEmpty()) {
        return own;
    }
    return !shared.isEmpty() ? shared : KXShortcutViewLocalizedString(key);
}

void KXShortcutView::resetTitle() {
    setTitleString(m_recording ? titleStringForRecording() : titleStringForNormal());
}

void KXShortcutView::setAttrTitle() {
    m_shortcutBtn->setFont(m_titleFont);
    m_shortcutBtn->setText(m_titleString);
}

bool KXShortcutView::usesWhiteIcons() const {
    const qint64 style = m_style != 0 ? m_style : KXShortcutConfig::share().style();
    if (style == 2) {
        return false;
    }
    if (style == 3) {
        return true;
    }
    return WidgetTheme::share().isDark(this);
}

void KXShortcutView::setBtnsImage() {
    const QString colour = usesWhiteIcons() ? QStringLiteral("white") : QStringLiteral("black");
    m_recoverBtn->setIcon(bundleImage(QStringLiteral("shortcut_recover_%1_icon").arg(colour)));
    m_clearBtn->setIcon(bundleImage(QStringLiteral("shortcut_close_%1_icon").arg(colour)));
}

void KXShortcutView::setRecording(bool recording) {
    const bool changed = recording != m_recording;
    m_recording = recording;
    m_shortcutBtn->setChecked(recording);
    if (recording) {
        m_shortcutBtn->setToolTip(KXShortcutViewLocalizedString(QStringLiteral("Record Shortcut")));
        m_recoverBtn->show();
        m_clearBtn->show();
        m_recoverBtn->raise();
        m_clearBtn->raise();
        m_shortcutBtn->setFocus(Qt::OtherFocusReason);
        if (changed) {
            addMonitor();
            // While it records, the keyboard is the recorder's alone: a combination that another program has
            // taken would otherwise go to that program, and the recorder could not say why it is refused.
            m_shortcutBtn->grabKeyboard();
        }
    } else {
        m_shortcutBtn->setToolTip(KXShortcutViewLocalizedString(QStringLiteral("Click to begin editing")));
        m_recoverBtn->hide();
        m_clearBtn->hide();
        if (QWidget *focus = window() != nullptr ? window()->focusWidget() : nullptr;
            focus != nullptr && isAncestorOf(focus) && !m_endingByKey) {
            focus->clearFocus();
        }
        if (changed) {
            m_shortcutBtn->releaseKeyboard();
            removeMonitor();
        }
    }
    resetTitle();
}

void KXShortcutView::beginEdit() {
    setRecording(!m_recording);
}

void KXShortcutView::recoverShortcut() {
    setRecording(false);
}

void KXShortcutView::clearShortcut() {
    m_shortcut.reset();
    setRecording(false);
    if (m_changedHandler) {
        const ChangedHandler handler = m_changedHandler;
        handler(this, std::nullopt);
    }
}

void KXShortcutView::addMonitor() {
    removeMonitor();
    using namespace EventMaskBits;
    const QPointer<KXShortcutView> self(this);
    m_monitorArr << m_events->addLocalMonitor(KeyDown | FlagsChanged, this, [self](const InputEvent &event) {
        return self.isNull() || self->handleKeyEvent(event);
    });
    m_monitorArr << m_events->addLocalMonitor(LeftMouseDown, this, [self](const InputEvent &event) {
        if (!self.isNull() && !self->rect().contains(self->mapFromGlobal(event.location))) {
            self->recoverShortcut();
        }
        return true;
    });
    m_monitorArr << m_events->addGlobalMonitor(LeftMouseDown, this, [self](const InputEvent &) {
        if (!self.isNull()) {
            self->recoverShortcut();
        }
    });
    if (m_shortcut) {
        KXShortcutManager::share().pauseMonitorShortcuts({*m_shortcut});
    }
}

void KXShortcutView::removeMonitor() {
    if (m_monitorArr.isEmpty()) {
        return;
    }
    for (const MonitorToken token : std::as_const(m_monitorArr)) {
        m_events->removeMonitor(token);
    }
    m_monitorArr.clear();
    if (m_shortcut) {
        KXShortcutManager::share().continueMonitorAllShortcuts();
    }
}

bool KXShortcutView::handleKeyEvent(const InputEvent &event) {
    // A key held down repeats its press: that press has been judged and let through already.
    if (!m_recording || event.isRepeat) {
        return true;
    }
    // A keyboard user keeps the focus when a key ends recording: with it cleared they would be nowhere, and
    // the next Tab would start again at the top of the window.
    const QScopedValueRollback endingByKey(m_endingByKey, true);
    const KQSShortcut shortcut = KQSShortcut::shortcutWithEvent(event);
    const quint64 modifiers = shortcut.modifierFlags() & kModifierMask;
    const qint64 key = shortcut.keyCode();
    // A bare key records nothing, Delete and Esc included.
    if (modifiers == 0) {
        setTitleString(titleStringForRecording());
        return true;
    }
    if (key == VirtualKey::Delete || key == VirtualKey::ForwardDelete) {
        clearShortcut();
        return false;
    }
    if (key == VirtualKey::Escape) {
        recoverShortcut();
        return false;
    }
    // The desktop's close and quit chords end recording and still do their work.
    if (isCloseOrQuitChord(shortcut)) {
        recoverShortcut();
        return true;
    }
    if (shortcut.keyCodeString().isEmpty()) {
        setTitleString(shortcut.modifierFlagsString());
        return true;
    }
    KXShortcutManager &manager = KXShortcutManager::share();
    if (!manager.isShortcutValid(shortcut)) {
        QApplication::beep();
        KXHud::showError(KXShortcutViewLocalizedString(QStringLiteral("Control keys are unavailable")),
                         window());
        return true;
    }
    QString explanation;
    if (manager.isShortcutAlreadyTakenBySystem(shortcut, &explanation)) {
        QApplication::beep();
        KXLog({explanation});
        KXHud::showError(
            KXShortcutViewLocalizedString(QStringLiteral("Shortcut has been registered by system")),
            window());
        return true;
    }
    if (manager.isShortcutValidWithOptionModifier(shortcut)) {
        setShortcut(shortcut);
        setRecording(false);
        if (m_changedHandler) {
            const ChangedHandler handler = m_changedHandler;
            handler(this, shortcut);
        }
        return false;
    }
    // Only on the systems whose hot-key service refuses Option-only shortcuts without the permission.
    setRecording(false);
    if (QWidget *w = window()) {
        w->raise();
        w->activateWindow();
    }
    static_cast<void>(Alert::showModal(
        KQSLocalizedString(QStringLiteral("Kind tips")),
        KQSLocalizedString(QStringLiteral("Accessibility Tips")), nullptr,
        {KQSLocalizedString(QStringLiteral("To Authorize")), KQSLocalizedString(QStringLiteral("Cancel"))}));
    return false;
}

bool KXShortcutView::eventFilter(QObject *watched, QEvent *event) {
    // The main button clicks as Space comes up, so recording that this ends is ended by a key as well.
    if (watched == m_shortcutBtn && event->type() == QEvent::KeyRelease && m_recording && !m_endingByKey) {
        const QScopedValueRollback endingByKey(m_endingByKey, true);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    // The focus leaving the recorder (Tab, another window) ends recording, as a click outside it does: the
    // keys that follow belong to where the focus went. A pop-up that opens for a moment takes nothing.
    if (watched == m_shortcutBtn && event->type() == QEvent::FocusOut && m_recording &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        recoverShortcut();
    }
    return QWidget::eventFilter(watched, event);
}

void KXShortcutView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layoutButtons();
}

void KXShortcutView::layoutButtons() {
    const int w = width();
    const int h = height();
    m_recoverBtn->setGeometry(w - 27, (h - 15) / 2, 12, 15);
    m_clearBtn->setGeometry(w - 15, (h - 15) / 2, 12, 15);
    const int buttonHeight = std::min(h, std::max(m_shortcutBtn->sizeHint().height(), 24));
    m_shortcutBtn->setGeometry(0, (h - buttonHeight) / 2, w, buttonHeight);
}

} // namespace velmora
