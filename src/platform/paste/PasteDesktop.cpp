#include "platform/paste/PasteDesktop.h"

#include "platform/input/KeyPoster.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/workspace/Workspace.h"

namespace velmora {

X11PasteDesktop::X11PasteDesktop(Pasteboard &pasteboard, Workspace &workspace, KeyPoster &poster)
    : m_pasteboard(pasteboard), m_workspace(workspace), m_poster(poster) {}

X11PasteDesktop &X11PasteDesktop::shared() {
    static X11PasteDesktop desktop(Pasteboard::general(), Workspace::shared(), KeyPoster::shared());
    return desktop;
}

void X11PasteDesktop::saveClipboard(QObject *context, std::function<void(const ClipboardSnapshot &)> done) {
    m_pasteboard.save(context, std::move(done));
}

bool X11PasteDesktop::writeClipboard(const PasteboardContent &content) {
    return m_pasteboard.write(content);
}

bool X11PasteDesktop::clipboardIsOurs() {
    return m_pasteboard.holdsOurs();
}

void X11PasteDesktop::restoreClipboard(const ClipboardSnapshot &snapshot) {
    m_pasteboard.restore(snapshot);
}

void X11PasteDesktop::whenFetched(quint32 receiver, QObject *context, std::chrono::milliseconds limit,
                                  std::function<void()> done) {
    m_pasteboard.whenFetched(context, limit, std::move(done), receiver);
}

void X11PasteDesktop::activate(quint32 window, QObject *context, std::chrono::milliseconds limit,
                               std::function<void(bool)> done) {
    m_workspace.activate(window, context, std::move(done), limit);
}

bool X11PasteDesktop::postChord(quint32 window, const KeyChord &chord) {
    return m_poster.postTo(m_workspace, window, chord);
}

} // namespace velmora
