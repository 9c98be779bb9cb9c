#include "account/service/HTTPResponseData.h"

#include "foundation/json/DictionaryJson.h"
#include "foundation/text/Utf8.h"

#include <cmath>

namespace velmora {
namespace {

// A whole number, not a Boolean and not a text: "0" in quotes is no code.
std::optional<qint64> wholeNumber(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.0e15) {
            return qint64(number);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

HTTPResponseData::HTTPResponseData(const QVariantMap &dict) {
    const auto code = dict.constFind(QStringLiteral("code"));
    this->code = HTTPCodes::fromCode(code == dict.cend() ? std::nullopt : wholeNumber(code.value()));
    const auto msg = dict.constFind(QStringLiteral("msg"));
    if (msg != dict.cend() && msg.value().metaType().id() == QMetaType::QString) {
        this->msg = msg.value().toString();
    }
    const auto data = dict.constFind(QStringLiteral("data"));
    if (data != dict.cend()) {
        this->data = data.value();
    }
}

std::optional<QVariantMap> HTTPResponseData::jsonObject(const QByteArray &body) {
    const auto text = decodeUtf8Strictly(body);
    if (!text) {
        return std::nullopt;
    }
    return ext::toJsonDict(*text);
}

std::optional<QVariantMap> HTTPResponseData::dataObject() const {
    if (data && data->metaType().id() == QMetaType::QVariantMap) {
        return data->toMap();
    }
    return std::nullopt;
}

} // namespace velmora
