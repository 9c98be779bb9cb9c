#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora::ext {

/// One application's desktop entry (the [Desktop Entry] group of a .desktop file), read as text.
class DesktopEntryFile {
public:
    /// Absent when the file cannot be read or has no [Desktop Entry] group.
    [[nodiscard]] static std::optional<DesktopEntryFile> read(const QString &path);
    [[nodiscard]] static std::optional<DesktopEntryFile> parse(const QString &text, const QString &path = {});

    [[nodiscard]] QString path() const { return m_path; }
    /// The value under the key as written (escapes resolved), without a locale; absent when missing.
    [[nodiscard]] std::optional<QString> value(const QString &key) const;
    /// The value for the user's language (lang_COUNTRY@MODIFIER, lang_COUNTRY, lang@MODIFIER, lang), else
    /// the plain one.
    [[nodiscard]] std::optional<QString> localizedValue(const QString &key) const;
    /// Hidden=true: the entry counts as deleted.
    [[nodiscard]] bool isHidden() const;

    /// The program and arguments of the Exec key with the field codes filled in: the files or addresses
    /// take the place of %f, %F, %u and %U (or are appended when there is none), %i, %c and %k become the
    /// icon, name and entry path. Absent when there is no Exec or its quoting is broken.
    [[nodiscard]] std::optional<QStringList> command(const QStringList &arguments = {}) const;

private:
    QString m_path;
    QHash<QString, QString> m_values;
};

/// The desktop-file id of an entry below an applications folder: "kde/foo.desktop" is "kde-foo.desktop".
[[nodiscard]] QString desktopFileId(const QString &applicationsFolder, const QString &entryPath);

} // namespace velmora::ext
