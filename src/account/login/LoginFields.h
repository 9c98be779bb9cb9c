#pragma once

#include "widgets/fields/KXTextField.h"

#include <QString>

#include <functional>

class QWidget;

namespace velmora {

/// The input fields of the login window's rows: single-line, borderless, without a focus frame, on the row's
/// own background.
namespace LoginFields {
/// A new empty field in the parent; the secure one shows its text as dots.
[[nodiscard]] KXTextField *makeField(QWidget *parent);
[[nodiscard]] KXSecureTextField *makeSecureField(QWidget *parent);
/// The numerals of the text (the digits of any script), in order, at most `limit` of them.
[[nodiscard]] QString numerals(const QString &text, qsizetype limit);
/// A field that keeps the numerals the user types or pastes, at most `limit` of them, and then calls the
/// handler with its text. Text set by the program is taken as it is and calls nothing.
[[nodiscard]] KXTextField *makeNumberField(QWidget *parent, qsizetype limit,
                                           std::function<void(const QString &)> handler);
} // namespace LoginFields

} // namespace velmora
