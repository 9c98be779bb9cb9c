#pragma once

#include <QString>

namespace velmora {

/// The application in front: its active top-level window and who it is.
struct FrontApplication {
    quint32 window = 0;
    /// The desktop-file id without ".desktop" (such as "org.gnome.TextEditor"); empty when no entry matches.
    QString desktopId;
    /// WM_CLASS, instance and class.
    QString wmInstance;
    QString wmClass;
    qint64 pid = 0;

    /// The desktop-file id, else the WM_CLASS class: what stands for a bundle identifier here.
    [[nodiscard]] QString identifier() const { return desktopId.isEmpty() ? wmClass : desktopId; }

    friend bool operator==(const FrontApplication &, const FrontApplication &) = default;
};

} // namespace velmora
