#include "platform/pasteboard/ClipboardManagers.h"

#include <QSet>

namespace velmora {

bool isClipboardManagerName(const QString &name) {
    // Those that own CLIPBOARD_MANAGER (the desktops' settings daemons) are known without a name.
    static const QSet<QString> names = {
        QStringLiteral("parcellite"),
        QStringLiteral("clipit"),
        QStringLiteral("copyq"),
        QStringLiteral("diodon"),
        QStringLiteral("gpaste"),
        QStringLiteral("gpaste-daemon"),
        QStringLiteral("xfce4-clipman"),
        QStringLiteral("clipman"),
        QStringLiteral("klipper"),
        QStringLiteral("glipper"),
        QStringLiteral("qlipper"),
        QStringLiteral("greenclip"),
        QStringLiteral("clipmenud"),
        QStringLiteral("clipster"),
        QStringLiteral("clipcat"),
        QStringLiteral("clipcatd"),
        QStringLiteral("xclipboard"),
        QStringLiteral("clipboard-manager"),
        QStringLiteral("gnome-clipboard-daemon"),
        QStringLiteral("cliphist"),
        QStringLiteral("kdeconnectd"),
    };
    return names.contains(name.trimmed().toLower());
}

bool isDataTarget(const QByteArray &target) {
    static const QSet<QByteArray> protocol = {
        "TARGETS",          "TIMESTAMP",       "MULTIPLE", "SAVE_TARGETS",        "DELETE",
        "INSERT_SELECTION", "INSERT_PROPERTY", "LENGTH",   "_VELMORA_TIME_STAMP",
    };
    return !target.isEmpty() && !protocol.contains(target);
}

} // namespace velmora
