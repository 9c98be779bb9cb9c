#pragma once

#include <QString>

class QWidget;

namespace velmora {

/// Tells the user briefly that something was refused: the text over `anchor`'s window for about a second.
/// The text is plain, never markup.
void showErrorToast(const QString &text, QWidget *anchor);

/// The text of the toast on screen now; empty when there is none.
[[nodiscard]] QString shownErrorToast();

} // namespace velmora
