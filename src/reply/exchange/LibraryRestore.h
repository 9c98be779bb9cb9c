#pragma once

#include "reply/exchange/ExchangeStep.h"
#include "reply/exchange/UserLibrary.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// Puts restored parts in the place of the user's data: every incoming part is checked before anything is
/// replaced, so bad input changes nothing; the database goes in first, in one step, then the settings.
namespace LibraryRestore {

/// At most this many bytes of settings are read: a settings record is a few hundred.
inline constexpr qint64 kMaxConfigBytes = 1024 * 1024;

struct Incoming {
    /// The bytes of an incoming "config.data".
    std::optional<QByteArray> config;
    /// A private copy of an incoming "reply.sqlite" inside the ImportFolder.
    std::optional<QString> database;
};

struct Result {
    bool ok = false;
    /// Why not, in plain English.
    QString detail;
    bool database = false;
    bool config = false;
};

/// Why the bytes are no settings record of ours (a keyed archive of a ConfigModel); nothing when they are.
[[nodiscard]] std::optional<QString> configProblem(const QByteArray &bytes);

/// Checks what came in, then replaces. Not ok when nothing came in, a part fails its check (then nothing is
/// replaced) or a replacement failed (what was replaced before it stays replaced, and says so).
[[nodiscard]] Result apply(const UserLibrary &library, const Incoming &incoming, const StepHook &step = {});

} // namespace LibraryRestore

} // namespace velmora
