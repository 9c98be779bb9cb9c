#pragma once

#include "account/service/HTTPCode.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace velmora {

/// The envelope of every account answer: "code", "msg" and "data".
struct HTTPResponseData {
    /// `unknown` when the member is missing, is not a whole number, or is no code of ours.
    HTTPCode code = HTTPCode::unknown;
    /// Empty when missing or not a text.
    QString msg;
    /// The payload as decoded (maps, lists, texts, numbers, Booleans; a JSON null is std::nullptr_t); absent
    /// when the member is missing.
    std::optional<QVariant> data;

    HTTPResponseData() = default;
    HTTPResponseData(HTTPCode code, QString msg, std::optional<QVariant> data = std::nullopt)
        : code(code), msg(std::move(msg)), data(std::move(data)) {}
    /// From a decoded JSON object.
    explicit HTTPResponseData(const QVariantMap &dict);

    /// The object at the top of an answer's body; none when the body is not UTF-8 JSON holding an object.
    [[nodiscard]] static std::optional<QVariantMap> jsonObject(const QByteArray &body);

    /// "data" when it is an object.
    [[nodiscard]] std::optional<QVariantMap> dataObject() const;
};

} // namespace velmora
