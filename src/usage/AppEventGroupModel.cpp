#include "usage/AppEventGroupModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"

namespace velmora {

ArchiveObject AppEventGroupModel::archiveObject() const {
    ArchiveObject object(QStringLiteral("AppEventGroupModel"));
    object.encodeObject(QStringLiteral("name"), ArchiveValue(name));
    object.encodeNumber(QStringLiteral("totalCount"), PlistValue(totalCount));
    ArchiveValue::Array days;
    for (const AppEventGroupChildModel &day : dataList) {
        days.append(ArchiveValue(day.archiveObject()));
    }
    object.encodeObject(QStringLiteral("dataList"), ArchiveValue(days));
    return object;
}

std::optional<AppEventGroupModel> AppEventGroupModel::decode(const ArchiveReader &in) {
    AppEventGroupModel model;
    model.name = in.decodeString(QStringLiteral("name")).value_or(QString());
    model.totalCount = in.decodeInteger(QStringLiteral("totalCount")).value_or(0);
    const auto days = in.decodeObjects(QStringLiteral("dataList"), QStringLiteral("AppEventGroupChildModel"));
    for (const ArchiveReader &item : days.value_or(QList<ArchiveReader>())) {
        if (const auto day = AppEventGroupChildModel::decode(item)) {
            model.dataList.append(*day);
        }
    }
    if (!in.ok()) {
        return std::nullopt;
    }
    return model;
}

} // namespace velmora
