#pragma once

#include "platform/pasteboard/ClipboardSnapshot.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>

class QTimer;

namespace velmora {

class XConnection;

/// What the worker and the pasteboard share across threads.
struct SelectionState {
    std::atomic<bool> valid{false};
    /// The clipboard shows what we last put there: we own it, or a clipboard manager keeps a copy of ours.
    std::atomic<bool> ours{false};
};

/// The clipboard's X side, on a thread of its own with a connection of its own: it answers receivers even
/// while the main thread waits, also when the receiver is this very program. Used only by Pasteboard; every
/// public function runs on the worker's thread, and callbacks are called there.
class SelectionWorker : public QObject {
    Q_OBJECT
public:
    explicit SelectionWorker(std::shared_ptr<SelectionState> state);
    ~SelectionWorker() override;

    void start();
    void stop();

    void save(int limitMs, std::function<void(ClipboardSnapshot)> done);
    bool own(const QList<SelectionFormat> &formats);
    void watch(int id, int limitMs, int quietMs, quint32 receiver, std::function<void(int)> done);
    void forget(int id);
    /// Before the program ends: hands what we own to a clipboard manager; `done` hears whether one keeps it.
    void handOver(int limitMs, std::function<void(bool)> done);

private:
    struct Transfer;
    struct Save;
    struct Watch;
    struct HandOver;

    void onEvent(const void *raw);
    void serve(const void *event);
    bool serveOne(quint32 requestor, quint32 target, quint32 property);
    void track(quint32 requestor);
    void noteRequest(quint32 requestor, const QByteArray &target, bool multiple);
    void noteActivity(quint32 client);
    [[nodiscard]] bool isManager(quint32 requestor);
    void ownerChanged(quint32 owner, quint32 ownedSince);
    void sendChunk(Transfer &transfer);
    void endTransfer(quint64 key);
    [[nodiscard]] bool transfersRunning() const;

    void requestNext();
    void answered();
    void received(quint32 property);
    void keep(quint32 type, int format, const QByteArray &data);
    void finishSave(bool complete);
    [[nodiscard]] bool historyKeeperRuns();
    [[nodiscard]] quint32 selectionOwner(const QByteArray &selection);
    void finishHandOver(bool kept);

    std::shared_ptr<SelectionState> m_state;
    std::unique_ptr<XConnection> m_x;
    quint8 m_fixesEvent = 0;
    QList<SelectionFormat> m_formats;
    bool m_owned = false;
    quint32 m_ownTime = 0;
    QHash<quint32, bool> m_managers;
    QSet<quint32> m_holders;
    QSet<quint32> m_early;
    QSet<quint32> m_tracked;
    QHash<quint64, std::shared_ptr<Transfer>> m_transfers;
    QHash<int, std::shared_ptr<Watch>> m_watches;
    std::unique_ptr<Save> m_save;
    std::unique_ptr<HandOver> m_handOver;
};

} // namespace velmora
