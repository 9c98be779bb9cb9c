#include "usage/UsageStore.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "usage/AppCenter.h"

#include <QPointer>

namespace velmora {

namespace {

const QString kDayFormat = QStringLiteral("yyyy-MM-dd");

struct State {
    std::function<QDateTime()> clock;
    QPointer<AnalyticsClient> client;
};

State &state() {
    static State instance;
    return instance;
}

template <typename Model> QByteArray archiveList(const QList<Model> &models) {
    ArchiveValue::Array list;
    for (const Model &model : models) {
        list.append(ArchiveValue(model.archiveObject()));
    }
    return KeyedArchiver::archive(ArchiveValue(list));
}

// A stored list decodes only as a list of exactly this class; one bad element and none of it is used.
template <typename Model> std::optional<QList<Model>> readList(const QString &key, const QString &className) {
    const std::optional<QByteArray> bytes = KXCUserDefaults::share().dataForKey(key);
    if (!bytes) {
        return std::nullopt;
    }
    const std::optional<ArchiveReader> in = ArchiveReader::open(*bytes, QStringLiteral("NSArray"));
    if (!in) {
        return std::nullopt;
    }
    const std::optional<QList<ArchiveReader>> items = in->elements(className);
    QList<Model> models;
    for (const ArchiveReader &item : items.value_or(QList<ArchiveReader>())) {
        if (const std::optional<Model> model = Model::decode(item)) {
            models.append(*model);
        }
    }
    if (!in->ok()) {
        return std::nullopt;
    }
    return models;
}

} // namespace

namespace UsageStore {

QString dayText(QDate day) {
    return day.toString(kDayFormat);
}

std::optional<QDate> parseDay(const QString &text) {
    const QDate day = QDate::fromString(text, kDayFormat);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

QDate today() {
    return state().clock ? state().clock().date() : QDate::currentDate();
}

void setClock(std::function<QDateTime()> clock) {
    state().clock = std::move(clock);
}

AnalyticsClient &client() {
    return state().client ? *state().client : AnalyticsClient::shared();
}

void setClient(AnalyticsClient *client) {
    state().client = client;
}

std::optional<QList<AppUserActivityModel>> loadActivity() {
    return readList<AppUserActivityModel>(AppCenter::kUserActivityKey,
                                          QStringLiteral("AppUserActivityModel"));
}

void storeActivity(const QList<AppUserActivityModel> &record) {
    KXCUserDefaults::share().setObject(PlistValue(archiveList(record)), AppCenter::kUserActivityKey);
}

std::optional<QList<AppEventGroupModel>> loadGroups() {
    return readList<AppEventGroupModel>(AppCenter::kEventGroupKey, QStringLiteral("AppEventGroupModel"));
}

void storeGroups(const QList<AppEventGroupModel> &groups) {
    KXCUserDefaults::share().setObject(PlistValue(archiveList(groups)), AppCenter::kEventGroupKey);
}

bool firstInstallMarked() {
    return KXCUserDefaults::share().boolForKey(AppCenter::kFirstInstallKey);
}

void markFirstInstall() {
    KXCUserDefaults::share().setBool(true, AppCenter::kFirstInstallKey);
}

} // namespace UsageStore

} // namespace velmora
