#include "platform/cloud/CloudMetadataQuery.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace velmora {

CloudMetadataQuery::CloudMetadataQuery(QObject *parent) : QObject(parent) {}

CloudMetadataQuery::~CloudMetadataQuery() = default;

void CloudMetadataQuery::start(const QString &folder) {
    const quint64 generation = ++m_generation;
    QPointer<CloudMetadataQuery> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, generation] {
            if (self && self->m_generation == generation) {
                Q_EMIT self->didStartGathering();
            }
        },
        Qt::QueuedConnection);
    // A cloud folder may sit on a slow or vanishing mount: its listing never runs on the caller's thread.
    QThreadPool::globalInstance()->start([self, folder, generation] {
        QList<CloudItem> items = folder.isEmpty() ? QList<CloudItem>() : CloudItems::list(folder);
        // Handed over through the application object, which outlives the query.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, generation, items = std::move(items)]() mutable {
                if (!self || self->m_generation != generation) {
                    return;
                }
                self->m_results = std::move(items);
                Q_EMIT self->didFinishGathering();
            },
            Qt::QueuedConnection);
    });
}

void CloudMetadataQuery::stop() {
    ++m_generation;
}

} // namespace velmora
