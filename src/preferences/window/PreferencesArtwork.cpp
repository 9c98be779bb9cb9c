#include "preferences/window/PreferencesArtwork.h"

static void initPreferencesResources() {
    Q_INIT_RESOURCE(PreferencesResources);
}

namespace velmora::PreferencesArtwork {

QString path(const QString &name) {
    initPreferencesResources();
    return QStringLiteral(":/preferences/") + name + QStringLiteral(".svg");
}

QIcon icon(const QString &name) {
    return QIcon(path(name));
}

} // namespace velmora::PreferencesArtwork
