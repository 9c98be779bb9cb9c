#include "account/service/API.h"

#include "platform/core/Services.h"

#include <QUrl>

namespace velmora {
namespace API {
QString baseAddress(const QString &key) {
    const auto address = Services::address(key);
    if (!address || address->host().isEmpty()) {
        return {};
    }
    QString text = address->adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::StripTrailingSlash)
                       .toString(QUrl::FullyEncoded);
    while (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text;
}

QString endpoint(const QString &path) {
    return baseAddress(QStringLiteral("account/server")) + QLatin1String(kPathPrefix) + path;
}

QString passwordsVerification() {
    return endpoint(QStringLiteral("passwordsVerification"));
}
QString registerToLogin() {
    return endpoint(QStringLiteral("registerToLogin"));
}
QString registration() {
    return endpoint(QStringLiteral("register"));
}
QString sendCode() {
    return endpoint(QStringLiteral("sendCode"));
}
QString exit() {
    return endpoint(QStringLiteral("exit"));
}
QString checkCode() {
    return endpoint(QStringLiteral("checkCode"));
}
QString forget() {
    return endpoint(QStringLiteral("forget"));
}
QString userRefresh() {
    return endpoint(QStringLiteral("user/refresh"));
}
QString getUser() {
    return endpoint(QStringLiteral("user/getUser"));
}
QString getUser(const QString &userId) {
    return getUser() + QStringLiteral("?id=") + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}
QString tempToken() {
    return endpoint(QStringLiteral("temp/token"));
}
QString refreshToken() {
    return endpoint(QStringLiteral("refresh/token"));
}
QString areaCodeList() {
    return endpoint(QStringLiteral("areaCode/list"));
}
} // namespace API

namespace UserCenter {
QString home() {
    return API::baseAddress(QStringLiteral("account/centre")) + QStringLiteral("/home");
}
QString homeAddress(const QString &token, const QString &userId) {
    return home() + QStringLiteral("?t=") + QString::fromLatin1(QUrl::toPercentEncoding(token)) +
           QStringLiteral("&u=") + QString::fromLatin1(QUrl::toPercentEncoding(userId));
}
} // namespace UserCenter

namespace AgreementPages {
QString privacy() {
    return API::baseAddress(QStringLiteral("pages/website")) + QStringLiteral("/Privacy.html");
}
QString terms() {
    return API::baseAddress(QStringLiteral("pages/website")) + QStringLiteral("/Terms.html");
}
} // namespace AgreementPages

} // namespace velmora
