#include "reply/exchange/BackupArchive.h"

#include "foundation/date/DateExtensions.h"
#include "reply/exchange/ExchangeFiles.h"
#include "reply/exchange/ImportFolder.h"
#include "reply/exchange/LibraryRestore.h"
#include "reply/exchange/ReplyDatabaseFile.h"
#include "reply/exchange/ZipReader.h"
#include "reply/exchange/ZipWriter.h"

#include <QDir>

namespace velmora {

namespace BackupArchive {

namespace {

const QString kPrefix = QStringLiteral("Velmora_backup_");
const QString kExportFailed = QStringLiteral("Export Failed");
const QString kImportFailed = QStringLiteral("Import Failed");
const LibraryRestore::Messages kRestoreMessages{
    .complete = ExchangeOutcome::done(QStringLiteral("Import Complete")),
    .failed = ExchangeOutcome::failed(kImportFailed, {}),
    .repliesOnly = ExchangeOutcome::failed(QStringLiteral("Replies imported, settings unchanged"), {}),
    .settingsOnly = ExchangeOutcome::failed(QStringLiteral("Settings imported, replies unchanged"), {}),
};
// Room left on the disk after unpacking, for the journal and everything else that writes there.
constexpr qint64 kSpareBytes = 16 * 1024 * 1024;

/// The name of the archive while it is being written: hidden, so that nothing takes it for a backup.
QString partialName(const QString &name) {
    return QLatin1Char('.') + name + QStringLiteral(".partial");
}

/// Leftovers of interrupted exports: staging folders in the data folder, partial archives in the target.
void removeLeftovers(const QString &dataFolder, const QString &folder) {
    for (const QString &entry :
         QDir(dataFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.startsWith(kPrefix)) {
            ExchangeFiles::removeEntry(dataFolder + QLatin1Char('/') + entry);
        }
    }
    for (const QString &entry : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.startsWith(QLatin1Char('.') + kPrefix) && entry.endsWith(QStringLiteral(".partial"))) {
            ExchangeFiles::removeEntry(folder + QLatin1Char('/') + entry);
        }
    }
}

/// The first bytes of an incoming database, enough to tell whether it is one at all before the rest is
/// unpacked.
class DatabaseSink {
public:
    explicit DatabaseSink(NewFile &file) : m_file(file) {}

