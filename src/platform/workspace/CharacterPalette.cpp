#include "platform/workspace/CharacterPalette.h"

#include <QProcess>
#include <QStandardPaths>

namespace velmora {

namespace {

bool ibusInForce() {
    const QString modifiers = qEnvironmentVariable("XMODIFIERS");
    return qEnvironmentVariable("QT_IM_MODULE") == QLatin1String("ibus") ||
           qEnvironmentVariable("GTK_IM_MODULE") == QLatin1String("ibus") ||
           modifiers.contains(QLatin1String("@im=ibus"));
}

} // namespace

std::optional<CharacterPalette::Command>
CharacterPalette::command(const std::function<QString(const QString &)> &findProgram) {
    const auto find = [&](const QString &name) {
        return findProgram ? findProgram(name) : QStandardPaths::findExecutable(name);
    };
    // The input method's panel types at the insertion point; the character maps copy to the clipboard.
    if (ibusInForce()) {
        if (const QString ibus = find(QStringLiteral("ibus")); !ibus.isEmpty()) {
            return Command{ibus, {QStringLiteral("emoji")}};
        }
    }
    for (const QString &name : {QStringLiteral("gnome-characters"), QStringLiteral("gucharmap"),
                                QStringLiteral("kcharselect"), QStringLiteral("emote")}) {
        if (const QString path = find(name); !path.isEmpty()) {
            return Command{path, {}};
        }
    }
    return std::nullopt;
}

bool CharacterPalette::open() {
    const std::optional<Command> found = command();
    return found && QProcess::startDetached(found->program, found->arguments);
}

} // namespace velmora
