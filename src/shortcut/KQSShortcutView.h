#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/MonitorToken.h"
#include "shortcut/KQSShortcut.h"
#include "shortcut/KQSShortcutViewButtonCell.h"
#include "shortcut/KQSValueTransformer.h"

#include <QPointer>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class EventMonitor;
class KQSDefaultsBinding;
class KQSShortcutValidator;

/// The hot-key library's own recorder: a button that shows a shortcut, records a new one when clicked, and
/// can be bound to a defaults key, which it then follows and writes.
///
/// A click starts recording (a click on the delete glyph of a shown shortcut clears it instead); while it
/// records, the keys typed in the program are its: a combination that the validator accepts and no other
/// program holds becomes the shortcut; Delete alone clears it, Esc alone or a click on the glyph cancels;
/// the desktop's close and quit chords (Ctrl-W, Ctrl-Q) cancel and still reach the window; Tab moves on as
/// usual; modifiers alone show as the title. A letter in these rules is the one that the key types in the
/// layout in force, and a key held down is judged once. One recorder records at a time, and recording ends
/// when its window or the recorder itself loses the focus, or the recorder is disabled. Main thread.
class KQSShortcutView : public QWidget {
    Q_OBJECT
public:
    using ValueChange = std::function<void(KQSShortcutView *view)>;

    /// What a recorder shows in a state: the glyph at its right end (none, ⎋ or ✕), the title, whether the
    /// title is centred in the shortcut part (else over the whole view), and whether the button is on.
    struct Drawing {
        QString glyph;
        QString title;
        bool inShortcutRect = true;
        bool on = false;
    };
    [[nodiscard]] static Drawing drawingFor(const std::optional<KQSShortcut> &shortcut, bool recording,
                                            bool hinting, bool showsDeleteButton, const QString &placeholder);
    /// The hint part, cut from the right of the bounds (23 wide; 25 textured, 26 rounded, the font's size
    /// plus 4 flat), and the shortcut part, the rest.
    struct Parts {
        QRectF shortcut;
        QRectF hint;
    };
    [[nodiscard]] static Parts partsFor(const QRectF &bounds, qint64 style, double fontPointSize);

    /// `events` watches the keys while it records: the program's monitor when none.
    explicit KQSShortcutView(QWidget *parent = nullptr, EventMonitor *events = nullptr);
    ~KQSShortcutView() override;

    [[nodiscard]] const std::optional<KQSShortcut> &shortcutValue() const { return m_shortcutValue; }
    /// Shows the shortcut, writes it to the bound key, then tells shortcutValueChange.
    void setShortcutValue(const std::optional<KQSShortcut> &shortcut);
    /// The shared validator at first; none accepts every combination with a printable key.
    [[nodiscard]] const KQSShortcutValidator *shortcutValidator() const { return m_shortcutValidator; }
    void setShortcutValidator(const KQSShortcutValidator *validator) { m_shortcutValidator = validator; }
    [[nodiscard]] const ValueChange &shortcutValueChange() const { return m_shortcutValueChange; }
    void setShortcutValueChange(ValueChange change) { m_shortcutValueChange = std::move(change); }

    /// 0 default, 1 textured, 2 rounded, 3 flat, 4 square.
    [[nodiscard]] qint64 style() const { return m_cell.style(); }
    void setStyle(qint64 style);
    [[nodiscard]] bool isRecording() const { return m_recording; }
    void setRecording(bool recording);
    [[nodiscard]] bool isHinting() const { return m_hinting; }
    void setHinting(bool hinting);
    [[nodiscard]] bool showsDeleteButton() const { return m_showsDeleteButton; }
    void setShowsDeleteButton(bool shows);
    [[nodiscard]] bool acceptsFirstResponder() const { return m_acceptsFirstResponder; }
    void setAcceptsFirstResponder(bool accepts);
    /// Shown while recording in place of the standard title: the modifiers typed so far.
    [[nodiscard]] const QString &shortcutPlaceholder() const { return m_shortcutPlaceholder; }
    void setShortcutPlaceholder(const QString &placeholder);

    [[nodiscard]] Parts parts() const;
    [[nodiscard]] bool locationInShortcutRect(const QPointF &location) const;
    [[nodiscard]] bool locationInHintRect(const QPointF &location) const;
    /// The tooltip at a point: only with a shortcut, not recording and enabled.
    [[nodiscard]] QString toolTipAt(const QPointF &location) const;
    [[nodiscard]] const KQSShortcutViewButtonCell &cell() const { return m_cell; }
    /// What was last announced to assistive technology as recording ended ("Shortcut set", "Shortcut
    /// cleared").
    [[nodiscard]] const QString &lastAnnouncement() const { return m_lastAnnouncement; }

    /// What the key monitor does with a key-down or modifier change while recording: true lets it through.
    bool handleKeyEvent(const InputEvent &event);

    /// The defaults key the value is bound to; empty when unbound.
    [[nodiscard]] QString associatedUserDefaultsKey() const;
    /// Binds the value to the key of the standard defaults (an empty key unbinds): the view shows what is
    /// stored, follows every change of it, and writes what the user records. Without a transformer the
    /// shortcut's keyed archive is stored.
    void setAssociatedUserDefaultsKey(const QString &key,
                                      std::shared_ptr<const KQSValueTransformer> transformer);
    /// The transformer registered under the name.
    void setAssociatedUserDefaultsKey(const QString &key, const QString &transformerName);
    /// The keyed archive.
    void setAssociatedUserDefaultsKey(const QString &key);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setWatching(bool watching);
    void updateAccessibleName();
    void present(const std::optional<KQSShortcut> &shortcut, bool write);

    EventMonitor *m_events;
    KQSShortcutViewButtonCell m_cell;
    std::optional<KQSShortcut> m_shortcutValue;
    const KQSShortcutValidator *m_shortcutValidator;
    ValueChange m_shortcutValueChange;
    bool m_recording = false;
    bool m_hinting = false;
    bool m_showsDeleteButton = true;
    bool m_acceptsFirstResponder = false;
    QString m_shortcutPlaceholder;
    QString m_lastAnnouncement;
    MonitorToken m_keyMonitor;
    QMetaObject::Connection m_resignObserver;
    KQSDefaultsBinding *m_binding = nullptr;
};

} // namespace velmora
