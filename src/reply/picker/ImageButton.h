#pragma once

#include <QIcon>
#include <QString>

#include <functional>

class QWidget;

namespace velmora {

class PlainButton;

/// A borderless picture button of the reply windows: named for screen readers and in its tool tip, out of
/// the keyboard's way (the windows' keys belong to their lists), running `action` when clicked.
[[nodiscard]] PlainButton *imageButton(QWidget *parent, const QIcon &image, const QString &name,
                                       std::function<void()> action);

} // namespace velmora
