#include "reply/exchange/LibraryRestore.h"

#include "reply/exchange/ReplyDatabaseFile.h"
#include "settings/ConfigModel.h"

#include <QStringList>

namespace velmora {

namespace LibraryRestore {

namespace {

/// True when the part came in and passes its check; otherwise what is wrong with it goes to `problems`.
template <typename Content, typename Check>
bool isWhole(const Part<Content> &part, const QString &name, Check check, QStringList &problems) {
    if (!part.cameIn()) {
        return false;
    }
    const std::optional<QString> problem = part.content ? check(*part.content) : part.problem;
    if (!problem) {
        return true;
    }
    problems.append(name + QStringLiteral(": ") + *problem);
    return false;
}

} // namespace

std::optional<QString> configProblem(const QByteArray &bytes) {
    QString why;
    if (!ConfigModel::fromArchive(bytes, &why)) {
        return QStringLiteral("the settings are no settings record: ") + why;
    }
    return std::nullopt;
}

Result apply(const UserLibrary &library, const Incoming &incoming, const StepHook &step) {
    Result result;
    if (!incoming.config.cameIn() && !incoming.database.cameIn()) {
        result.detail = QStringLiteral("nothing to restore");
        return result;
    }
    QStringList problems;
    const bool config = isWhole(incoming.config, QStringLiteral("config.data"), &configProblem, problems);
    const bool database =
        isWhole(incoming.database, QStringLiteral("reply.sqlite"), &ReplyDatabaseFile::problem, problems);
    if (database) {
        reachStep(step);
        if (ReplyDatabaseFile::swapIn(*library.store, *incoming.database.content, step)) {
            result.database = true;
            reachStep(step);
        } else {
            problems.append(QStringLiteral("reply.sqlite: the database could not be put in place"));
        }
    }
    if (config) {
        if (library.storeConfig(*incoming.config.content)) {
            result.config = true;
            reachStep(step);
        } else {
            problems.append(QStringLiteral("config.data: the settings could not be written"));
        }
    }
    result.ok = problems.isEmpty();
    result.detail = problems.join(QStringLiteral("; "));
    return result;
}

ExchangeOutcome outcomeOf(const Result &result, const Messages &messages) {
    ExchangeOutcome outcome = result.ok         ? messages.complete
                              : result.database ? messages.repliesOnly
                              : result.config   ? messages.settingsOnly
                                                : messages.failed;
    outcome.detail = result.detail;
    outcome.restoredDatabase = result.database;
    outcome.restoredConfig = result.config;
    return outcome;
}

} // namespace LibraryRestore

} // namespace velmora
