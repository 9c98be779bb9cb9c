#pragma once

#include "platform/input/KeyChord.h"

#include <QObject>

#include <memory>

class QTimer;

namespace velmora {

class XConnection;
class Workspace;

/// Posts key chords as if typed (XTEST), clean: keys the user still holds are let go first and are not
/// pressed again afterwards (pressing them again could leave one stuck down when the user lets go meanwhile);
/// the key is the one that gives the keysym in the active layout, else in another layout of the keymap (that
/// layout is locked for the chord and the user's one put back), else a spare key code that is given the
/// keysym for a moment. Caps Lock and Num Lock stay as they are: receivers ignore them in shortcuts. A hot
/// key of this program that is the same chord lets go while it goes out, so that the chord reaches the window
/// and not us. Main thread.
class KeyPoster : public QObject {
    Q_OBJECT
public:
    explicit KeyPoster(QObject *parent = nullptr);
    ~KeyPoster() override;

    /// The one that the program uses; made on first use.
    [[nodiscard]] static KeyPoster &shared();

    /// Whether the X server takes posted input (it has XTEST): here, what being trusted for posting keys
    /// means.
    [[nodiscard]] bool isAvailable() const;

    /// Posts the chord to whatever window has the focus. False when nothing could be posted.
    bool post(const KeyChord &chord);

    /// Posts the chord only when `window` is active and has the focus, checked just before; false and nothing
    /// posted otherwise. No key ever goes to another window.
    bool postTo(Workspace &workspace, quint32 window, const KeyChord &chord);

private:
    struct Key;
    [[nodiscard]] std::optional<Key> keyFor(quint32 keysym, void *keymap, void *state);
    void restoreSpare();

    std::unique_ptr<XConnection> m_x;
    bool m_xtest = false;
    bool m_xkb = false;
    void *m_context = nullptr;
    quint8 m_spare = 0;
    QTimer *m_spareTimer = nullptr;
};

} // namespace velmora
