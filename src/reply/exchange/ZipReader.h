#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

/// Reads a zip archive that comes from outside, and so believes none of it: the listing is taken from the
/// central directory, names are kept as their bytes, and an entry is inflated only up to a limit the caller
/// sets, with its checksum verified at the end.
class ZipReader {
public:
    /// Archives with more entries than this are refused: no archive of ours comes near it.
    static constexpr qsizetype kMaxEntries = 10000;

    struct Entry {
        QByteArray name;
        quint64 compressedSize = 0;
        /// As the archive states it; reading never yields more.
        quint64 size = 0;
        /// A regular file: not a folder, not a link or other special file, not encrypted, stored or
        /// deflated.
        bool isRegularFile = false;
        bool isLink = false;
        qsizetype index = 0;
    };

    /// Absent, with `why`, for a file that is no readable zip archive (missing, truncated, too many
    /// entries).
    [[nodiscard]] static std::optional<ZipReader> open(const QString &path, QString *why = nullptr);
    ~ZipReader();
    ZipReader(ZipReader &&) noexcept;
    ZipReader &operator=(ZipReader &&) noexcept;

    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }
    /// How many entries carry exactly this name (an archive may repeat one).
    [[nodiscard]] qsizetype count(const QByteArray &name) const;
    /// The one entry of this name; absent when there is none or more than one.
    [[nodiscard]] std::optional<Entry> find(const QByteArray &name) const;

    /// Inflates the entry, handing the bytes to `sink` in chunks; the sink answers false to stop. False,
    /// with `why`, when the entry is no regular file, states a size above `limit`, is damaged (checksum,
    /// truncation), or the sink stopped.
    bool read(const Entry &entry, quint64 limit, const std::function<bool(const char *, qint64)> &sink,
              QString *why = nullptr);
    /// The whole entry in memory, at most `limit` bytes.
    [[nodiscard]] std::optional<QByteArray> readAll(const Entry &entry, quint64 limit,
                                                    QString *why = nullptr);

private:
    ZipReader() = default;
    bool go(qsizetype index);

    void *m_unz = nullptr;
    QList<Entry> m_entries;
    QList<std::pair<quint64, quint64>> m_positions; // per entry: where its local header is, its number
};

} // namespace velmora
