#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

class PlainButton;

namespace ReplyButtons {

/// A borderless picture button of the reply windows: the named artwork, and the name as what screen readers
/// say and as its tool tip, since it shows no text.
[[nodiscard]] PlainButton *imageButton(QWidget *parent, const QString &artwork, const QString &name,
                                       std::function<void()> action);

} // namespace ReplyButtons

} // namespace velmora
