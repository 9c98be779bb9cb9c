#include "account/service/UserInfo.h"

#include "foundation/json/DictionaryGetters.h"

namespace velmora {

UserInfo::UserInfo(const QVariantMap &dict)
    : id(ext::intValue(dict, QStringLiteral("id"))),
      nickname(ext::stringValue(dict, QStringLiteral("nickname"))),
      name(ext::stringValue(dict, QStringLiteral("name"))),
      avatar(ext::stringValue(dict, QStringLiteral("avatar"))),
      phone(ext::stringValue(dict, QStringLiteral("phone"))),
      email(ext::stringValue(dict, QStringLiteral("email"))),
      sex(AccountEnums::sex(ext::intValue(dict, QStringLiteral("sex"))).value_or(Sex::man)),
      point(ext::intValue(dict, QStringLiteral("point"))),
      experience(ext::intValue(dict, QStringLiteral("experience"))),
      type(ext::intValue(dict, QStringLiteral("type"))),
      status(ext::intValue(dict, QStringLiteral("status"))),
      birthday(ext::stringValue(dict, QStringLiteral("birthday"))),
      createTime(ext::stringValue(dict, QStringLiteral("createTime"))) {}

QVariantMap UserInfo::toDictionary() const {
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("nickname"), nickname},
        {QStringLiteral("name"), name},
        {QStringLiteral("avatar"), avatar},
        {QStringLiteral("phone"), phone},
        {QStringLiteral("email"), email},
        {QStringLiteral("sex"), AccountEnums::rawValue(sex)},
        {QStringLiteral("point"), point},
        {QStringLiteral("experience"), experience},
        {QStringLiteral("type"), type},
        {QStringLiteral("status"), status},
        {QStringLiteral("birthday"), birthday},
        {QStringLiteral("createTime"), createTime},
    };
}

} // namespace velmora
