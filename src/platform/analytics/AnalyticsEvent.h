#pragma once

#include <QDateTime>
#include <QMap>
#include <QString>

namespace velmora {

/// One usage event as it waits to be sent: a fixed name ("Area>Action"), text properties and when it
/// happened (UTC).
struct AnalyticsEvent {
    QString name;
    QMap<QString, QString> properties;
    QDateTime time;

    friend bool operator==(const AnalyticsEvent &, const AnalyticsEvent &) = default;
};

} // namespace velmora
