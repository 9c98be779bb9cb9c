#include "platform/updater/UpdateCheck.h"

#include "platform/core/Services.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

namespace velmora::UpdateCheck {

std::optional<QUrl> feedAddress() {
    return Services::address(QStringLiteral("update/feed"));
}

void run(const std::optional<QUrl> &address, const QString &runningVersion, QObject *context,
         const std::function<void(const Result &)> &completion, int timeoutMs) {
    const QPointer<QObject> guard(context);
    auto finish = [guard, completion](const Result &result) {
        if (!guard.isNull() && completion) {
            completion(result);
        }
    };
    if (!address || !Services::isAllowedAddress(*address)) {
        // Said later, as every other answer is: a caller never hears back within its own call.
        QTimer::singleShot(0, context, [finish] { finish({Outcome::NoAddress, std::nullopt, {}}); });
        return;
    }
    auto *manager = new QNetworkAccessManager(context);
    QNetworkRequest request(*address);
    // A redirect may not leave the origin, so an allowed address cannot hand the check to another server.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply *reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > UpdateFeed::kMaximumSize) {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, runningVersion, finish] {
        Result result;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            result.outcome = Outcome::Unreachable;
            result.detail = reply->error() != QNetworkReply::NoError
                                ? reply->errorString()
                                : QStringLiteral("the server answered %1").arg(status);
        } else {
            QString why;
            result.feed = UpdateFeed::parse(reply->readAll(), &why);
            if (!result.feed) {
                result.outcome = Outcome::Malformed;
                result.detail = why;
            } else {
                result.outcome = UpdateFeed::isNewer(result.feed->version, runningVersion)
                                     ? Outcome::Newer
                                     : Outcome::UpToDate;
            }
        }
        reply->deleteLater();
        manager->deleteLater();
        finish(result);
    });
}

} // namespace velmora::UpdateCheck
