#include "usage/AppEventGroupChildModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"

namespace velmora {

ArchiveObject AppEventGroupChildModel::archiveObject() const {
    ArchiveObject object(QStringLiteral("AppEventGroupChildModel"));
    object.encodeObject(QStringLiteral("date"), ArchiveValue(date));
    ArchiveValue::Array list;
    for (const AppEventGroupEventModel &event : events) {
        list.append(ArchiveValue(event.archiveObject()));
    }
    object.encodeObject(QStringLiteral("events"), ArchiveValue(list));
    return object;
}

std::optional<AppEventGroupChildModel> AppEventGroupChildModel::decode(const ArchiveReader &in) {
    AppEventGroupChildModel model;
    model.date = in.decodeString(QStringLiteral("date")).value_or(QString());
    const auto events = in.decodeObjects(QStringLiteral("events"), QStringLiteral("AppEventGroupEventModel"));
    for (const ArchiveReader &item : events.value_or(QList<ArchiveReader>())) {
        if (const auto event = AppEventGroupEventModel::decode(item)) {
            model.events.append(*event);
        }
    }
    if (!in.ok()) {
        return std::nullopt;
    }
    return model;
}

} // namespace velmora
