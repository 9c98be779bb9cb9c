#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// What a launch registers of one event group: its name, its event names and its threshold.
struct AppCenterEventGroupRegisterModel {
    QString name;
    QStringList events;
    qint64 totalCount = 0;

    [[nodiscard]] static AppCenterEventGroupRegisterModel
    registerModelWithName(const QString &name, const QStringList &events, qint64 totalCount) {
        return {name, events, totalCount};
    }
};

} // namespace velmora
