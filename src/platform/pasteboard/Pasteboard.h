#pragma once

#include "platform/pasteboard/ClipboardSnapshot.h"
#include "platform/pasteboard/PasteboardContent.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>

class QThread;

namespace velmora {

class SelectionWorker;
struct SelectionState;

/// The general pasteboard: the desktop's CLIPBOARD selection, through a connection of our own on a thread of
/// its own, so that a receiver is answered even while this thread is busy (or is itself the receiver). All
/// calls and callbacks are on the thread that made it.
///
/// An X11 clipboard holds no data: a receiver asks the owner whenever it gets round to it. So a paste writes
/// its content, posts the chord, waits with whenFetched() until the receiver has read it, and only then puts
/// the user's clipboard back.
class Pasteboard : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSaveLimit{500};
    static constexpr std::chrono::milliseconds kQuiet{50};

    explicit Pasteboard(QObject *parent = nullptr);
    ~Pasteboard() override;

    /// The one that the program uses; made on first use.
    [[nodiscard]] static Pasteboard &general();

    /// False without an X server.
    [[nodiscard]] bool isValid() const;

    /// Copies what the clipboard holds, every format its owner offers (one encoding of a picture). An owner
    /// silent for `limit` is taken as hung, and one that keeps answering gets six times `limit` in all; the
    /// snapshot then has what came in time (not `complete`). Empty when nobody owns the clipboard.
    void save(QObject *context, std::function<void(const ClipboardSnapshot &)> done,
              std::chrono::milliseconds limit = kSaveLimit);

    /// Takes the clipboard and serves these formats until someone else copies. False when it could not be
    /// taken.
    bool write(const QList<SelectionFormat> &formats);
    bool write(const PasteboardContent &content) { return write(offeredFormats(content)); }
    /// Puts a saved clipboard back by owning the clipboard again and serving what it held. An empty snapshot
    /// changes nothing. Callers check holdsOurs() first: a copy the user made since must not be overwritten.
    bool restore(const ClipboardSnapshot &snapshot);

    /// True while the clipboard still shows what we last wrote or restored: we own it, or a clipboard manager
    /// took it over together with our content. False once the user (any other program) has copied something.
    [[nodiscard]] bool holdsOurs() const;

    /// Calls back once a receiver has fetched our data after this call and been quiet for 50 ms, or when
    /// `limit` has passed. Fetches that do not count: those of clipboard managers (the client that owns
    /// CLIPBOARD_MANAGER, or whose window has a WM_CLASS of a known history keeper, or that asks for MULTIPLE
    /// targets at once), of clients that fetched this content before the call (watchers, not the receiver),
    /// and requests for TARGETS or TIMESTAMP alone. Given the receiver's window, only fetches by the client
    /// that made it count, and only its quiet is waited for: another program reading the clipboard meanwhile
    /// must neither bring the user's clipboard back before the receiver has read ours nor hold it back
    /// until the limit. Nothing is called when the context is gone.
    void whenFetched(QObject *context, std::chrono::milliseconds limit, std::function<void()> callback,
                     quint32 receiver = 0);

    /// As the program ends, so that a copy made here outlives it: while the clipboard holds what we wrote,
    /// hands it to the desktop's clipboard manager (SAVE_TARGETS to the owner of CLIPBOARD_MANAGER), or,
    /// without one, waits until a running history keeper has fetched it (it takes the clipboard over once we
    /// are gone). Blocks for `limit` at most; true when someone keeps the copy or there was nothing of ours.
    bool handOver(std::chrono::milliseconds limit = kHandOverLimit);
    /// The same for the program's pasteboard, when it was made at all.
    static bool handOverGeneral(std::chrono::milliseconds limit = kHandOverLimit);
    static constexpr std::chrono::milliseconds kHandOverLimit{2000};

private:
    std::shared_ptr<SelectionState> m_state;
    QThread *m_thread = nullptr;
    SelectionWorker *m_worker = nullptr;
    int m_nextWatch = 0;
};

} // namespace velmora
