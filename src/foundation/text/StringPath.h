#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace velmora::ext {

// Path texts: components are separated by slashes, repeated slashes count as one and a trailing slash is
// ignored. These work on the text alone, except resolvingSymlinksInPath.

/// The text after the last dot of the last component; "" without one (a leading dot names a hidden file).
[[nodiscard]] QString pathExtension(const QString &path);
[[nodiscard]] QString lastPathComponent(const QString &path);
[[nodiscard]] QString deletingPathExtension(const QString &path);
[[nodiscard]] QString deletingLastPathComponent(const QString &path);
/// An absolute path's first component is "/".
[[nodiscard]] QStringList pathComponents(const QString &path);
/// A leading tilde expanded, every symbolic link of the existing part resolved, then standardized.
[[nodiscard]] QString resolvingSymlinksInPath(const QString &path);
/// A leading tilde expanded, "." components dropped and, in an absolute path, ".." reduced.
[[nodiscard]] QString standardizingPath(const QString &path);
/// A file URL for the path; a relative path is taken from the current folder.
[[nodiscard]] QUrl fileUrl(const QString &path);
/// The URL that the text spells, strictly parsed; absent when it is not one.
[[nodiscard]] std::optional<QUrl> url(const QString &text);
/// The path, exactly one slash and the component.
[[nodiscard]] QString appendingPathComponent(const QString &path, const QString &component);
/// The path, a dot and the extension; absent for an extension with a slash or a path without a last name.
[[nodiscard]] std::optional<QString> appendingPathExtension(const QString &path, const QString &extension);

/// The text as one word for a POSIX shell: in single quotes, each single quote written as '\''.
[[nodiscard]] QString shellFilePath(const QString &text);

/// Splits a shell-style word list into paths, in process: blanks separate words, single and double quotes
/// and backslashes quote (and are removed), a leading tilde is the home folder, and a word with an unquoted
/// *, ? or [...] is replaced by the paths it matches. Nothing in the text is ever run: "$(...)", ";" and
/// the like stay plain characters. An unclosed quote, an unknown ~user or a pattern that matches nothing
/// makes the whole result empty; empty words are dropped.
[[nodiscard]] QStringList parseFilePaths(const QString &text);

} // namespace velmora::ext
