#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace velmora {

class DefaultsStore;
class KXCacheTools;

/// The user's data that backups carry: the reply store, and the defaults that hold the settings record under
/// "config". The program has one (program()); a test makes one for each home it fills.
struct UserLibrary {
    KXCacheTools *store = nullptr;
    std::shared_ptr<DefaultsStore> defaults;

    /// The program's store and standard defaults.
    [[nodiscard]] static UserLibrary program();

    /// The folder of the store's file: exchanges stage their files there, on the database's file system.
    [[nodiscard]] QString dataFolder() const;
    /// The settings record's bytes as stored, untouched; absent when none is stored.
    [[nodiscard]] std::optional<QByteArray> configBytes() const;
    /// Stores the bytes under "config" and writes the defaults; on failure the old bytes are kept.
    bool storeConfig(const QByteArray &bytes) const;
};

} // namespace velmora
