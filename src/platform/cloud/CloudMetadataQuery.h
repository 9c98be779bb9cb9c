#pragma once

#include "platform/cloud/CloudItem.h"

#include <QList>
#include <QObject>
#include <QString>

namespace velmora {

/// The items of one folder of the cloud folder, gathered off the main thread (the query lives on the main
/// thread). start() begins a gathering (a running one is abandoned), and its results arrive with
/// didFinishGathering on the query's thread; stop() drops a gathering under way. Every signal comes from the
/// event loop, never from inside a call.
class CloudMetadataQuery : public QObject {
    Q_OBJECT
public:
    explicit CloudMetadataQuery(QObject *parent = nullptr);
    ~CloudMetadataQuery() override;

    /// Gathers the items of this folder (the search scope). An empty folder yields no items.
    void start(const QString &folder);
    void stop();

    /// The items of the last finished gathering.
    [[nodiscard]] const QList<CloudItem> &results() const { return m_results; }

Q_SIGNALS:
    void didStartGathering();
    void didFinishGathering();

private:
    QList<CloudItem> m_results;
    quint64 m_generation = 0;
};

} // namespace velmora
