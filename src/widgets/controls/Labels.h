#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QFont>
#include <QSizeF>

#include <limits>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace velmora {

/// Sizing labels and fields to their text, and making them.
namespace Labels {
/// The size the widget's content needs within that width (a wrapping label breaks its lines there), height
/// unlimited. Not rounded.
[[nodiscard]] QSizeF fittingSize(const QWidget *widget, double maxWidth);
} // namespace Labels

/// The kit's name: gives the field the size its text needs within the width, keeps its origin, and returns
/// it.
QSizeF sizeWithMaxWidth(QWidget *field, double maxWidth);

/// The account side's names.
namespace TextField {
inline constexpr double kUnlimited = std::numeric_limits<double>::max();
/// Sets the size the text needs within the limits, each raised to the next whole point, keeping the origin;
/// returns the control.
QWidget *fitSize(QWidget *control, double maxWidth = kUnlimited, double maxHeight = kUnlimited);
/// `fitSize` with an unlimited height; returns the new size.
QSizeF fitWidth(QWidget *control, double maxWidth);
/// Wraps at words and shows at most `maxLines` lines.
QLabel *multiline(QLabel *label, int maxLines);
/// A label of plain text (never markup) in the font and colour; `wraps` breaks it into lines at its width.
/// The colour follows the label's scheme.
[[nodiscard]] QLabel *label(const QString &text, bool wraps, const QFont &font, const ThemeColor &color,
                            Qt::Alignment alignment, std::optional<bool> selectable = std::nullopt,
                            QWidget *parent = nullptr);
/// Gives the label's text this colour, resolved again whenever the label's scheme changes.
void setTextColor(QLabel *label, const ThemeColor &color);
/// An input field with the placeholder.
[[nodiscard]] QLineEdit *input(const QString &placeholder, QWidget *parent = nullptr);
/// The same, of another field class (a field of the program's own, say).
template <class Field> [[nodiscard]] Field *input(const QString &placeholder, QWidget *parent = nullptr) {
    auto *field = new Field(parent);
    field->setPlaceholderText(placeholder);
    return field;
}
} // namespace TextField

} // namespace velmora
