#include "reply/store/ReplyModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"

namespace velmora {

namespace {

const QString kClassName = QStringLiteral("ReplyModel");

} // namespace

void ReplyModel::encodeWithCoder(ArchiveObject &coder) const {
    coder.encodeInteger(QStringLiteral("ID"), ID);
    coder.encodeInteger(QStringLiteral("groupId"), groupId);
    coder.encodeObject(QStringLiteral("content"), content);
    coder.encodeObject(QStringLiteral("title"), title);
    coder.encodeObject(QStringLiteral("files"), ArchiveValue::urls(files));
}

ReplyModel ReplyModel::initWithCoder(const ArchiveReader &coder) {
    ReplyModel reply;
    reply.ID = coder.decodeInteger(QStringLiteral("ID")).value_or(0);
    reply.groupId = coder.decodeInteger(QStringLiteral("groupId")).value_or(0);
    reply.content = coder.decodeText(QStringLiteral("content")).value_or(AttributedText());
    reply.title = coder.decodeString(QStringLiteral("title"));
    reply.files = coder.decodeUrls(QStringLiteral("files")).value_or(QList<QUrl>());
    return reply;
}

std::optional<QByteArray> ReplyModel::archived() const {
    // A text whose runs or pictures do not fit it would be stored and then never decode again.
    if (!content.isValid() || picturesIn) {
        return std::nullopt;
    }
    ArchiveObject coder(kClassName);
    encodeWithCoder(coder);
    QByteArray bytes = KeyedArchiver::archive(coder);
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<ReplyModel> ReplyModel::unarchive(const QByteArray &bytes, QString *why) {
    const std::optional<ArchiveReader> coder = ArchiveReader::open(bytes, kClassName, why);
    if (!coder) {
        return std::nullopt;
    }
    ReplyModel reply = initWithCoder(*coder);
    if (!coder->ok()) {
        if (why != nullptr) {
            *why = coder->why();
        }
        return std::nullopt;
    }
    return reply;
}

} // namespace velmora
