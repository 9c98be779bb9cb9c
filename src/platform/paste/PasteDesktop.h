#pragma once

#include "platform/input/KeyChord.h"
#include "platform/pasteboard/ClipboardSnapshot.h"
#include "platform/pasteboard/PasteboardContent.h"

#include <chrono>
#include <functional>

class QObject;

namespace velmora {

class KeyPoster;
class Pasteboard;
class Workspace;

/// What a paste does to the desktop, as one interface: the sequencer is handed one, so that a test or a
/// variant can watch or change a part of it. Calls and callbacks on the main thread; a callback is dropped
/// when its context is gone.
class PasteDesktop {
public:
    virtual ~PasteDesktop() = default;

    virtual void saveClipboard(QObject *context, std::function<void(const ClipboardSnapshot &)> done) = 0;
    virtual bool writeClipboard(const PasteboardContent &content) = 0;
    /// Whether the clipboard still shows what we last put there (no copy by the user since).
    [[nodiscard]] virtual bool clipboardIsOurs() = 0;
    virtual void restoreClipboard(const ClipboardSnapshot &snapshot) = 0;
    /// Once the receiver (the program of that window) has fetched our content after this call and been
    /// quiet, or after `limit`.
    virtual void whenFetched(quint32 receiver, QObject *context, std::chrono::milliseconds limit,
                             std::function<void()> done) = 0;
    /// Activates the window; true once it is active, false when gone or not active within `limit`.
    virtual void activate(quint32 window, QObject *context, std::chrono::milliseconds limit,
                          std::function<void(bool)> done) = 0;
    /// Posts the chord if, and only if, the window is active with the focus.
    virtual bool postChord(quint32 window, const KeyChord &chord) = 0;
};

/// The real desktop: the X11 clipboard, the window manager and XTEST.
class X11PasteDesktop : public PasteDesktop {
public:
    X11PasteDesktop(Pasteboard &pasteboard, Workspace &workspace, KeyPoster &poster);

    /// Over the program's shared pasteboard, workspace and key poster.
    [[nodiscard]] static X11PasteDesktop &shared();

    void saveClipboard(QObject *context, std::function<void(const ClipboardSnapshot &)> done) override;
    bool writeClipboard(const PasteboardContent &content) override;
    bool clipboardIsOurs() override;
    void restoreClipboard(const ClipboardSnapshot &snapshot) override;
    void whenFetched(quint32 receiver, QObject *context, std::chrono::milliseconds limit,
                     std::function<void()> done) override;
    void activate(quint32 window, QObject *context, std::chrono::milliseconds limit,
                  std::function<void(bool)> done) override;
    bool postChord(quint32 window, const KeyChord &chord) override;

private:
    Pasteboard &m_pasteboard;
    Workspace &m_workspace;
    KeyPoster &m_poster;
};

} // namespace velmora
