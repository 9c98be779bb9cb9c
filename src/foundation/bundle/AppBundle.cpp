#include "foundation/bundle/AppBundle.h"

#include "foundation/system/AppEnvironment.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>

namespace velmora::ext {

QString APP_Version() {
    static const QString value = BundleInfo::version();
    return value;
}
QString APP_Build_Number() {
    static const QString value = BundleInfo::build();
    return value;
}
QString App_Name() {
    static const QString value = BundleInfo::name();
    return value;
}
QString Bundle_Id() {
    static const QString value = BundleInfo::identifier();
    return value;
}

std::optional<qint64> OwnerAccountID() {
    static const std::optional<qint64> value = []() -> std::optional<qint64> {
        const QString path = QCoreApplication::applicationFilePath();
        struct stat info {};
        if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0) {
            return std::nullopt;
        }
        return qint64(info.st_uid);
    }();
    return value;
}

namespace {

QString makeFolder(const QString &path) {
    if (!QFileInfo(path).isDir()) {
        QDir().mkpath(path); // a failure is the caller's to notice when it uses the folder
    }
    return path;
}

QString ownName() {
    return Bundle_Id().isEmpty() ? App_Name() : Bundle_Id();
}

QString userFolder(SearchPathDirectory directory) {
    const auto location = [](QStandardPaths::StandardLocation where) {
        return QStandardPaths::writableLocation(where);
    };
    switch (directory) {
    case SearchPathDirectory::Library:
    case SearchPathDirectory::ApplicationSupport:
        return location(QStandardPaths::GenericDataLocation);
    case SearchPathDirectory::Caches:
        return location(QStandardPaths::GenericCacheLocation);
    case SearchPathDirectory::Document:
        return location(QStandardPaths::DocumentsLocation);
    case SearchPathDirectory::Desktop:
        return location(QStandardPaths::DesktopLocation);
    case SearchPathDirectory::Downloads:
        return location(QStandardPaths::DownloadLocation);
    case SearchPathDirectory::Movies:
        return location(QStandardPaths::MoviesLocation);
    case SearchPathDirectory::Music:
        return location(QStandardPaths::MusicLocation);
    case SearchPathDirectory::Pictures:
        return location(QStandardPaths::PicturesLocation);
    }
    return {};
}

} // namespace

QString AppDirectoryPath(SearchPathDirectory directory) {
    const QString base = userFolder(directory);
    if (base.isEmpty()) {
        return {};
    }
    if (AppIsSanbox()) {
        return makeFolder(base);
    }
    if (directory == SearchPathDirectory::Caches && Bundle_Id() == BundleInfo::identifier()) {
        return Folders::cache(); // the user's alone
    }
    if ((directory == SearchPathDirectory::Library || directory == SearchPathDirectory::ApplicationSupport) &&
        Bundle_Id() == BundleInfo::identifier()) {
        return Folders::data();
    }
    return makeFolder(base + QLatin1Char('/') + ownName());
}

QString DocumentPath() {
    if (AppIsSanbox()) {
        return makeFolder(userFolder(SearchPathDirectory::Document));
    }
    return makeFolder(AppDirectoryPath(SearchPathDirectory::ApplicationSupport) + QStringLiteral("/Data"));
}

QString LibraryPath() {
    return AppDirectoryPath(SearchPathDirectory::Library);
}

QString CachePath() {
    return AppDirectoryPath(SearchPathDirectory::Caches);
}

std::optional<QString> BundlePath(const QString &name) {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    const QString relative = ownName() + QLatin1Char('/') + name;
    QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
    if (found.isEmpty()) {
        found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative,
                                       QStandardPaths::LocateDirectory);
    }
    if (found.isEmpty()) {
        const QString beside =
            QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + relative;
        if (QFileInfo::exists(beside)) {
            found = QDir::cleanPath(beside);
        }
    }
    if (found.isEmpty() && QFileInfo::exists(QStringLiteral(":/") + name)) {
        found = QStringLiteral(":/") + name;
    }
    if (found.isEmpty()) {
        return std::nullopt;
    }
    return found;
}

} // namespace velmora::ext
