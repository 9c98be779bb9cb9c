#pragma once

#include "platform/archive/AttributedText.h"

#include <QString>

#include <optional>

namespace velmora {

/// Pictures of a reply as files, for receivers that take pictures by path. They live in our own cache folder
/// only: each under the last component of its own file name, inside a folder named after its bytes, so a
/// name from the database can neither reach another folder nor replace a different picture of that name.
/// The files stay, like any cache; pasting a picture again reuses its file.
class PictureFiles {
public:
    /// Files below `folder`; by default "pictures" in the program's cache folder.
    explicit PictureFiles(QString folder = {});

    [[nodiscard]] QString folder() const;

    /// The full path of the picture's file, written atomically unless it is already there; absent when the
    /// picture has no bytes or no usable name, or the file cannot be written.
    [[nodiscard]] std::optional<QString> write(const TextPicture &picture) const;

    /// The name a picture's file gets: the last component of `name` (after "/" or "\"), without control
    /// characters, cut to what a file name can hold. Empty when nothing usable is left ("", ".", "..").
    [[nodiscard]] static QString safeFileName(const QString &name);

private:
    QString m_folder;
};

} // namespace velmora
