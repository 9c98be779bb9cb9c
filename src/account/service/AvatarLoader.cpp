#include "account/service/AvatarLoader.h"

#include "account/service/HTTP.h"
#include "foundation/timing/Async.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace velmora {

namespace {
constexpr qsizetype kCacheBytes = 64 << 20;
} // namespace

AvatarLoader &AvatarLoader::shared() {
    static QPointer<AvatarLoader> own;
    if (own.isNull()) {
        own = new AvatarLoader(QCoreApplication::instance());
    }
    return *own;
}

AvatarLoader::AvatarLoader(QObject *parent) : QObject(parent), m_cache(kCacheBytes) {}

QImage AvatarLoader::decodeImage(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty() || qint64(size.width()) * size.height() > kMaximumPixels) {
        return {};
    }
    if (size.width() > kMaximumSide || size.height() > kMaximumSide) {
        reader.setScaledSize(size.scaled(kMaximumSide, kMaximumSide, Qt::KeepAspectRatio));
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool AvatarLoader::answerOrJoin(const QString &key, const QObject *context, Completion &completion) {
    Waiting waiting{context, context != nullptr, std::move(completion)};
    if (const QImage *cached = m_cache.object(key)) {
        const QImage image = *cached;
        Async::main(this, [waiting = std::move(waiting), image] {
            if (waiting.completion && !(waiting.hasContext && waiting.context.isNull())) {
                waiting.completion(image);
            }
        });
        return true;
    }
    auto &queue = m_waiting[key];
    const bool underWay = !queue.empty();
    queue.push_back(std::move(waiting));
    return underWay;
}

void AvatarLoader::load(const QUrl &url, const QObject *context, Completion completion) {
    const QString key = url.toString(QUrl::FullyEncoded);
    if (answerOrJoin(key, context, completion)) {
        return;
    }
    // No headers of ours: the sign-in token stays with the account server.
    HTTP::session().send("GET", url, {}, {}, this, [this, key](const HTTPSession::Transfer &transfer) {
        if (transfer.kind != HTTPSession::Transfer::Kind::answered) {
            finish(key, {});
            return;
        }
        decodeLater(key, transfer.body, false);
    });
}

void AvatarLoader::decode(const QByteArray &base64, const QString &key, const QObject *context,
                          Completion completion) {
    if (answerOrJoin(key, context, completion)) {
        return;
    }
    decodeLater(key, base64, true);
}

void AvatarLoader::decodeLater(const QString &key, QByteArray bytes, bool base64) {
    auto result = std::make_shared<QImage>();
    Async::global(
        [result, bytes = std::move(bytes), base64] {
            if (!base64) {
                *result = decodeImage(bytes);
                return;
            }
            const auto decoded =
                QByteArray::fromBase64Encoding(bytes, QByteArray::AbortOnBase64DecodingErrors);
            if (decoded) {
                *result = decodeImage(*decoded);
            }
        },
        this, [this, key, result] { finish(key, *result); }, Async::Qos::UserInitiated);
}

void AvatarLoader::finish(const QString &key, const QImage &image) {
    if (!image.isNull()) {
        m_cache.insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
    }
    const std::vector<Waiting> taken = m_waiting.take(key);
    for (const Waiting &waiting : taken) {
        if (waiting.completion && !(waiting.hasContext && waiting.context.isNull())) {
            waiting.completion(image);
        }
    }
}

void AvatarLoader::clear() {
    m_cache.clear();
}

} // namespace velmora
