#include "usage/AppEventGroupEventModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"

#include <limits>

namespace velmora {

ArchiveObject AppEventGroupEventModel::archiveObject() const {
    ArchiveObject object(QStringLiteral("AppEventGroupEventModel"));
    object.encodeObject(QStringLiteral("event"), ArchiveValue(event));
    object.encodeNumber(QStringLiteral("count"), PlistValue(count));
    return object;
}

std::optional<AppEventGroupEventModel> AppEventGroupEventModel::decode(const ArchiveReader &in) {
    AppEventGroupEventModel model;
    model.event = in.decodeString(QStringLiteral("event")).value_or(QString());
    const qint64 count = in.decodeInteger(QStringLiteral("count")).value_or(0);
    if (count < std::numeric_limits<qint32>::min() || count > std::numeric_limits<qint32>::max()) {
        in.fail(QStringLiteral("count does not fit 32 bits"));
    }
    model.count = static_cast<qint32>(count);
    if (!in.ok()) {
        return std::nullopt;
    }
    return model;
}

} // namespace velmora
