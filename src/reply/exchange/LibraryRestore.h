#pragma once

#include "reply/exchange/ExchangeOutcome.h"
#include "reply/exchange/ExchangeStep.h"
#include "reply/exchange/UserLibrary.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// Puts restored parts in the place of the user's data: every incoming part is checked before anything is
/// replaced, and a part that fails its check is left out while a whole one still goes in. The database goes
/// in first, in one step, then the settings.
namespace LibraryRestore {

/// At most this many bytes of settings are read: a settings record is a few hundred.
inline constexpr qint64 kMaxConfigBytes = 1024 * 1024;

/// One part as it came in: its content, or why it could not be taken in (unreadable, too large, no room
/// for it). Neither: it was not there, or not asked for.
template <typename Content> struct Part {
    std::optional<Content> content;
    QString problem;

    [[nodiscard]] bool cameIn() const { return content || !problem.isEmpty(); }
};

struct Incoming {
    /// The bytes of an incoming "config.data".
    Part<QByteArray> config;
    /// A private copy of an incoming "reply.sqlite" inside the ImportFolder.
    Part<QString> database;
};

struct Result {
    /// Every part that came in was put in place.
    bool ok = false;
    /// Why a part was not, in plain English.
    QString detail;
    bool database = false;
    bool config = false;
};

/// What the user is told after a restore, by what came back. Each is made with ExchangeOutcome::done or
/// failed and its key written out, so that the string tables are checked against it.
struct Messages {
    ExchangeOutcome complete;
    ExchangeOutcome failed;
    /// The replies came back, the settings did not.
    ExchangeOutcome repliesOnly;
    /// The settings came back, the replies did not.
    ExchangeOutcome settingsOnly;
};

/// Why the bytes are no settings record of ours (a keyed archive of a ConfigModel); nothing when they are.
[[nodiscard]] std::optional<QString> configProblem(const QByteArray &bytes);

/// Checks what came in, then replaces each part that is whole. Not ok when nothing came in, a part could
/// not be taken in or failed its check (it is left as it was), or its replacement failed.
[[nodiscard]] Result apply(const UserLibrary &library, const Incoming &incoming, const StepHook &step = {});

/// The message for the result, with its detail and what was replaced.
[[nodiscard]] ExchangeOutcome outcomeOf(const Result &result, const Messages &messages);

} // namespace LibraryRestore

} // namespace velmora
