#include "usage/AppUserActivityModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"

namespace velmora {

ArchiveObject AppUserActivityModel::archiveObject() const {
    ArchiveObject object(QStringLiteral("AppUserActivityModel"));
    object.encodeObject(QStringLiteral("date"), ArchiveValue(date));
    object.encodeNumber(QStringLiteral("activity"), PlistValue(activity));
    return object;
}

std::optional<AppUserActivityModel> AppUserActivityModel::decode(const ArchiveReader &in) {
    AppUserActivityModel model;
    model.date = in.decodeString(QStringLiteral("date")).value_or(QString());
    model.activity = in.decodeBool(QStringLiteral("activity")).value_or(false);
    if (!in.ok()) {
        return std::nullopt;
    }
    return model;
}

} // namespace velmora
