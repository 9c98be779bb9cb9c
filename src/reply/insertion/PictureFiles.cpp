#include "reply/insertion/PictureFiles.h"

#include "platform/core/Folders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace velmora {

namespace {

// Most file systems hold 255 bytes in a name.
constexpr qsizetype kMaxNameBytes = 255;

} // namespace

PictureFiles::PictureFiles(QString folder) : m_folder(std::move(folder)) {}

QString PictureFiles::folder() const {
    return m_folder.isEmpty() ? Folders::cache() + QStringLiteral("/pictures") : m_folder;
}

QString PictureFiles::safeFileName(const QString &name) {
    QString last = name;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    last = last.section(QLatin1Char('/'), -1);
    last.removeIf([](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Format;
    });
    last = last.trimmed();
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String("..")) {
        return {};
    }
    // Too long: keep the end (the extension tells receivers what the picture is) and as much of the rest.
    while (last.toUtf8().size() > kMaxNameBytes) {
        const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
        const qsizetype cut = dot > 0 && last.size() - dot < 16 ? dot - 1 : last.size() - 1;
        last.remove(cut, 1);
    }
    return last;
}

std::optional<QString> PictureFiles::write(const TextPicture &picture) const {
    const QString name = safeFileName(picture.fileName);
    if (picture.bytes.isEmpty() || name.isEmpty()) {
        return std::nullopt;
    }
    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(picture.bytes, QCryptographicHash::Sha256).toHex().left(32));
    const QString place = folder() + QLatin1Char('/') + digest;
    if (!Folders::ensurePrivate(place)) {
        return std::nullopt;
    }
    const QString path = place + QLatin1Char('/') + name;
    const QFileInfo existing(path);
    if (existing.isFile() && !existing.isSymLink() && existing.size() == picture.bytes.size()) {
        return path;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size() ||
        !file.commit()) {
        return std::nullopt;
    }
    return path;
}

} // namespace velmora
