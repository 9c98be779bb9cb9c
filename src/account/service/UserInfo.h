#pragma once

#include "account/service/AccountEnums.h"

#include <QString>
#include <QVariantMap>

namespace velmora {

/// The signed-in user's profile as the server's get-user answer gives it. Built in one step from that object,
/// never changed afterwards, never stored; every value that is missing or of the wrong kind takes its
/// default.
struct UserInfo {
    qint64 id = 0;
    QString nickname;
    QString name;
    /// A web address, or picture data as a "data:image/...;base64," address.
    QString avatar;
    QString phone;
    QString email;
    Sex sex = Sex::man;
    qint64 point = 0;
    qint64 experience = 0;
    qint64 type = 0;
    qint64 status = 0;
    QString birthday;
    QString createTime;

    /// The only way to make a record; further keys of the server's object are not kept.
    explicit UserInfo(const QVariantMap &dict);

    /// The thirteen fields under their own names: integers, texts, and `sex` as its raw integer.
    [[nodiscard]] QVariantMap toDictionary() const;

    bool operator==(const UserInfo &) const = default;
};

} // namespace velmora
