// The account side's values: envelopes, codes and their messages, parameters, enumerations, user records and
// login records.
#include "account/service/AccountEnums.h"
#include "account/service/HTTP.h"
#include "account/service/LoginRecord.h"
#include "account/service/UserInfo.h"

#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QVariantMap json(const char *text) {
    return QJsonDocument::fromJson(text).object().toVariantMap();
}

TEST(ResponseData, ReadsTheEnvelopeStrictly) {
    struct Case {
        const char *body;
        HTTPCode code;
        QString msg;
        bool hasData;
    };
    const Case cases[] = {
        {R"({"code":0})", HTTPCode::success, {}, false},
        {R"({"code":"0","msg":"x"})", HTTPCode::unknown, QStringLiteral("x"), false},
        {R"({"code":12345})", HTTPCode::unknown, {}, false},
        {R"({"msg":5})", HTTPCode::unknown, {}, false},
        {R"({"code":true})", HTTPCode::unknown, {}, false},
        {R"({"code":10007,"msg":"no","data":{"a":1}})", HTTPCode::usernameOrPasswordIncorrect,
         QStringLiteral("no"), true},
        {R"({"code":0,"data":null})", HTTPCode::success, {}, true},
    };
    for (const Case &c : cases) {
        const auto object = HTTPResponseData::jsonObject(c.body);
        ASSERT_TRUE(object) << c.body;
        const HTTPResponseData response(*object);
        EXPECT_EQ(response.code, c.code) << c.body;
        EXPECT_EQ(response.msg, c.msg) << c.body;
        EXPECT_EQ(response.data.has_value(), c.hasData) << c.body;
    }
    const auto withNull = HTTPResponseData(json(R"({"code":0,"data":null})"));
    EXPECT_EQ(withNull.data->metaType().id(), QMetaType::Nullptr);
    EXPECT_FALSE(withNull.dataObject());

    for (const QByteArray &body : {QByteArray("<html>500</html>"), QByteArray(), QByteArray("[1,2]"),
                                   QByteArray("{\"code\":0"), QByteArray("{\"code\":\xff}")}) {
        EXPECT_FALSE(HTTPResponseData::jsonObject(body)) << body.constData();
    }
}

TEST(HTTPCode, MessagesAndTheirFallbacks) {
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::success, QStringLiteral("fallback")), QString());
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::unknown, QStringLiteral("  ")),
              QStringLiteral("Request Failed Contact Support"));
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::unknown, QStringLiteral(" a b ")),
              QStringLiteral(" a b "));
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::unknown),
              QStringLiteral("Request Failed Contact Support"));
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::timedOut, QStringLiteral("x")),
              QStringLiteral("Request Timed Out"));
    EXPECT_EQ(HTTPCodes::localizedMessage(HTTPCode::passwordAttemptsExceed),
              QStringLiteral("Too Many Incorrect Password Attempts"));

    EXPECT_EQ(HTTPCodes::fromRawValue(-1202), HTTPCode::serverCertificateUntrusted);
    EXPECT_EQ(HTTPCodes::fromRawValue(1), std::nullopt);
    EXPECT_EQ(HTTPCodes::fromCode(std::nullopt), HTTPCode::unknown);
    EXPECT_TRUE(HTTPCodes::isNetworkError(HTTPCode::cancelled));
    EXPECT_FALSE(HTTPCodes::isNetworkError(HTTPCode::unknown));
    EXPECT_TRUE(HTTPCodes::isServerError(HTTPCode::unknown));
    EXPECT_FALSE(HTTPCodes::isServerError(HTTPCode::success));

    const HTTPResponseData refused(HTTPCode::usernameOrPasswordIncorrect, {});
    EXPECT_EQ(HTTP::failureMessage(refused, QStringLiteral("Login failed!")),
              QStringLiteral("Incorrect Username or Password"));
    EXPECT_EQ(HTTP::failureMessage(HTTPResponseData(HTTPCode::unknown, {}), QStringLiteral("Login failed!")),
              QStringLiteral("Login failed!"));
    EXPECT_EQ(HTTP::failureMessage(std::nullopt, QStringLiteral("Login failed!")),
              QStringLiteral("Login failed!"));
}

