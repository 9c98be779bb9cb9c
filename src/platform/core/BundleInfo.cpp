#include "platform/core/BundleInfo.h"

#include <QCoreApplication>

namespace velmora::BundleInfo {

QString identifier() {
    return QStringLiteral("app.velmora.Velmora");
}
QString version() {
    return QStringLiteral(VELMORA_VERSION);
}
QString build() {
    return QStringLiteral("1");
}
QString name() {
    return QStringLiteral("Velmora");
}
QString executableFolder() {
    return QCoreApplication::applicationDirPath();
}

} // namespace velmora::BundleInfo
