#include "account/service/LoginRecord.h"

#include "foundation/json/DictionaryGetters.h"

namespace velmora {

std::optional<LoginRecord> LoginRecord::from(const HTTPResponseData &response) {
    const auto data = response.dataObject();
    if (!data) {
        return std::nullopt;
    }
    const auto token = ext::string(*data, QStringLiteral("tokenValue"));
    const auto refresh = ext::string(*data, QStringLiteral("refreshToken"));
    const auto loginId = ext::string(*data, QStringLiteral("loginId"));
    if (!token || !refresh || !loginId) {
        return std::nullopt;
    }
    return LoginRecord{*token, *refresh, *loginId,
                       ext::boolValue(*data, QStringLiteral("needPassword"), false)};
}

} // namespace velmora
