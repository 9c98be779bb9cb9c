#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

namespace velmora {

/// The size of the text set in the font alone and wrapped at the width (at word boundaries, else anywhere),
/// height unbounded: the widest line and the sum of the line heights, not rounded to whole pixels.
/// Line feeds and carriage returns start new lines; a width beyond ten million is taken as that. Needs a
/// QGuiApplication for the fonts.
[[nodiscard]] QSizeF measureText(const QString &text, const QFont &font, qreal maxWidth);

} // namespace velmora