TEST(Parameter, KeepsWhatJsonCanHold) {
    const HTTPParameter parameter(QVariantMap{
        {QStringLiteral("a"), 1},
        {QStringLiteral("b"), true},
        {QStringLiteral("c"), QVariantList{1, QStringLiteral("x"), QDateTime::currentDateTime()}},
        {QStringLiteral("d"), QVariantMap{{QStringLiteral("e"), QVariant::fromValue(nullptr)}}},
        {QStringLiteral("date"), QDateTime::currentDateTime()},
        {QStringLiteral("image"), QImage(2, 2, QImage::Format_ARGB32)},
        {QStringLiteral("nan"), std::nan("")},
    });
    const auto &values = parameter.values();
    EXPECT_EQ(values.keys(), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(std::holds_alternative<qint64>(values["a"].storage()));
    EXPECT_TRUE(std::holds_alternative<bool>(values["b"].storage()));
    EXPECT_EQ(values["c"].toVariant().toList(), (QVariantList{qint64(1), QStringLiteral("x")}));
    EXPECT_EQ(QJsonDocument::fromJson(parameter.jsonBody()).object().toVariantMap(),
              json(R"({"a":1,"b":true,"c":[1,"x"],"d":{"e":null}})"));
}

TEST(Parameter, FormPairsAreSortedBracketedAndEscaped) {
    const HTTPParameter parameter(QVariantMap{
        {QStringLiteral("z"), QStringLiteral("a b&c=d")},
        {QStringLiteral("flag"), false},
        {QStringLiteral("userDevice"), QVariantMap{{QStringLiteral("os"), QStringLiteral("MacOS 12.0.0")},
                                                   {QStringLiteral("city"), QString()}}},
        {QStringLiteral("list"), QVariantList{1, 2}},
    });
    EXPECT_EQ(parameter.formEncoded(), QByteArray("flag=0&list%5B%5D=1&list%5B%5D=2&userDevice%5Bcity%5D=&"
                                                  "userDevice%5Bos%5D=MacOS%2012.0.0&z=a%20b%26c%3Dd"));
}

TEST(AccountEnums, RawValues) {
    EXPECT_EQ(AccountEnums::captchaType(0), std::nullopt);
    EXPECT_EQ(AccountEnums::captchaType(3), std::nullopt);
    EXPECT_EQ(AccountEnums::rawValue(CaptchaType::sms), 1);
    EXPECT_EQ(AccountEnums::smsScene(3), std::nullopt);
    EXPECT_EQ(AccountEnums::sex(2), std::nullopt);
    EXPECT_EQ(AccountEnums::productCode(QStringLiteral("015")), ProductCode::velmora);
    EXPECT_EQ(AccountEnums::productCode(QStringLiteral("017")), std::nullopt);
    EXPECT_EQ(AccountEnums::productCode(QStringLiteral("15")), std::nullopt);
    EXPECT_EQ(AccountEnums::rawValue(kProductCode), QStringLiteral("015"));
    EXPECT_EQ(AccountEnums::rawValue(ProductCode::edition01), QStringLiteral("001"));
    EXPECT_EQ(AccountEnums::passwordInputModel(QStringLiteral("new")), PasswordInputModel::newPassword);
    EXPECT_EQ(AccountEnums::placeholder(PasswordInputModel::newConfirm), QStringLiteral("Confirm password"));
}

TEST(UserInfo, EveryFieldFallsBackToItsDefault) {
    const UserInfo empty{QVariantMap{}};
    EXPECT_EQ(empty.id, 0);
    EXPECT_EQ(empty.nickname, QString());
    EXPECT_EQ(empty.sex, Sex::man);

    struct SexCase {
        QVariant value;
        Sex sex;
    };
    for (const SexCase &c :
         {SexCase{1, Sex::woman}, SexCase{0, Sex::man}, SexCase{2, Sex::man}, SexCase{-1, Sex::man},
          SexCase{QStringLiteral("1"), Sex::woman}, SexCase{QStringLiteral("f"), Sex::man}}) {
        EXPECT_EQ(UserInfo(QVariantMap{{QStringLiteral("sex"), c.value}}).sex, c.sex)
            << c.value.toString().toStdString();
    }
    struct IdCase {
        QVariant value;
        qint64 id;
    };
    for (const IdCase &c : {IdCase{12, 12}, IdCase{QStringLiteral("12"), 12}, IdCase{12.9, 12},
                            IdCase{QStringLiteral("12a"), 0}, IdCase{QVariant::fromValue(nullptr), 0}}) {
        EXPECT_EQ(UserInfo(QVariantMap{{QStringLiteral("id"), c.value}}).id, c.id);
    }
    const UserInfo numbered(json(R"({"nickname":42,"name":null,"avatar":"data:image/png;base64,AAAA"})"));
    EXPECT_EQ(numbered.nickname, QStringLiteral("42"));
    EXPECT_EQ(numbered.name, QString());
    EXPECT_EQ(numbered.avatar, QStringLiteral("data:image/png;base64,AAAA"));

    const QVariantMap dictionary = UserInfo(QVariantMap{{QStringLiteral("sex"), 1}}).toDictionary();
    EXPECT_EQ(dictionary.size(), 13);
    EXPECT_EQ(dictionary.value(QStringLiteral("sex")), 1);
    EXPECT_EQ(dictionary.value(QStringLiteral("id")), 0);
    EXPECT_EQ(dictionary.value(QStringLiteral("nickname")), QString());
}

TEST(LoginRecord, NeedsAllThreeKeys) {
    const auto record = LoginRecord::from(HTTPResponseData(json(
        R"({"code":0,"data":{"tokenValue":"t","refreshToken":"r","loginId":42,"needPassword":"true"}})")));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->loginId, QStringLiteral("42"));
    EXPECT_TRUE(record->needPassword);
    EXPECT_FALSE(
        LoginRecord::from(HTTPResponseData(json(R"({"code":0,"data":{"tokenValue":"t","loginId":1}})"))));
    EXPECT_FALSE(LoginRecord::from(HTTPResponseData(json(R"({"code":0,"data":"t"})"))));
    const auto plain = LoginRecord::from(
        HTTPResponseData(json(R"({"code":0,"data":{"tokenValue":"t","refreshToken":"r","loginId":"7"}})")));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->needPassword);
}

} // namespace
} // namespace velmora