    bool operator()(const char *data, qint64 size) {
        if (m_head.size() < qsizetype(sizeof ReplyDatabaseFile::kMagic)) {
            m_head.append(data, qMin<qint64>(size, qint64(sizeof ReplyDatabaseFile::kMagic) - m_head.size()));
            if (!QByteArray(ReplyDatabaseFile::kMagic, sizeof ReplyDatabaseFile::kMagic).startsWith(m_head)) {
                return false;
            }
        }
        return m_file.write(data, size);
    }

private:
    NewFile &m_file;
    QByteArray m_head;
};

/// The one entry of this name; absent, with `problem` set when the archive names it more than once.
std::optional<ZipReader::Entry> entryNamed(const ZipReader &zip, const QByteArray &name, QString &problem) {
    if (zip.count(name) > 1) {
        problem = QStringLiteral("the archive names the entry twice");
        return std::nullopt;
    }
    return zip.find(name);
}

/// The archive's settings, read into memory.
LibraryRestore::Part<QByteArray> configPart(ZipReader &zip) {
    LibraryRestore::Part<QByteArray> part;
    if (const std::optional<ZipReader::Entry> entry = entryNamed(zip, kConfigEntry, part.problem)) {
        part.content = zip.readAll(*entry, LibraryRestore::kMaxConfigBytes, &part.problem);
    }
    return part;
}

/// The archive's database, unpacked into the import folder when there is room for it.
LibraryRestore::Part<QString> databasePart(ZipReader &zip, const ImportFolder &folder, const StepHook &step) {
    LibraryRestore::Part<QString> part;
    const std::optional<ZipReader::Entry> entry = entryNamed(zip, kDatabaseEntry, part.problem);
    if (!entry) {
        return part;
    }
    const qint64 room = ExchangeFiles::freeSpace(folder.path()) - kSpareBytes;
    if (room <= 0 || entry->size > quint64(room)) {
        part.problem = QStringLiteral("no room on the disk");
        return part;
    }
    const QString path = folder.file(QString::fromLatin1(kDatabaseEntry));
    NewFile out(path);
    DatabaseSink sink(out);
    const bool unpacked = out.isOpen() && zip.read(
                                              *entry, quint64(room),
                                              [&](const char *data, qint64 size) {
                                                  const bool taken = sink(data, size);
                                                  reachStep(step);
                                                  return taken;
                                              },
                                              &part.problem);
    if (!unpacked || !out.commit()) {
        if (unpacked || part.problem.isEmpty()) {
            part.problem = QStringLiteral("cannot be written");
        }
        return part;
    }
    part.content = path;
    return part;
}

} // namespace

QString archiveName(BackupItems items, const QDateTime &now) {
    QString label;
    if (items.configuration && items.database) {
        label = KXLocalizedString(QStringLiteral("All backup")) + QLatin1Char('_');
    } else if (items.configuration) {
        label = KXLocalizedString(QStringLiteral("Configuration backup")) + QLatin1Char('_');
    } else if (items.database) {
        label = KXLocalizedString(QStringLiteral("Quick reply backup")) + QLatin1Char('_');
    }
    // A translated label must not carry a path separator into the file name.
    label.replace(QLatin1Char('/'), QLatin1Char('_'));
    return kPrefix + label + kit::stringValueWithFormat(now, QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
}

ExchangeOutcome exportFilesToUrl(const UserLibrary &library, const QString &folder, const QString &name,
                                 BackupItems items, const StepHook &step) {
    if (!items.any()) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("no item is ticked"));
    }
    if (!ExchangeFiles::isFolder(folder)) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the folder is missing"));
    }
    const QString dataFolder = library.dataFolder();
    removeLeftovers(dataFolder, folder);
    const QString staging = dataFolder + QLatin1Char('/') + name;
    if (!ExchangeFiles::makeFolder(staging)) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the staging folder cannot be made"));
    }
    struct Cleanup {
        QString path;
        ~Cleanup() { ExchangeFiles::removeEntry(path); }
    } cleanup{staging};

    QList<QByteArray> entries;
    if (items.configuration) {
        if (const std::optional<QByteArray> config = library.configBytes()) {
            if (!ExchangeFiles::writeFile(staging + QLatin1Char('/') + QString::fromLatin1(kConfigEntry),
                                          *config)) {
                return ExchangeOutcome::failed(kExportFailed,
                                               QStringLiteral("the settings cannot be written"));
            }
            entries.append(kConfigEntry);
        }
    }
    if (items.database) {
        if (!ReplyDatabaseFile::copyOut(
                *library.store, staging + QLatin1Char('/') + QString::fromLatin1(kDatabaseEntry), step)) {
            return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the database cannot be copied"));
        }
        entries.append(kDatabaseEntry);
    }
    if (entries.isEmpty()) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("there is nothing to export"));
    }
    reachStep(step);

    const QString partial = folder + QLatin1Char('/') + partialName(name);
    const QString archive = folder + QLatin1Char('/') + name;
    ExchangeFiles::removeEntry(partial);
    bool written = false;
    {
        ZipWriter zip(partial);
        written = zip.isOpen();
        const QDateTime now = QDateTime::currentDateTime();
        for (const QByteArray &entry : entries) {
            written = written &&
                      zip.addFile(entry, staging + QLatin1Char('/') + QString::fromLatin1(entry), now, step);
        }
        written = zip.close() && written;
    }
    reachStep(step);
    if (!written || !ExchangeFiles::syncFile(partial) || !ExchangeFiles::replace(partial, archive)) {
        ExchangeFiles::removeEntry(partial);
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the archive cannot be written"));
    }
    ExchangeOutcome outcome = ExchangeOutcome::done(QStringLiteral("Export Complete"));
    outcome.path = archive;
    return outcome;
}

ExchangeOutcome importFromUrl(const UserLibrary &library, const QString &file, BackupItems items,
                              const StepHook &step) {
    if (!items.any()) {
        return ExchangeOutcome::failed(kImportFailed, QStringLiteral("no item is ticked"));
    }
    QString why;
    std::optional<ZipReader> zip = ZipReader::open(file, &why);
    if (!zip) {
        return ExchangeOutcome::failed(kImportFailed, why);
    }
    if (!(items.configuration && zip->count(kConfigEntry) > 0) &&
        !(items.database && zip->count(kDatabaseEntry) > 0)) {
        return ExchangeOutcome::failed(kImportFailed, QStringLiteral("the archive holds nothing to restore"));
    }
    const ImportFolder folder(library);
    if (!folder.isReady()) {
        return ExchangeOutcome::failed(kImportFailed, QStringLiteral("the import folder cannot be made"));
    }
    LibraryRestore::Incoming incoming;
    if (items.configuration) {
        incoming.config = configPart(*zip);
    }
    if (items.database) {
        incoming.database = databasePart(*zip, folder, step);
    }
    reachStep(step);
    return LibraryRestore::outcomeOf(LibraryRestore::apply(library, incoming, step), kRestoreMessages);
}

} // namespace BackupArchive

} // namespace velmora
