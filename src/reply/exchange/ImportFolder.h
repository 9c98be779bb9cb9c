#pragma once

#include "reply/exchange/UserLibrary.h"

#include <QString>

namespace velmora {

/// "Velmora_back_import" in the data folder, for as long as a restore runs: incoming files are unpacked or
/// copied here, on the database's file system, so that a checked copy can be renamed into place. Made anew
/// (whatever an interrupted restore left is removed first) and removed again when this goes.
class ImportFolder {
public:
    explicit ImportFolder(const UserLibrary &library);
    ~ImportFolder();
    ImportFolder(const ImportFolder &) = delete;
    ImportFolder &operator=(const ImportFolder &) = delete;

    /// False when the folder could not be made.
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] const QString &path() const { return m_path; }
    /// A file's path inside the folder.
    [[nodiscard]] QString file(const QString &name) const { return m_path + QLatin1Char('/') + name; }

private:
    QString m_path;
    bool m_ready = false;
};

} // namespace velmora
