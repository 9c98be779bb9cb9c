#pragma once

#include "platform/core/Folders.h"

#include <QFile>
#include <QMap>
#include <QSettings>

namespace velmora::test {

/// Replaces the user's services.conf with these keys ("group/key" → text). Header-only: only test programs
/// that link the platform include it.
inline void writeServices(const QMap<QString, QString> &values) {
    const QString path = Folders::config() + QStringLiteral("/services.conf");
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        settings.setValue(it.key(), it.value());
    }
    settings.sync();
}

} // namespace velmora::test
