#pragma once

#include "foundation/log/KXLogStyle.h"

#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <source_location>

namespace velmora {

/// Logging is off unless switched on: KXLog writes only while this is true. Nothing in normal use sets it.
inline std::atomic<bool> KX_LOG_RELEASE{false};
/// While true, each entry also names the caller's function, line and file.
inline std::atomic<bool> KX_LOG_MORE{false};

/// Where a log call comes from. here() fills it in at the call site; function() may be named by hand.
struct KXLogSite {
    QString file;
    QString function;
    int line = 0;

    [[nodiscard]] static KXLogSite here(std::source_location where = std::source_location::current());
    /// The same place under another function name, such as "OpenUrl(_:)".
    [[nodiscard]] static KXLogSite named(const QString &function,
                                         std::source_location where = std::source_location::current());
};

/// Writes one entry made of the items, each rendered by KXLogFormatter, while KX_LOG_RELEASE is on. The
/// logger writes what it is given: callers keep tokens, passwords and request parameters out of the items.
void KXLog(const QVariantList &items, const KXLogStyle &style = {},
           const KXLogSite &site = KXLogSite::here());

/// The message text of an entry: the items joined by "👈" and a line break (a trailing "👈" for two or
/// more), after the style's mark and a blank.
[[nodiscard]] QString KXLogMessage(const QVariantList &items, const KXLogStyle &style);
/// The whole entry: the message, and with KX_LOG_MORE a second line naming function, line and file name.
[[nodiscard]] QString KXLogEntry(const QString &message, bool more, const KXLogSite &site);

/// Where entries go; the default writes to Qt's log under the category "<bundle identifier>.KXLog".
using KXLogSink = std::function<void(const QString &entry)>;
/// Replaces the sink (none restores the default) and returns the previous one; tests read entries so.
KXLogSink setKXLogSink(KXLogSink sink);

} // namespace velmora
