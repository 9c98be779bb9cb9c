#pragma once

#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

/// The desktop's emoji or character picker, where it has one: the input method's emoji panel when IBus is
/// the input method, else the first character map program installed.
class CharacterPalette {
public:
    /// A program and its arguments.
    struct Command {
        QString program;
        QStringList arguments;
        friend bool operator==(const Command &, const Command &) = default;
    };

    /// The command that opens the picker, from what is installed and the input method in force; none when
    /// the desktop has no picker. `findProgram` answers a program's path (the search path by default).
    [[nodiscard]] static std::optional<Command>
    command(const std::function<QString(const QString &)> &findProgram = {});

    /// Opens the picker. False when the desktop has none or it could not be started.
    static bool open();
};

} // namespace velmora
