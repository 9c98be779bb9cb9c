#pragma once

#include "account/service/HTTPResponseData.h"

#include <QString>

#include <optional>

namespace velmora {

/// What a successful login answer's "data" holds: the two tokens, the user id and whether the account still
/// needs a first password.
struct LoginRecord {
    QString tokenValue;
    QString refreshToken;
    QString loginId;
    bool needPassword = false;

    /// None unless "data" is an object holding "tokenValue", "refreshToken" and "loginId" (numbers count as
    /// their decimal text); "needPassword" is a Boolean, a number other than 0, or "1", "true", "yes".
    [[nodiscard]] static std::optional<LoginRecord> from(const HTTPResponseData &response);
};

} // namespace velmora
