#pragma once

#include "platform/updater/UpdateFeed.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora {

/// One look at the update feed: fetches it, reads it and compares its version with the running one. The
/// answer comes later on the calling thread, unless the context object is gone by then. It downloads
/// nothing else and runs nothing.
namespace UpdateCheck {

enum class Outcome {
    /// The feed names a later version (`feed` holds it).
    Newer,
    /// The feed's version is not later than the running one.
    UpToDate,
    /// No usable feed address is set ("update/feed" in services.conf).
    NoAddress,
    /// The server could not be reached, timed out or refused the request.
    Unreachable,
    /// An answer came, but it is not a feed.
    Malformed,
};

struct Result {
    Outcome outcome = Outcome::NoAddress;
    std::optional<UpdateFeed> feed;
    /// What went wrong, for the log; empty on success.
    QString detail;
};

/// The feed address from services.conf; absent when unset or not allowed (https, or http on loopback).
[[nodiscard]] std::optional<QUrl> feedAddress();

/// Fetches the feed at `address` (none: answers NoAddress, also later) and compares it with
/// `runningVersion`. Gives up after `timeoutMs`.
void run(const std::optional<QUrl> &address, const QString &runningVersion, QObject *context,
         const std::function<void(const Result &)> &completion, int timeoutMs = 15000);

} // namespace UpdateCheck

} // namespace velmora
