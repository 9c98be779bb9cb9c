#pragma once

#include "foundation/localization/Localization.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmora {

/// How an exchange ended: what the user is told, and what a caller needs to update. A value.
struct ExchangeOutcome {
    /// How the message is shown: a success toast, an error toast, a plain note, or nothing (an automatic
    /// backup tells the user nothing).
    enum class Style { Success, Error, Note, Silent };

    /// True only when everything that was asked for was done.
    bool success = false;
    /// The text key of the message ("Export Complete", "Import Failed", ...); look it up with message().
    QString messageKey;
    Style style = Style::Error;
    /// Why it failed, in plain English for the log and for tests; never shown. Empty on success.
    QString detail;
    /// The file written: the archive or workbook.
    QString path;
    /// The time text written to the cloud copy's "backup_date", when it was written.
    std::optional<QString> backupDate;
    /// What a restore replaced: the reply database (the reply windows reload), the settings record (the
    /// program reads it again and takes its hot key).
    bool restoredDatabase = false;
    bool restoredConfig = false;

    [[nodiscard]] QString message() const { return KXLocalizedString(messageKey); }

    [[nodiscard]] static ExchangeOutcome done(const QString &key) {
        ExchangeOutcome outcome;
        outcome.success = true;
        outcome.messageKey = key;
        outcome.style = Style::Success;
        return outcome;
    }
    [[nodiscard]] static ExchangeOutcome failed(const QString &key, const QString &detail) {
        ExchangeOutcome outcome;
        outcome.messageKey = key;
        outcome.detail = detail;
        return outcome;
    }
    /// Nothing was done, and the user is told why in a note ("iCloud syncing").
    [[nodiscard]] static ExchangeOutcome note(const QString &key, const QString &detail) {
        ExchangeOutcome outcome = failed(key, detail);
        outcome.style = Style::Note;
        return outcome;
    }
};

using ExchangeCompletion = std::function<void(const ExchangeOutcome &)>;

/// Which parts of the user's data a backup archive carries.
struct BackupItems {
    /// "config.data": the settings record.
    bool configuration = true;
    /// "reply.sqlite": the reply database.
    bool database = true;

    [[nodiscard]] bool any() const { return configuration || database; }
};

} // namespace velmora
