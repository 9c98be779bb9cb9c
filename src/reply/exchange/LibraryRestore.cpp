#include "reply/exchange/LibraryRestore.h"

#include "reply/exchange/ReplyDatabaseFile.h"
#include "settings/ConfigModel.h"

namespace velmora {

namespace LibraryRestore {

std::optional<QString> configProblem(const QByteArray &bytes) {
    QString why;
    if (!ConfigModel::fromArchive(bytes, &why)) {
        return QStringLiteral("the settings are no settings record: ") + why;
    }
    return std::nullopt;
}

Result apply(const UserLibrary &library, const Incoming &incoming, const StepHook &step) {
    Result result;
    if (!incoming.config && !incoming.database) {
        result.detail = QStringLiteral("nothing to restore");
        return result;
    }
    if (incoming.config) {
        if (const std::optional<QString> problem = configProblem(*incoming.config)) {
            result.detail = *problem;
            return result;
        }
    }
    if (incoming.database) {
        if (const std::optional<QString> problem = ReplyDatabaseFile::problem(*incoming.database)) {
            result.detail = *problem;
            return result;
        }
        reachStep(step);
        if (!ReplyDatabaseFile::swapIn(*library.store, *incoming.database, step)) {
            result.detail = QStringLiteral("the database could not be put in place");
            return result;
        }
        result.database = true;
        reachStep(step);
    }
    if (incoming.config) {
        if (!library.storeConfig(*incoming.config)) {
            result.detail = QStringLiteral("the settings could not be written");
            return result;
        }
        result.config = true;
        reachStep(step);
    }
    result.ok = true;
    return result;
}

} // namespace LibraryRestore

} // namespace velmora
