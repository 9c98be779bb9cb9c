#include "account/service/Device.h"
#include "account/service/HTTP.h"
#include "account/service/HTTPResponseData.h"
#include "foundation/json/DictionaryGetters.h"
#include "foundation/log/KXLog.h"
#include "platform/core/Services.h"

#include <QPointer>

#include <utility>

namespace velmora {

namespace {

QString describe(const Device::NetworkIp &record) {
    QStringList parts{QStringLiteral("ip: ") + record.ip};
    const std::pair<const char *, const std::optional<QString> *> fields[] = {{"city", &record.city},
                                                                              {"region", &record.region},
                                                                              {"country", &record.country},
                                                                              {"timezone", &record.timezone},
                                                                              {"loc", &record.loc}};
    for (const auto &[name, value] : fields) {
        parts << QString::fromLatin1(name) + QStringLiteral(": ") + value->value_or(QStringLiteral("nil"));
    }
    return parts.join(QStringLiteral(", "));
}

// The record that a lookup's transfer brought, with one log line saying what became of it.
std::optional<Device::NetworkIp> recordIn(const HTTPSession::Transfer &transfer) {
    using Kind = HTTPSession::Transfer::Kind;
    if (transfer.kind == Kind::networkError) {
        KXLog({QString(QStringLiteral("获取外网信息 失败：") + transfer.error)}, KXLogStyle::failure());
        return std::nullopt;
    }
    if (transfer.kind == Kind::failed) {
        KXLog({QString(QStringLiteral("获取外网信息 失败: HTTP 状态码：") +
                       QString::number(transfer.status > 0 ? transfer.status : -1))},
              KXLogStyle::failure());
        return std::nullopt;
    }
    QString why;
    const std::optional<Device::NetworkIp> record = Device::networkIpFromAnswer(transfer.body, &why);
    if (!record) {
        KXLog({why}, KXLogStyle::failure());
    } else {
        KXLog({QString(QStringLiteral("获取到外网信息 成功: ") + describe(*record))}, KXLogStyle::success());
    }
    return record;
}

} // namespace

std::optional<Device::NetworkIp> Device::networkIpFromAnswer(const QByteArray &body, QString *why) {
    const auto fail = [why](const QString &line) {
        if (why != nullptr) {
            *why = line;
        }
        return std::optional<NetworkIp>();
    };
    const std::optional<QVariantMap> object = HTTPResponseData::jsonObject(body);
    if (!object) {
        return fail(QStringLiteral("获取外网信息 JSON解析失败"));
    }
    const QVariant ip = object->value(QStringLiteral("ip"));
    if (ip.typeId() != QMetaType::QString || ip.toString().isEmpty()) {
        return fail(QStringLiteral("获取外网信息 JSON 读取IP地址失败"));
    }
    NetworkIp record;
    record.ip = ip.toString();
    record.city = ext::string(*object, QStringLiteral("city"));
    record.region = ext::string(*object, QStringLiteral("region"));
    record.country = ext::string(*object, QStringLiteral("country"));
    record.timezone = ext::string(*object, QStringLiteral("timezone"));
    record.loc = ext::string(*object, QStringLiteral("loc"));
    return record;
}

void Device::getNetworkIp(std::function<void(const std::optional<NetworkIp> &)> completion,
                          const QObject *context, qint64 timeoutMs) {
    const QPointer<const QObject> guard(context);
    const bool hasContext = context != nullptr;
    auto finish = [completion = std::move(completion), guard,
                   hasContext](const std::optional<NetworkIp> &result) {
        setNetworkIp(result);
        if (completion && !(hasContext && guard.isNull())) {
            completion(result);
        }
    };
    const std::optional<QUrl> address = Services::address(QString::fromLatin1(kNetworkIpSetting));
    if (!address) {
        finish(std::nullopt);
        return;
    }
    // The account side's byte mover, without the request layer: nothing of ours travels but the address.
    HTTP::session().send(
        "GET", *address, {}, {}, nullptr,
        [finish](const HTTPSession::Transfer &transfer) { finish(recordIn(transfer)); }, timeoutMs);
}

} // namespace velmora
