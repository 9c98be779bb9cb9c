#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace velmora {

/// One posted notification: a name, the object that sent it (absent, a QObject, or for the distributed centre
/// a text) and a dictionary of details.
struct Notification {
    QString name;
    QVariant object;
    QVariantMap userInfo;

    /// The form a QObject sender takes, so that senders compare by identity whatever their class.
    [[nodiscard]] static QVariant senderOf(const QObject *object);
    /// The sending QObject, or null when the sender is absent or not an object.
    [[nodiscard]] QObject *sender() const;
    /// True when `filter` is absent, or names the same sender: the same object, or an equal text.
    [[nodiscard]] static bool matchesSender(const QVariant &object, const QVariant &filter);
};

} // namespace velmora
