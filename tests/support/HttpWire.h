#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>

#include <optional>
#include <utility>

namespace velmora::test {

/// One HTTP/1.1 request as it came over the wire.
struct HttpRequest {
    QByteArray method;
    /// The request target: the path with its query.
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

/// Takes the first whole request (head and a body of Content-Length bytes) off the front of the buffer; none
/// while it has not all come.
[[nodiscard]] std::optional<HttpRequest> takeHttpRequest(QByteArray &buffer);

/// A whole answer with Content-Length, and any further headers.
[[nodiscard]] QByteArray httpResponse(int status, const QByteArray &contentType, const QByteArray &body,
                                      const QList<std::pair<QByteArray, QByteArray>> &headers = {});

} // namespace velmora::test
