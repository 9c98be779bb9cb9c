#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <utility>
#include <vector>

namespace velmora {

class XConnection;

/// Key combinations taken for this program on the whole X display (passive key grabs on the root window): the
/// layer under the hot-key library. Main thread.
///
/// - A combination is a stored virtual key code with some of the four modifiers. It is grabbed once for every
///   Caps Lock and Num Lock variant, so that it works whichever of those is on, and every grab is checked: a
///   combination that another program holds fails whole, and none of its variants stays with us.
/// - pressed() comes once per press, however long the key is held: auto-repeat gives nothing.
/// - After a change of the keyboard mapping (another layout, Num Lock on another modifier) every grab is
/// taken
///   anew; one that cannot be taken any more is reported by lost() and is no longer held.
class HotKeyGrabs : public QObject {
    Q_OBJECT
public:
    struct Combination {
        quint16 keyCode = 0;
        /// Shift, Control, Option and Command of the stored modifier word; other bits are ignored.
        quint64 modifiers = 0;
        friend bool operator==(const Combination &, const Combination &) = default;
    };

    enum class Result {
        Taken,
        /// Another program holds the combination (in at least one Lock variant).
        HeldElsewhere,
        /// The key code has no key on this keyboard.
        NoSuchKey,
        /// There is no X server.
        NoDisplay,
    };

    /// While one lives, no instance in this process holds a grab that a press of the X key code with exactly
    /// these X modifiers (Shift 1, Control 4, Mod1 8, Mod4 64), whatever the Locks, would set off: a chord
    /// that the program posts itself reaches the focused window even when it is one of our hot keys (Ctrl+V,
    /// say). The grabs are taken again when it goes; one that another program took meanwhile is reported by
    /// lost().
    class StandAside {
    public:
        StandAside(quint8 keycode, quint16 xModifiers);
        ~StandAside();
        StandAside(const StandAside &) = delete;
        StandAside &operator=(const StandAside &) = delete;

    private:
        std::vector<std::pair<QPointer<HotKeyGrabs>, Combination>> m_released;
    };

    explicit HotKeyGrabs(QObject *parent = nullptr);
    ~HotKeyGrabs() override;

    /// False without an X server.
    [[nodiscard]] bool isValid() const;

    /// Takes the combination; Taken also when it is held already.
    Result grab(Combination combination);
    /// Lets go of the combination; the server has let go when this returns.
    void ungrab(Combination combination);
    /// Lets go of everything; the server has let go when this returns, so another process can take the keys.
    void ungrabAll();

    [[nodiscard]] bool isGrabbed(Combination combination) const;
    [[nodiscard]] QList<Combination> grabbed() const;

Q_SIGNALS:
    /// A grabbed combination was pressed (not a repeat of a held key).
    void pressed(velmora::HotKeyGrabs::Combination combination);
    /// After a mapping change the combination could not be taken again: another program holds it now.
    void lost(velmora::HotKeyGrabs::Combination combination);

private:
    struct Grab;
    void onEvent(const void *raw);
    void retakeAll();
    [[nodiscard]] bool take(Grab &grab);
    void release(const Grab &grab);
    void readLockMasks();
    /// Every instance of this process, for StandAside.
    static QList<HotKeyGrabs *> &live();

    std::unique_ptr<XConnection> m_x;
    std::vector<Grab> m_grabs;
    quint16 m_numLockMask = 0;
    /// Keys of ours that are down, and the last release: a repeat is a press of a key that is down, or
    /// (without detectable auto-repeat) a press at the very time of its own release.
    QList<quint32> m_down;
    quint32 m_releasedKeycode = 0;
    quint32 m_releasedTime = 0;
    bool m_detectableRepeat = false;
    /// The first event code of XKB, 0 without it; only keymap and modifier-map events are asked for.
    quint8 m_xkbEvent = 0;
    bool m_retakePending = false;
};

} // namespace velmora
