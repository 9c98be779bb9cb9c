#pragma once

#include "platform/paste/PasteSequencer.h"
#include "platform/pasteboard/Pasteboard.h"
#include "reply/store/ReplyModel.h"

#include <functional>
#include <optional>

class QObject;

namespace velmora {

/// Runs once a paste has ended: how it went, and the window it went to (0 when there was none).
using PasteCompletion = std::function<void(PasteOutcome outcome, quint32 target)>;

/// Types a reply into the application that was in front when the quick-reply window was last shown: its text
/// (in the form that application takes), then its files, each with that application's paste chord, and then
/// the user's clipboard comes back whole. Pastes take turns (see PasteSequencer). The window hides first
/// when the settings ask for it and it is not pinned; otherwise the target is brought in front of it.
///
/// A reply with nothing to paste does nothing and calls nothing. Without XTEST the user is told what is
/// missing and nothing is written. `completion` runs on the main thread after the clipboard is back, unless
/// `context` is gone by then.
void pasteToPreActiveAPPWithCompletion(const ReplyModel &reply, PasteCompletion completion = {},
                                       QObject *context = nullptr);

/// Pastes as above and then presses Return in the target, 100 ms after the paste has ended and before any
/// later paste's turn: the send button of chat applications. No key goes anywhere but the target.
void sendToPreActiveAPP(const ReplyModel &reply, PasteCompletion completion = {}, QObject *context = nullptr);

/// Puts the reply on the clipboard (its text, else its files) and leaves it there; no key is posted. Hides
/// the window as a paste does, and then activates the application that was in front. While a paste runs, the
/// copy waits until it has put the user's clipboard back, so that it is not overwritten.
void writeToSystemPasteboard(const ReplyModel &reply);

/// Puts one saved item back on the clipboard in place of what it holds: the string (UTF-8) and the data
/// under the type, the data winning when both are given. With neither the clipboard is left empty. False
/// when the clipboard could not be taken.
bool recoverSystemPasteboardItemWithType(const QString &type, const std::optional<QString> &stringValue,
                                         const std::optional<QByteArray> &dataValue,
                                         Pasteboard &pasteboard = Pasteboard::general());

/// The steps of a reply's paste into the application with this identifier: its text, written at least
/// 100 ms before the chord, then its files, 50 ms; nothing for a reply with neither.
[[nodiscard]] QList<PasteStep> pasteSteps(const ReplyModel &reply, const QString &identifier);

} // namespace velmora
