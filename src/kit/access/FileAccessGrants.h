#pragma once

#include "kit/access/FileBookmark.h"

#include <QSet>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class DefaultsStore;

/// The user's grants of files and folders, kept in a defaults store: one entry per granted item, under "bd_"
/// and the item's file URL (so "bd_file:///home/…"), holding its FileBookmark. A grant of a folder covers
/// everything inside it. Asking for a grant shows the file dialog. Main thread.
class FileAccessGrants {
public:
    /// Runs with the item that can now be reached.
    using Block = std::function<void(const QUrl &url)>;

    explicit FileAccessGrants(std::shared_ptr<DefaultsStore> defaults);

    /// The dialog's title, its line of explanation, and its confirming button.
    void setPanelTexts(const QString &title, const QString &message, const QString &prompt);

    /// Access to the item: from a kept grant that covers it and still holds, else from the user, who chooses
    /// the item or a folder that holds it in the dialog (which opens in the nearest existing folder). A grant
    /// whose file has been replaced is not used: the user is asked again. With `persist`, a grant that the
    /// user gave is kept. False when the user declines or chooses something that does not cover the item;
    /// otherwise the block runs first.
    bool requestAccess(const QUrl &url, bool persist, const Block &block);
    /// The kept bookmark that covers the normalised item: its own, else the nearest enclosing folder's.
    [[nodiscard]] std::optional<QByteArray> bookmarkData(const QUrl &url) const;
    /// Forgets the item's own grant; grants of folders around it stay.
    void forget(const QUrl &url);
    /// Keeps a grant of the item as it is now; false when nothing is there.
    bool keep(const QString &normalisedPath);

    /// Marks the item as reached in this process. There is no sandbox to open here: this only records it.
    void startAccess(const QString &path) { m_accessed.insert(path); }
    [[nodiscard]] bool isAccessing(const QString &path) const { return m_accessed.contains(path); }

    [[nodiscard]] std::shared_ptr<DefaultsStore> defaults() const { return m_defaults; }

    /// The key of an item's grant.
    [[nodiscard]] static QString keyFor(const QString &normalisedPath);
    /// The path made absolute and clean, with its symbolic links resolved as far as it exists.
    [[nodiscard]] static QString normalisedPath(const QString &path);
    /// The item itself when it exists, else its nearest existing folder.
    [[nodiscard]] static QString nearestExisting(const QString &normalisedPath);

private:
    std::shared_ptr<DefaultsStore> m_defaults;
    QString m_title;
    QString m_message;
    QString m_prompt;
    QSet<QString> m_accessed;
};

} // namespace velmora
