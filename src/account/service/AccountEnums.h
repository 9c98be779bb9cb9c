#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace velmora {

// The small enumerations of the account side whose raw values travel in requests or choose texts. Creating
// one from a raw value that is not listed gives none.

/// The login form's two modes.
enum class LoginType : qint64 { password = 0, sms = 1 };
/// "type" of a code request; only `sms` is ever sent.
enum class CaptchaType : qint64 { sms = 1, email = 2 };
/// "operationType" of a code request.
enum class SmsScene : qint64 { login = 0, registration = 1, forgetPassword = 2 };
/// The user record's sex.
enum class Sex : qint64 { man = 0, woman = 1 };
/// The placeholder modes of the password field; their raw values are texts.
enum class PasswordInputModel { login, newPassword, set, newConfirm };

/// The applications and editions of the product family, "001" to "016" by position; Velmora is the 15th.
enum class ProductCode {
    edition01 = 1,
    edition02,
    edition03,
    edition04,
    edition05,
    edition06,
    edition07,
    edition08,
    edition09,
    edition10,
    edition11,
    edition12,
    edition13,
    edition14,
    velmora,
    edition16,
};
/// The program's own product, whose code every request carries.
inline constexpr ProductCode kProductCode = ProductCode::velmora;

namespace AccountEnums {
[[nodiscard]] std::optional<LoginType> loginType(qint64 rawValue);
[[nodiscard]] std::optional<CaptchaType> captchaType(qint64 rawValue);
[[nodiscard]] std::optional<SmsScene> smsScene(qint64 rawValue);
[[nodiscard]] std::optional<Sex> sex(qint64 rawValue);
[[nodiscard]] std::optional<PasswordInputModel> passwordInputModel(const QString &rawValue);
[[nodiscard]] std::optional<ProductCode> productCode(const QString &rawValue);

template <typename E> [[nodiscard]] qint64 rawValue(E value) {
    return static_cast<qint64>(value);
}
/// "login", "new", "set", "newConfirm".
[[nodiscard]] QString rawValue(PasswordInputModel model);
/// Three digits: "015" for Velmora.
[[nodiscard]] QString rawValue(ProductCode code);

/// The translated placeholder: "Please enter password" (login, set), "New Password", "Confirm password".
[[nodiscard]] QString placeholder(PasswordInputModel model);
/// The translated "Male" or "Femal" (the key as the string tables have it).
[[nodiscard]] QString title(Sex sex);
} // namespace AccountEnums

} // namespace velmora
