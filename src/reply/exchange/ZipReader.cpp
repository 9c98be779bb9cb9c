#include "reply/exchange/ZipReader.h"

#include <QFile>

#include <minizip/unzip.h>

#include <sys/stat.h>

namespace velmora {

namespace {

constexpr qint64 kChunk = 256 * 1024;
constexpr uLong kMadeByUnix = 3;
constexpr uLong kEncrypted = 1;

unzFile unz(void *handle) {
    return static_cast<unzFile>(handle);
}

void say(QString *why, const QString &text) {
    if (why != nullptr) {
        *why = text;
    }
}

} // namespace

std::optional<ZipReader> ZipReader::open(const QString &path, QString *why) {
    ZipReader reader;
    reader.m_unz = unzOpen64(QFile::encodeName(path).constData());
    if (reader.m_unz == nullptr) {
        say(why, QStringLiteral("not a zip archive"));
        return std::nullopt;
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(unz(reader.m_unz), &global) != UNZ_OK ||
        global.number_entry > quint64(kMaxEntries)) {
        say(why, QStringLiteral("the archive's directory is damaged or too large"));
        return std::nullopt;
    }
    int status = unzGoToFirstFile(unz(reader.m_unz));
    QByteArray name(0xFFFF + 1, Qt::Uninitialized);
    while (status == UNZ_OK) {
        if (reader.m_entries.size() >= kMaxEntries) {
            say(why, QStringLiteral("the archive has too many entries"));
            return std::nullopt;
        }
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(unz(reader.m_unz), &info, name.data(), uLong(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            say(why, QStringLiteral("the archive's directory is damaged"));
            return std::nullopt;
        }
        Entry entry;
        entry.name = QByteArray(name.constData(), qsizetype(qMin<uLong>(info.size_filename, 0xFFFF)));
        entry.compressedSize = info.compressed_size;
        entry.size = info.uncompressed_size;
        entry.index = reader.m_entries.size();
        const bool unixMode = (info.version >> 8) == kMadeByUnix && (info.external_fa >> 16) != 0;
        const uLong mode = info.external_fa >> 16;
        entry.isLink = unixMode && S_ISLNK(mode);
        // Some writers (Python's zipfile among them) store the permission bits alone, without a file type.
        const bool special = unixMode && (mode & S_IFMT) != 0 && !S_ISREG(mode);
        const bool folder = entry.name.endsWith('/') || (info.external_fa & 0x10) != 0;
        const bool method = info.compression_method == 0 || info.compression_method == Z_DEFLATED;
        entry.isRegularFile = !special && !folder && method && (info.flag & kEncrypted) == 0;
        unz64_file_pos position{};
        unzGetFilePos64(unz(reader.m_unz), &position);
        reader.m_positions.append({position.pos_in_zip_directory, position.num_of_file});
        reader.m_entries.append(std::move(entry));
        status = unzGoToNextFile(unz(reader.m_unz));
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        say(why, QStringLiteral("the archive's directory is damaged"));
        return std::nullopt;
    }
    return reader;
}

ZipReader::~ZipReader() {
    if (m_unz != nullptr) {
        unzClose(unz(m_unz));
    }
}

ZipReader::ZipReader(ZipReader &&other) noexcept
    : m_unz(std::exchange(other.m_unz, nullptr)), m_entries(std::move(other.m_entries)),
      m_positions(std::move(other.m_positions)) {}

ZipReader &ZipReader::operator=(ZipReader &&other) noexcept {
    if (this != &other) {
        if (m_unz != nullptr) {
            unzClose(unz(m_unz));
        }
        m_unz = std::exchange(other.m_unz, nullptr);
        m_entries = std::move(other.m_entries);
        m_positions = std::move(other.m_positions);
    }
    return *this;
}

qsizetype ZipReader::count(const QByteArray &name) const {
    return std::count_if(m_entries.begin(), m_entries.end(),
                         [&](const Entry &entry) { return entry.name == name; });
}

std::optional<ZipReader::Entry> ZipReader::find(const QByteArray &name) const {
    std::optional<Entry> found;
    for (const Entry &entry : m_entries) {
        if (entry.name == name) {
            if (found) {
                return std::nullopt;
            }
            found = entry;
        }
    }
    return found;
}

bool ZipReader::go(qsizetype index) {
    if (index < 0 || index >= m_positions.size()) {
        return false;
    }
    unz64_file_pos position{m_positions[index].first, m_positions[index].second};
    return unzGoToFilePos64(unz(m_unz), &position) == UNZ_OK;
}

bool ZipReader::read(const Entry &entry, quint64 limit, const std::function<bool(const char *, qint64)> &sink,
                     QString *why) {
    if (!entry.isRegularFile) {
        say(why, entry.isLink ? QStringLiteral("the entry is a link")
                              : QStringLiteral("the entry is no regular file"));
        return false;
    }
    if (entry.size > limit) {
        say(why, QStringLiteral("the entry is too large"));
        return false;
    }
    if (!go(entry.index) || unzOpenCurrentFile(unz(m_unz)) != UNZ_OK) {
        say(why, QStringLiteral("the entry cannot be read"));
        return false;
    }
    QByteArray buffer(kChunk, Qt::Uninitialized);
    quint64 total = 0;
    bool ok = true;
    for (;;) {
        // The reader stops at the stated size, so an entry that inflates further fails its checksum.
        const int got = unzReadCurrentFile(unz(m_unz), buffer.data(), unsigned(buffer.size()));
        if (got < 0) {
            say(why, QStringLiteral("the entry is damaged"));
            ok = false;
            break;
        }
        if (got == 0) {
            break;
        }
        total += quint64(got);
        if (total > limit) {
            say(why, QStringLiteral("the entry is too large"));
            ok = false;
            break;
        }
        if (!sink(buffer.constData(), got)) {
            say(why, QStringLiteral("the entry was refused"));
            ok = false;
            break;
        }
    }
    const int closed = unzCloseCurrentFile(unz(m_unz));
    if (ok && (closed != UNZ_OK || total != entry.size)) {
        say(why, QStringLiteral("the entry is damaged"));
        ok = false;
    }
    return ok;
}

std::optional<QByteArray> ZipReader::readAll(const Entry &entry, quint64 limit, QString *why) {
    QByteArray bytes;
    if (entry.size <= limit) {
        bytes.reserve(qsizetype(qMin<quint64>(entry.size, 16 * 1024 * 1024)));
    }
    if (!read(
            entry, limit,
            [&](const char *data, qint64 size) {
                bytes.append(data, size);
                return true;
            },
            why)) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace velmora
