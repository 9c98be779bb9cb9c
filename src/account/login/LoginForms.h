#pragma once

#include "account/service/AccountEnums.h"
#include "account/service/HTTPResponseData.h"

#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;

namespace velmora {

class PhoneInputView;
class PlainButton;
class SMSCodeView;

/// What the forms of the login window share: their buttons and labels, and the message of a failed code
/// request.
namespace LoginForms {
/// A new password must have at least this many characters before it is sent.
inline constexpr qsizetype kMinimumPasswordLength = 8;

/// The accent-coloured button of a form, white title in 15-point type, corners of that radius.
[[nodiscard]] PlainButton *submitButton(const QString &title, double cornerRadius);
/// A form's heading, 18-point type.
[[nodiscard]] QLabel *titleLabel(const QString &text);
/// The small grey line under a password row.
[[nodiscard]] QLabel *tipLabel(const QString &text);
/// A check box with the title in 12-point type and the secondary label colour.
void styleCheckBox(QCheckBox *box, const QString &title);
/// Places an input row of a form: the form's width, 40 high, at the left edge, `space` below `above`.
void placeRow(QWidget *row, const QWidget *above, double space);
/// Places the top of the registration and forgotten-password forms: the back button in the corner, the
/// title centred beside it, the phone row 20 below.
void placeHeader(QWidget *backButton, QWidget *title, QWidget *phoneRow);
/// What a refused code request shows: the code's message, the server's own text for a code we do not list;
/// nothing when there was no answer at all.
[[nodiscard]] QString codeRequestFailure(const std::optional<HTTPResponseData> &response);
/// Asks for an SMS code of the scene for the row's phone, with the spinner over the form's window. On
/// success: the toast, the countdown of the SMS row, then `sent` with the answer; on failure the error toast.
/// When the phone is no phone number the hint shows, nothing is sent, and the answer is false.
bool requestCode(QWidget *form, const PhoneInputView *phone, SMSCodeView *sms, SmsScene scene,
                 std::function<void(const HTTPResponseData &)> sent = {});
} // namespace LoginForms

} // namespace velmora
