#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/MonitorToken.h"
#include "shortcut/KQSShortcut.h"

#include <QFont>
#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace velmora {

class EventMonitor;
class ShortcutTitleButton;

/// The control with which the user records a global hot key. A click starts recording; while it records it
/// watches the keyboard, pauses the hot key it shows (so that pressing the old combination does not fire
/// it), checks what is typed and reports a recorded or cleared shortcut through `changedHandler`.
///
/// While it records it holds the keyboard, so that it also sees combinations that other programs have taken.
/// While recording: a combination with a modifier is taken when it may be a hot key and no other program
/// holds it (else a beep and a toast, and recording goes on); a modifier with Delete clears the shortcut; a
/// modifier with Esc, Ctrl-W or Ctrl-Q (the last two still reach the window), a click outside the control,
/// the focus leaving it, a click in another program or the recover button end recording without a change.
/// A key that ends recording (one of those chords, or Space on the control) leaves the focus on the control;
/// any other end takes the focus away.
/// A letter in these rules is the one that the key types in the layout in force; a menu chord that a hot key
/// may not take is refused in every Latin layout of the keymap. The shortcut itself keeps the key's place. A
/// key held down is judged once, at its press.
class KXShortcutView : public QWidget {
    Q_OBJECT
public:
    /// Told of every recorded shortcut, and of a cleared one (none).
    using ChangedHandler = std::function<void(KXShortcutView *view, const std::optional<KQSShortcut> &)>;

    /// `events` is where the keyboard and clicks are watched: the program's own monitor when none.
    explicit KXShortcutView(QWidget *parent = nullptr, EventMonitor *events = nullptr);
    ~KXShortcutView() override;

    [[nodiscard]] bool isRecording() const { return m_recording; }
    void setRecording(bool recording);

    [[nodiscard]] const std::optional<KQSShortcut> &shortcut() const { return m_shortcut; }
    /// Shows the shortcut; reports nothing.
    void setShortcut(const std::optional<KQSShortcut> &shortcut);

    [[nodiscard]] const ChangedHandler &changedHandler() const { return m_changedHandler; }
    void setChangedHandler(ChangedHandler handler) { m_changedHandler = std::move(handler); }

    /// 0 follows KXShortcutConfig; 2 black icons; 3 white icons; anything else black in light, white in
    /// dark. Takes effect at the next change of the icons (setBtnsImage).
    [[nodiscard]] qint64 style() const { return m_style; }
    void setStyle(qint64 style) { m_style = style; }

    [[nodiscard]] const QFont &titleFont() const { return m_titleFont; }
    /// None is ignored; the title takes the font at its next change.
    void setTitleFont(const std::optional<QFont> &font);

    [[nodiscard]] const QString &titleForHasNotShortcut() const { return m_titleIdle; }
    void setTitleForHasNotShortcut(const QString &title);
    [[nodiscard]] const QString &titleForHasNotShortcutAndEditing() const { return m_titleRecording; }
    void setTitleForHasNotShortcutAndEditing(const QString &title);

    [[nodiscard]] ShortcutTitleButton *shortcutBtn() const { return m_shortcutBtn; }
    [[nodiscard]] QAbstractButton *recoverBtn() const { return m_recoverBtn; }
    [[nodiscard]] QAbstractButton *clearBtn() const { return m_clearBtn; }

    /// What the main button shows.
    [[nodiscard]] const QString &titleString() const { return m_titleString; }
    /// What a screen reader says the recorder holds: the shortcut in words ("Control+S"), else the title
    /// for a recorder without one.
    [[nodiscard]] QString accessibleValue() const;
    void setTitleString(const QString &title);

    /// The monitors installed while recording.
    [[nodiscard]] const QList<MonitorToken> &monitorArr() const { return m_monitorArr; }

    /// The main button's action: recording on, or off again.
    void beginEdit();
    /// Ends recording; the shortcut stays.
    void recoverShortcut();
    /// Empties the shortcut, ends recording and reports none.
    void clearShortcut();

    /// With a shortcut its text ("⌃⌥S"); else the view's title, KXShortcutConfig's, or "Click to record
    /// shortcut".
    [[nodiscard]] QString titleStringForNormal() const;
    /// With a shortcut its text; else the view's title, KXShortcutConfig's, or "Begin record shortcut".
    [[nodiscard]] QString titleStringForRecording() const;
    void resetTitle();
    void setAttrTitle();
    void setBtnsImage();
    void addMonitor();
    void removeMonitor();

    /// What the key monitor decides for a key-down or modifier change while recording: true lets the event
    /// through, false swallows it.
    bool handleKeyEvent(const InputEvent &event);

    /// One of the recorder's pictures by name ("shortcut_close_white_icon"); a null icon when missing.
    [[nodiscard]] static QIcon bundleImage(const QString &name);

    [[nodiscard]] QSize sizeHint() const override { return {180, 28}; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The icon colour for the style and scheme: true for white.
    [[nodiscard]] bool usesWhiteIcons() const;
    /// The shortcut's text; without one the view's own title, else the shared one, else the key's text.
    [[nodiscard]] QString shortcutTitle(const QString &own, const QString &shared, const QString &key) const;
    void layoutButtons();

    EventMonitor *m_events;
    bool m_recording = false;
    /// Set while a key is handled: recording that it ends leaves the focus on the recorder.
    bool m_endingByKey = false;
    std::optional<KQSShortcut> m_shortcut;
    ChangedHandler m_changedHandler;
    qint64 m_style = 0;
    QFont m_titleFont;
    QString m_titleIdle;
    QString m_titleRecording;
    ShortcutTitleButton *m_shortcutBtn;
    QAbstractButton *m_recoverBtn;
    QAbstractButton *m_clearBtn;
    QString m_titleString;
    /// The value a screen reader was last told of.
    QString m_spokenValue;
    QList<MonitorToken> m_monitorArr;
};

} // namespace velmora
