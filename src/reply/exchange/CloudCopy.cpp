#include "reply/exchange/CloudCopy.h"

#include "reply/exchange/ExchangeFiles.h"
#include "reply/exchange/ImportFolder.h"
#include "reply/exchange/LibraryRestore.h"
#include "reply/exchange/ReplyDatabaseFile.h"

#include <QDir>

namespace velmora {

namespace CloudCopy {

namespace {

const QString kSucceeded = QStringLiteral("iCloud sync succeeded");
const QString kFailed = QStringLiteral("iCloud sync failed");
const LibraryRestore::Messages kRestoreMessages{
    .complete = ExchangeOutcome::done(kSucceeded),
    .failed = ExchangeOutcome::failed(kFailed, {}),
    .repliesOnly = ExchangeOutcome::failed(QStringLiteral("Replies restored, settings unchanged"), {}),
    .settingsOnly = ExchangeOutcome::failed(QStringLiteral("Settings restored, replies unchanged"), {}),
};
// A date text is 19 characters; anything much longer is no date of ours.
constexpr qint64 kMaxDateBytes = 256;

/// Where a file of the copy is written before it is put in place.
QString pending(const QString &documents, const QString &name) {
    return documents + QStringLiteral("/.velmora-new-") + name;
}

} // namespace

std::optional<QString> backupDate(const QString &documents) {
    if (documents.isEmpty()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes =
        ExchangeFiles::readFile(documents + QLatin1Char('/') + kDateFile, kMaxDateBytes);
    if (!bytes || bytes->isEmpty()) {
        return std::nullopt;
    }
    return QString::fromUtf8(*bytes);
}

ExchangeOutcome upload(const UserLibrary &library, const QString &documents, const QString &date,
                       const StepHook &step) {
    if (!ExchangeFiles::isFolder(documents)) {
        return ExchangeOutcome::failed(kFailed, QStringLiteral("the cloud folder is missing"));
    }
    QStringList names;
    bool ok = true;
    auto fail = [&](const QString &detail) {
        for (const QString &name : {kConfigFile, kDatabaseFile, kDateFile}) {
            ExchangeFiles::removeEntry(pending(documents, name));
        }
        return ExchangeOutcome::failed(kFailed, detail);
    };
    for (const QString &name : {kConfigFile, kDatabaseFile, kDateFile}) {
        ok = ExchangeFiles::removeEntry(pending(documents, name)) && ok;
    }
    if (!ok) {
        return fail(QStringLiteral("an earlier upload's file cannot be removed"));
    }
    if (const std::optional<QByteArray> config = library.configBytes()) {
        if (!ExchangeFiles::writeFile(pending(documents, kConfigFile), *config)) {
            return fail(QStringLiteral("the settings cannot be written"));
        }
        names.append(kConfigFile);
        reachStep(step);
    }
    if (!ReplyDatabaseFile::copyOut(*library.store, pending(documents, kDatabaseFile), step)) {
        return fail(QStringLiteral("the database cannot be copied"));
    }
    names.append(kDatabaseFile);
    reachStep(step);
    if (!ExchangeFiles::writeFile(pending(documents, kDateFile), date.toUtf8())) {
        return fail(QStringLiteral("the date cannot be written"));
    }
    names.append(kDateFile);
    reachStep(step);
    // The date goes last: a copy with a new date is a whole new copy.
    for (const QString &name : names) {
        if (!ExchangeFiles::replace(pending(documents, name), documents + QLatin1Char('/') + name)) {
            return fail(QStringLiteral("a file cannot be put in place"));
        }
        reachStep(step);
    }
    ExchangeOutcome outcome = ExchangeOutcome::done(kSucceeded);
    outcome.backupDate = date;
    const QStringList entries =
        QDir(documents).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (!names.contains(entry) && !ExchangeFiles::removeEntry(documents + QLatin1Char('/') + entry)) {
            outcome.success = false;
            outcome.style = ExchangeOutcome::Style::Error;
            outcome.messageKey = kFailed;
            outcome.detail = QStringLiteral("another entry of the folder cannot be removed");
        }
    }
    reachStep(step);
    return outcome;
}

ExchangeOutcome restore(const UserLibrary &library, const QString &documents, const StepHook &step) {
    if (!backupDate(documents)) {
        return ExchangeOutcome::failed(QStringLiteral("No backup"), QStringLiteral("the copy has no date"));
    }
    const ImportFolder folder(library);
    if (!folder.isReady()) {
        return ExchangeOutcome::failed(kFailed, QStringLiteral("the import folder cannot be made"));
    }

    LibraryRestore::Incoming incoming;
    const QString config = documents + QLatin1Char('/') + kConfigFile;
    const QString database = documents + QLatin1Char('/') + kDatabaseFile;
    if (QFileInfo(config).exists() || QFileInfo(config).isSymLink()) {
        incoming.config.content = ExchangeFiles::readFile(config, LibraryRestore::kMaxConfigBytes);
        if (!incoming.config.content) {
            incoming.config.problem = QStringLiteral("cannot be read");
        }
    }
    if (QFileInfo(database).exists() || QFileInfo(database).isSymLink()) {
        const QString copy = folder.file(kDatabaseFile);
        if (ExchangeFiles::copyFile(database, copy, step)) {
            incoming.database.content = copy;
        } else {
            incoming.database.problem = QStringLiteral("cannot be copied");
        }
    }
    reachStep(step);
    return LibraryRestore::outcomeOf(LibraryRestore::apply(library, incoming, step), kRestoreMessages);
}

} // namespace CloudCopy

} // namespace velmora
