#pragma once

class QTextLayout;

namespace velmora {

/// Lays out a field's text (its formats already set): one line that never breaks, cut off where it is drawn,
/// or with `wrap` lines of `width` broken at word boundaries, inside a word only when it is longer than a
/// line. Answers the height of the lines. The text fields of every folder lay out through this.
double layOutFieldText(QTextLayout &layout, bool wrap, double width);

} // namespace velmora
