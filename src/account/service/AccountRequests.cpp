#include "account/service/AccountRequests.h"

#include "account/service/API.h"

namespace velmora::AccountRequests {
namespace {

QVariantMap phoneMembers(const QString &phone, const QString &areaCode) {
    return {{QStringLiteral("phone"), phone}, {QStringLiteral("areaCode"), areaCode}};
}

QVariantMap withMembers(QVariantMap members, const QVariantMap &more) {
    members.insert(more);
    return members;
}

} // namespace

HTTP::RequestId passwordsVerification(const QString &phone, const QString &areaCode, const QString &password,
                                      const QObject *context, HTTP::Callback callback) {
    return HTTP::post(API::passwordsVerification(),
                      withMembers(phoneMembers(phone, areaCode), {{QStringLiteral("password"), password}}),
                      context, std::move(callback));
}

HTTP::RequestId registerToLogin(const QString &phone, const QString &areaCode, const QString &code,
                                const QObject *context, HTTP::Callback callback) {
    return HTTP::post(API::registerToLogin(),
                      withMembers(phoneMembers(phone, areaCode), {{QStringLiteral("code"), code}}), context,
                      std::move(callback));
}

HTTP::RequestId registration(const QString &phone, const QString &areaCode, const QString &code,
                             const QObject *context, HTTP::Callback callback) {
    return HTTP::post(API::registration(),
                      withMembers(phoneMembers(phone, areaCode), {{QStringLiteral("code"), code}}), context,
                      std::move(callback));
}

HTTP::RequestId sendCode(const QString &phone, const QString &areaCode, SmsScene scene,
                         const QObject *context, HTTP::Callback callback) {
    QVariantMap members = withMembers(phoneMembers(phone, areaCode),
                                      {{QStringLiteral("type"), AccountEnums::rawValue(CaptchaType::sms)},
                                       {QStringLiteral("operationType"), AccountEnums::rawValue(scene)}});
    if (scene == SmsScene::login) {
        members.insert(QStringLiteral("needRegister"), false);
    }
    return HTTP::post(API::sendCode(), members, context, std::move(callback));
}

HTTP::RequestId forget(const QString &phone, const QString &areaCode, const QString &password,
                       const QString &secondaryPassword, const QString &code, const QString &encoderCode,
                       const QObject *context, HTTP::Callback callback) {
    return HTTP::post(
        API::forget(),
        withMembers(phoneMembers(phone, areaCode), {{QStringLiteral("password"), password},
                                                    {QStringLiteral("secondaryPassword"), secondaryPassword},
                                                    {QStringLiteral("code"), code},
                                                    {QStringLiteral("encoderCode"), encoderCode}}),
        context, std::move(callback));
}

HTTP::RequestId setFirstPassword(const QString &phone, const QString &areaCode, const QString &password,
                                 const QString &secondaryPassword, const QObject *context,
                                 HTTP::Callback callback) {
    return HTTP::post(
        API::forget(),
        withMembers(phoneMembers(phone, areaCode), {{QStringLiteral("password"), password},
                                                    {QStringLiteral("secondaryPassword"), secondaryPassword},
                                                    {QStringLiteral("newUser"), true}}),
        context, std::move(callback));
}

HTTP::RequestId userRefresh(const QObject *context, HTTP::Callback callback) {
    return HTTP::post(API::userRefresh(), {}, context, std::move(callback));
}

HTTP::RequestId getUser(const QString &userId, const QObject *context, HTTP::Callback callback) {
    return HTTP::post(API::getUser(userId), {}, context, std::move(callback));
}

HTTP::RequestId areaCodeList(const QObject *context, HTTP::Callback callback) {
    return HTTP::get(API::areaCodeList(), std::nullopt, context, std::move(callback));
}

} // namespace velmora::AccountRequests
