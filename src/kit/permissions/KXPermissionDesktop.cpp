#include "kit/permissions/KXPermissionDesktop.h"

#include "kit/permissions/KXPermissionManager.h"
#include "platform/core/Services.h"
#include "platform/input/KeyPoster.h"
#include "widgets/alert/AlertDialog.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QScreen>

namespace velmora {
namespace {

bool fullDiskFileOpens() {
    const QString path = Services::value(QString::fromLatin1(KXPermissionDesktop::kFullDiskFileSetting));
    if (path.isEmpty()) {
        return false;
    }
    QFile file(QDir::home().filePath(path));
    return file.open(QIODevice::ReadOnly);
}

bool screenReadable() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr && !screen->grabWindow(0, 0, 0, 1, 1).isNull();
}

QString detailsKey(KXPermissionAuthType authType) {
    switch (authType) {
    case KXPermissionAuthType::Accessibility:
        return QStringLiteral("Accessibility Details");
    case KXPermissionAuthType::FullDiskAccess:
        return QStringLiteral("Full disk access Details");
    case KXPermissionAuthType::ScreenCapture:
        return QStringLiteral("ScreenCapture Details");
    }
    return {};
}

// One explanation per kind at a time; asking again brings it forward.
void explain(KXPermissionAuthType authType) {
    if (detailsKey(authType).isEmpty()) {
        return;
    }
    static QHash<qint64, QPointer<AlertDialog>> open;
    QPointer<AlertDialog> &dialog = open[static_cast<qint64>(authType)];
    if (dialog.isNull()) {
        dialog = new AlertDialog({.title = KXPermissionManager::text(QStringLiteral("Kind tips")),
                                  .message = KXPermissionDesktop::explanation(authType),
                                  .buttons = {KXPermissionManager::text(QStringLiteral("Sure"))}});
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Above the guidance window, which floats.
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
        QObject::connect(dialog, &QDialog::finished, dialog, &QWidget::close);
    }
    dialog->show();
    dialog->raise();
}

} // namespace

QString KXPermissionDesktop::explanation(KXPermissionAuthType authType) {
    const QString key = detailsKey(authType);
    if (key.isEmpty()) {
        return {};
    }
    const QString message = KXPermissionManager::textWithAppName(key);
    if (authType == KXPermissionAuthType::FullDiskAccess) {
        return message.arg(QString::fromLatin1(kFullDiskFileSetting), Services::filePath());
    }
    return message;
}

KXPermissionDesktop KXPermissionDesktop::system() {
    return {.accessibility = [] { return KeyPoster::shared().isAvailable(); },
            .fullDiskAccess = fullDiskFileOpens,
            .screenCapture = screenReadable,
            .openSetting = explain};
}

} // namespace velmora
