#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QObject;
class QWidget;

namespace velmora {

/// The input fields of the login window's rows: single-line, borderless, without a focus frame, on the row's
/// own background.
namespace LoginFields {
/// A new empty field in the parent.
[[nodiscard]] QLineEdit *makeField(QWidget *parent);
/// Calls the handler with the field's text after every change the user makes (typing, pasting, deleting),
/// never for text set by the program. Ends with `context`.
/// The numerals of the text (the digits of any script), in order, at most `limit` of them.
[[nodiscard]] QString numerals(const QString &text, qsizetype limit);
void onUserEdit(QLineEdit *field, const QObject *context, std::function<void(const QString &)> handler);
} // namespace LoginFields

} // namespace velmora
