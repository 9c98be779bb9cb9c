#include "account/service/AccountEnums.h"

#include "foundation/localization/Localization.h"

namespace velmora::AccountEnums {
namespace {

template <typename E> std::optional<E> inRange(qint64 rawValue, E first, E last) {
    if (rawValue < static_cast<qint64>(first) || rawValue > static_cast<qint64>(last)) {
        return std::nullopt;
    }
    return static_cast<E>(rawValue);
}

} // namespace

std::optional<LoginType> loginType(qint64 value) {
    return inRange(value, LoginType::password, LoginType::sms);
}
std::optional<CaptchaType> captchaType(qint64 value) {
    return inRange(value, CaptchaType::sms, CaptchaType::email);
}
std::optional<SmsScene> smsScene(qint64 value) {
    return inRange(value, SmsScene::login, SmsScene::forgetPassword);
}
std::optional<Sex> sex(qint64 value) {
    return inRange(value, Sex::man, Sex::woman);
}

std::optional<PasswordInputModel> passwordInputModel(const QString &value) {
    for (const auto model : {PasswordInputModel::login, PasswordInputModel::newPassword,
                             PasswordInputModel::set, PasswordInputModel::newConfirm}) {
        if (rawValue(model) == value) {
            return model;
        }
    }
    return std::nullopt;
}

std::optional<ProductCode> productCode(const QString &value) {
    // Exactly three digits: "15" and "0015" name no product.
    if (value.size() != 3 || !value.front().isDigit() || !value[1].isDigit() || !value.back().isDigit()) {
        return std::nullopt;
    }
    return inRange(qint64(value.toInt()), ProductCode::edition01, ProductCode::edition16);
}

QString rawValue(PasswordInputModel model) {
    switch (model) {
    case PasswordInputModel::login:
        return QStringLiteral("login");
    case PasswordInputModel::newPassword:
        return QStringLiteral("new");
    case PasswordInputModel::set:
        return QStringLiteral("set");
    case PasswordInputModel::newConfirm:
        return QStringLiteral("newConfirm");
    }
    return {};
}

QString rawValue(ProductCode code) {
    return QStringLiteral("%1").arg(static_cast<int>(code), 3, 10, QLatin1Char('0'));
}

QString placeholder(PasswordInputModel model) {
    switch (model) {
    case PasswordInputModel::login:
    case PasswordInputModel::set:
        return KXLocalizedString(QStringLiteral("Please enter password"));
    case PasswordInputModel::newPassword:
        return KXLocalizedString(QStringLiteral("New Password"));
    case PasswordInputModel::newConfirm:
        return KXLocalizedString(QStringLiteral("Confirm password"));
    }
    return {};
}

QString title(Sex sex) {
    return KXLocalizedString(sex == Sex::woman ? QStringLiteral("Femal") : QStringLiteral("Male"));
}

} // namespace velmora::AccountEnums
