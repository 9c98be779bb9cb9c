#pragma once

#include <QString>

namespace velmora {

/// The cloud folder: a folder that the user's own sync client keeps in step with their other machines.
/// Velmora's container is "Velmora" inside it, and Velmora touches nothing outside the container's
/// "Documents" folder.
class CloudContainer {
public:
    /// The folder named by `cloud/folder` in services.conf, read now; a leading "~/" is the home folder.
    [[nodiscard]] static CloudContainer fromServices();
    /// Makes this folder the cloud folder: writes `cloud/folder` into the user's services.conf, which starts
    /// as a copy of the system's file when the user has none, so that no other address is lost. An empty
    /// path signs out. False when the file cannot be written.
    static bool chooseFolder(const QString &folder);

    /// A container in this cloud folder (empty: none chosen).
    explicit CloudContainer(QString root = {});

    [[nodiscard]] const QString &root() const { return m_root; }
    /// Signed in: the cloud folder is chosen, absolute, and an existing folder.
    [[nodiscard]] bool isAvailable() const;
    /// "<cloud folder>/Velmora"; empty when not available.
    [[nodiscard]] QString containerPath() const;
    /// "<cloud folder>/Velmora/Documents", made (with the container) when missing; empty when not
    /// available or it cannot be made. Never makes the cloud folder itself: one that has gone (an unmounted
    /// drive) stays gone.
    [[nodiscard]] QString documentsPath() const;

private:
    QString m_root;
};

} // namespace velmora
