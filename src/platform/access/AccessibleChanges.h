#pragma once

#include <QString>

class QObject;

namespace velmora {

/// Tells the screen readers on the desktop's accessibility bus that the description of `object` (one with an
/// accessible interface) is now `text`, and sends the text with the change. Qt's bridge sends the object in
/// its place, and a screen reader that reads out the text of the change then says nothing. Nothing is sent
/// while accessibility is off.
void sendDescriptionChange(QObject *object, const QString &text);

} // namespace velmora
