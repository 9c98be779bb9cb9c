#pragma once

#include <QString>

#include <functional>

namespace velmora {

/// What the program tells the user outside any window, when something they rely on cannot work (a hot key
/// that another program holds, a library that cannot be opened): one line on stderr, "Velmora: " first.
namespace Notice {

void say(const QString &text);

/// Where the lines go instead of stderr, for a test; an empty sink puts stderr back.
void setSink(std::function<void(const QString &line)> sink);

} // namespace Notice

} // namespace velmora
