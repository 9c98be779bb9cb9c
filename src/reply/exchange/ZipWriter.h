#pragma once

#include "reply/exchange/ExchangeStep.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace velmora {

/// Writes a new zip archive (deflate, no password), one entry after the other, each a regular file readable
/// by its owner. The archive is whole only once close() succeeded; until then, or after any failure, the
/// file at the path is incomplete and the caller removes it.
class ZipWriter {
public:
    /// Creates the archive; a file already at the path is overwritten. See isOpen().
    explicit ZipWriter(const QString &path);
    ~ZipWriter();
    ZipWriter(const ZipWriter &) = delete;
    ZipWriter &operator=(const ZipWriter &) = delete;

    [[nodiscard]] bool isOpen() const { return m_zip != nullptr; }

    /// A regular file, readable and writable by its owner.
    static constexpr quint32 kFileMode = 0100600;

    /// An entry holding the bytes. `mode` is stored as a Unix file mode (tests write links with it).
    bool addBytes(const QByteArray &name, const QByteArray &bytes, const QDateTime &modified,
                  quint32 mode = kFileMode);
    /// An entry holding the file's contents, read in chunks (a large file costs no memory).
    bool addFile(const QByteArray &name, const QString &path, const QDateTime &modified,
                 const StepHook &step = {});
    /// Writes the central directory and closes; false when anything failed on the way.
    bool close();

private:
    bool begin(const QByteArray &name, const QDateTime &modified, bool large, quint32 mode);
    bool append(const char *data, qint64 size);
    bool end();

    void *m_zip = nullptr;
    bool m_failed = false;
};

} // namespace velmora
