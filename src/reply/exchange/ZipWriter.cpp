#include "reply/exchange/ZipWriter.h"

#include <QFile>
#include <QFileInfo>

#include <minizip/zip.h>

namespace velmora {

namespace {

constexpr qint64 kChunk = 256 * 1024;
// "Made by" Unix, so that readers take the external attributes as a file mode; version 2.0 of the format.
constexpr uLong kMadeByUnix = (3u << 8) | 20u;
// Entries at or above 4 GiB need the zip64 extension.
constexpr qint64 kZip64From = 0xFFFFFFFFLL;

zipFile zip(void *handle) {
    return static_cast<zipFile>(handle);
}

} // namespace

ZipWriter::ZipWriter(const QString &path) {
    m_zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
}

ZipWriter::~ZipWriter() {
    if (m_zip != nullptr) {
        zipClose(zip(m_zip), nullptr);
    }
}

bool ZipWriter::begin(const QByteArray &name, const QDateTime &modified, bool large, quint32 mode) {
    if (m_zip == nullptr || m_failed) {
        return false;
    }
    zip_fileinfo info{};
    const QDateTime local = modified.toLocalTime();
    info.tmz_date.tm_sec = uInt(local.time().second());
    info.tmz_date.tm_min = uInt(local.time().minute());
    info.tmz_date.tm_hour = uInt(local.time().hour());
    info.tmz_date.tm_mday = uInt(local.date().day());
    info.tmz_date.tm_mon = uInt(local.date().month() - 1);
    info.tmz_date.tm_year = uInt(qBound(1980, local.date().year(), 2107));
    info.external_fa = uLong(mode) << 16;
    const int opened =
        zipOpenNewFileInZip4_64(zip(m_zip), name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL,
                                Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix, 0, large ? 1 : 0);
    m_failed = opened != ZIP_OK;
    return !m_failed;
}

bool ZipWriter::append(const char *data, qint64 size) {
    while (!m_failed && size > 0) {
        const unsigned part = unsigned(qMin(size, kChunk));
        m_failed = zipWriteInFileInZip(zip(m_zip), data, part) != ZIP_OK;
        data += part;
        size -= part;
    }
    return !m_failed;
}

bool ZipWriter::end() {
    if (zipCloseFileInZip(zip(m_zip)) != ZIP_OK) {
        m_failed = true;
    }
    return !m_failed;
}

bool ZipWriter::addBytes(const QByteArray &name, const QByteArray &bytes, const QDateTime &modified,
                         quint32 mode) {
    if (!begin(name, modified, bytes.size() >= kZip64From, mode)) {
        return false;
    }
    append(bytes.constData(), bytes.size());
    return end();
}

bool ZipWriter::addFile(const QByteArray &name, const QString &path, const QDateTime &modified,
                        const StepHook &step) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || !begin(name, modified, in.size() >= kZip64From, kFileMode)) {
        m_failed = true;
        return false;
    }
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0) {
            m_failed = true;
        }
        if (got <= 0 || !append(buffer.constData(), got)) {
            break;
        }
        reachStep(step);
    }
    return end();
}

bool ZipWriter::close() {
    if (m_zip == nullptr) {
        return false;
    }
    const bool closed = zipClose(zip(m_zip), nullptr) == ZIP_OK;
    m_zip = nullptr;
    return closed && !m_failed;
}

} // namespace velmora
