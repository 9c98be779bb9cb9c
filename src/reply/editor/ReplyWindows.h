#pragma once

#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace velmora {

/// The windows of the reply library beside the quick-reply window (the editors and the manager): ordinary
/// windows with the desktop's title bar and buttons, of one fixed size, movable by their background too.
namespace ReplyWindows {

/// A new window of that content size, the content laid out to fill it.
[[nodiscard]] std::unique_ptr<QWidget> make(QWidget *content, QSize size, const QString &title);
/// Centres the window on the screen under the pointer.
void centre(QWidget *window);
/// Shows the window, in front and active.
void present(QWidget *window);
/// Shows the content in a pop-up above the anchor (below it where the screen ends first), which closes when
/// the user clicks elsewhere and then goes with its content.
QWidget *showPopover(QWidget *content, QWidget *anchor);

} // namespace ReplyWindows

} // namespace velmora
