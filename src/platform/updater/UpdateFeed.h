#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace velmora {

/// What the update feed says of the newest release (the format is described in docs/update-feed.md): a JSON
/// object with "version", "download" and, optionally, "notes".
struct UpdateFeed {
    /// Dotted whole numbers, "1.10.2".
    QString version;
    /// The page where the release can be fetched: always an http or https address with a host.
    QUrl download;
    /// What is new, plain text; empty when the feed has none.
    QString notes;

    /// The largest feed read; anything longer is not a feed.
    static constexpr qsizetype kMaximumSize = 256 * 1024;

    /// Reads a feed; absent, with `why` saying what is wrong, for anything that is not one.
    [[nodiscard]] static std::optional<UpdateFeed> parse(const QByteArray &bytes, QString *why = nullptr);

    /// The numbers of a version ("1.10" is 1, 10); absent unless it is one to four whole numbers parted by
    /// dots and nothing else.
    [[nodiscard]] static std::optional<QList<quint32>> versionNumbers(const QString &version);
    /// Whether `candidate` is a later version than `running`, number by number, missing numbers counting as
    /// 0: 1.10 is newer than 1.9, and 1.0 is the same as 1.0.0. False when either does not read.
    [[nodiscard]] static bool isNewer(const QString &candidate, const QString &running);
    /// An address the download page may have: http or https, with a host.
    [[nodiscard]] static bool isWebAddress(const QUrl &url);

    friend bool operator==(const UpdateFeed &, const UpdateFeed &) = default;
};

} // namespace velmora
