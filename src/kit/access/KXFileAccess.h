#pragma once

#include "kit/access/FileAccessGrants.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class DefaultsStore;

/// Reaching files and folders that the user granted: the user is asked once, in the file dialog, and the
/// grant is kept in the standard defaults ("bd_" and the item's file URL) for later runs. A grant is the
/// item's canonical path with its device and inode; once another file stands there, the grant no longer
/// holds. A grant of a folder covers what is inside it.
///
/// Texts come from the table "KXFileAccess". Main thread: the dialog is modal.
class KXFileAccess {
public:
    using Handler = std::function<void(bool success)>;

    static KXFileAccess &share();

    /// Grants kept in `defaults`.
    explicit KXFileAccess(std::shared_ptr<DefaultsStore> defaults);

    void loadAccessWithFileUrl(const QUrl &url);
    void loadAccessWithFilePath(const QString &path);
    /// Opens every kept grant that still holds; others are left as they are.
    void loadAllAccessPath();
    /// Whether a kept grant covers the item and holds; one whose file was replaced is forgotten.
    bool checkAccessWithFileUrl(const std::optional<QUrl> &url);
    bool checkAccessWithFilePath(const QString &path);
    /// Access to the item, asking the user when no kept grant covers it; with `persist` a new grant is kept.
    /// The handler gets the answer once the dialog has closed; it is not called for a path or URL that is
    /// refused (empty, or not a file URL).
    void accessFileUrl(const std::optional<QUrl> &url, bool persist, const Handler &handler);
    void accessFileUrl(const std::optional<QUrl> &url, const Handler &handler) {
        accessFileUrl(url, true, handler);
    }
    /// A grant that lasts for this run only.
    void accessFileUrlOnce(const std::optional<QUrl> &url, const Handler &handler) {
        accessFileUrl(url, false, handler);
    }
    void accessFilePath(const QString &path, const Handler &handler);
    void accessFilePathOnce(const QString &path, const Handler &handler);
    /// Forgets the item's own grant (a folder's grant around it stays). Access opened in this run stays.
    void cancelAccessFileUrl(const std::optional<QUrl> &url);
    void cancelAccessFilePath(const QString &path);

    [[nodiscard]] FileAccessGrants &fileAccess() { return m_fileAccess; }

    /// The text of the key in this class's table.
    [[nodiscard]] static QString text(const QString &key);
    /// A URL with a path, as the operations take it.
    [[nodiscard]] static bool isAcceptedUrl(const std::optional<QUrl> &url);

private:
    void access(const std::optional<QUrl> &url, bool persist, const Handler &handler, const char *operation);

    FileAccessGrants m_fileAccess;
};

} // namespace velmora
