#include "platform/pasteboard/SelectionWorker.h"

#include "platform/pasteboard/ClipboardManagers.h"
#include "platform/x11/XConnection.h"

#include <QElapsedTimer>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace velmora {

namespace {

constexpr quint8 kEventMask = 0x7f;
constexpr qsizetype kFormatLimit = 64 << 20;
// An owner that answers, however slowly, gets this many times the silence limit in all before a save keeps
// what it has: a busy owner answers each format late, and the picture, asked for last, must not be dropped.
constexpr int kSaveTotalFactor = 6;
constexpr int kTransferIdleMs = 5000;

quint64 transferKey(xcb_window_t requestor, xcb_atom_t property) {
    return (quint64(requestor) << 32) | property;
}

QList<xcb_atom_t> atomsOf(const QByteArray &data) {
    QList<xcb_atom_t> atoms(data.size() / 4);
    // An empty list has no storage to copy into.
    if (!atoms.isEmpty()) {
        std::memcpy(atoms.data(), data.constData(), atoms.size() * 4);
    }
    return atoms;
}

bool isPicture(const QByteArray &target) {
    return target.startsWith("image/") || target == "application/x-qt-image" || target == "PIXMAP" ||
           target == "BITMAP";
}

} // namespace

/// An answer too large for one property, handed over in pieces as the requestor deletes each one.
struct SelectionWorker::Transfer {
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    xcb_atom_t type = XCB_NONE;
    int format = 8;
    QByteArray data;
    qsizetype offset = 0;
    bool manager = false;
    QTimer *idle = nullptr;
};

/// A copy of the clipboard being made: the targets still to fetch and what came so far.
struct SelectionWorker::Save {
    QList<std::function<void(ClipboardSnapshot)>> done;
    ClipboardSnapshot snapshot;
    QList<xcb_atom_t> queue;
    xcb_atom_t current = XCB_NONE;
    bool targets = true;
    bool incremental = false;
    bool overflow = false;
    QByteArray chunks;
    xcb_atom_t chunkType = XCB_NONE;
    int chunkFormat = 8;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    xcb_window_t owner = XCB_NONE;
    QTimer *deadline = nullptr;
    int limitMs = 0;
    QElapsedTimer started;
};

/// Someone waiting for the receiver to fetch and fall quiet.
struct SelectionWorker::Watch {
    std::function<void(int)> done;
    bool fetched = false;
    // The receiver's X client; 0 when any client's fetch counts.
    quint32 receiver = 0;
    QTimer *quiet = nullptr;
    QTimer *limit = nullptr;
};

/// Our clipboard on its way to a clipboard manager as the program ends.
struct SelectionWorker::HandOver {
    std::function<void(bool)> done;
    /// Through the manager protocol (SAVE_TARGETS to the owner of CLIPBOARD_MANAGER); else we wait for a
    /// history keeper to fetch it.
    bool protocol = false;
    QTimer *limit = nullptr;
};

SelectionWorker::SelectionWorker(std::shared_ptr<SelectionState> state) : m_state(std::move(state)) {}

SelectionWorker::~SelectionWorker() = default;

void SelectionWorker::start() {
    m_x = std::make_unique<XConnection>();
    if (!m_x->isValid()) {
        return;
    }
    connect(m_x.get(), &XConnection::event, this,
            [this](const xcb_generic_event_t *event) { onEvent(event); });
    xcb_connection_t *c = m_x->get();
    m_fixesEvent = m_x->extensionEvent(&xcb_xfixes_id);
    if (m_fixesEvent) {
        std::free(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
        // Every change of owner, so that a copy made by the user while we hold the clipboard is seen.
        xcb_xfixes_select_selection_input(c, m_x->window(), m_x->atom("CLIPBOARD"),
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    m_x->flush();
    m_state->valid = true;
}

void SelectionWorker::stop() {
    if (m_save) {
        finishSave(false);
    }
    if (m_handOver) {
        finishHandOver(false);
    }
    for (const auto &watch : std::as_const(m_watches)) {
        delete watch->quiet;
        delete watch->limit;
    }
    m_watches.clear();
    for (const auto &transfer : std::as_const(m_transfers)) {
        delete transfer->idle;
    }
    m_transfers.clear();
    m_state->valid = false;
    m_x.reset();
}

// Saving
// ---------------------------------------------------------------------------------------------------------

void SelectionWorker::save(int limitMs, std::function<void(ClipboardSnapshot)> done) {
    if (m_save) {
        m_save->done.append(std::move(done));
        return;
    }
    if (!m_x || !m_x->isValid()) {
        done({});
        return;
    }
    xcb_connection_t *c = m_x->get();
    const xcb_window_t owner = selectionOwner("CLIPBOARD");
    if (owner == XCB_NONE) {
        done({});
        return;
    }
    if (owner == m_x->window()) {
        done({m_owned ? m_formats : QList<SelectionFormat>{}, true});
        return;
    }
    m_save = std::make_unique<Save>();
    m_save->done.append(std::move(done));
    m_save->owner = owner;
    m_save->time = m_x->serverTime();
    m_save->deadline = new QTimer(this);
    m_save->deadline->setSingleShot(true);
    // A hung owner must not hold the paste up: keep what came in time.
    connect(m_save->deadline, &QTimer::timeout, this, [this] { finishSave(false); });
    m_save->limitMs = limitMs;
    m_save->started.start();
    m_save->deadline->start(limitMs);
    xcb_delete_property(c, m_x->window(), m_x->atom("_VELMORA_SAVE"));
    m_save->current = m_x->atom("TARGETS");
    xcb_convert_selection(c, m_x->window(), m_x->atom("CLIPBOARD"), m_save->current,
                          m_x->atom("_VELMORA_SAVE"), m_save->time);
    m_x->flush();
}

void SelectionWorker::requestNext() {
    Save &save = *m_save;
    if (save.queue.isEmpty()) {
        finishSave(true);
        return;
    }
    save.current = save.queue.takeFirst();
    save.incremental = false;
    save.overflow = false;
    save.chunks.clear();
    xcb_convert_selection(m_x->get(), m_x->window(), m_x->atom("CLIPBOARD"), save.current,
                          m_x->atom("_VELMORA_SAVE"), save.time);
    m_x->flush();
}

void SelectionWorker::answered() {
    // The limit is on silence: an owner that answered is busy, not hung.
    Save &save = *m_save;
    const qint64 left = qint64(save.limitMs) * kSaveTotalFactor - save.started.elapsed();
    save.deadline->start(int(std::clamp<qint64>(left, 0, save.limitMs)));
}

void SelectionWorker::received(xcb_atom_t property) {
    answered();
    Save &save = *m_save;
    if (property == XCB_NONE) {
        // Refused: that format is not to be had, the others may be.
        if (save.targets) {
            finishSave(true);
        } else {
            requestNext();
        }
        return;
    }
    const std::optional<XProperty> value = m_x->property(m_x->window(), property, true, kFormatLimit);
    if (!value) {
        requestNext();
        return;
    }
    if (value->type == m_x->atom("INCR")) {
        // The owner sends it in pieces, one each time we delete the property (done above).
        save.incremental = true;
        return;
    }
    keep(value->type, value->format, value->data);
}

void SelectionWorker::keep(xcb_atom_t type, int format, const QByteArray &data) {
    Save &save = *m_save;
    if (save.targets) {
        save.targets = false;
        QList<xcb_atom_t> pictures;
        for (const xcb_atom_t atom : atomsOf(data)) {
            const QByteArray name = m_x->atomName(atom);
            if (!isDataTarget(name) || save.queue.contains(atom) || pictures.contains(atom)) {
                continue;
            }
            if (isPicture(name)) {
                if (name != "PIXMAP" && name != "BITMAP") {
                    pictures.append(atom);
                }
                continue;
            }
            save.queue.append(atom);
        }
        // One encoding of a picture is enough: PNG when offered, else the first one that is a file format.
        const xcb_atom_t png = m_x->atom("image/png");
        if (pictures.contains(png)) {
            save.queue.append(png);
        } else {
            for (const xcb_atom_t atom : std::as_const(pictures)) {
                if (m_x->atomName(atom).startsWith("image/")) {
                    save.queue.append(atom);
                    break;
                }
            }
        }
        requestNext();
        return;
    }
    save.snapshot.formats.append({m_x->atomName(save.current), m_x->atomName(type), format, data});
    requestNext();
}

void SelectionWorker::finishSave(bool complete) {
    std::unique_ptr<Save> save = std::move(m_save);
    delete save->deadline;
    save->snapshot.complete = complete;
    for (const auto &done : std::as_const(save->done)) {
        done(save->snapshot);
    }
}

// Owning
// ---------------------------------------------------------------------------------------------------------

bool SelectionWorker::own(const QList<SelectionFormat> &formats) {
    if (!m_x || !m_x->isValid()) {
        return false;
    }
    xcb_connection_t *c = m_x->get();
    m_formats = formats;
    m_managers.clear();
    m_holders.clear();
    m_early.clear();
    m_ownTime = m_x->serverTime();
    xcb_set_selection_owner(c, m_x->window(), m_x->atom("CLIPBOARD"), m_ownTime);
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_x->atom("CLIPBOARD")), nullptr);
    m_owned = reply && reply->owner == m_x->window();
    std::free(reply);
    m_state->ours = m_owned;
    return m_owned;
}

void SelectionWorker::ownerChanged(xcb_window_t owner, xcb_timestamp_t ownedSince) {
    if (owner == m_x->window() || !m_state->ours) {
        return;
    }
    // Events from before our own ownership describe an older change.
    if (ownedSince != XCB_CURRENT_TIME && qint32(ownedSince - m_ownTime) < 0) {
        return;
    }
    // A clipboard manager that fetched our content and then took the clipboard keeps ours alive; any other
    // new owner means that the user copied something else.
    const bool keepsOurs = owner != XCB_NONE && m_holders.contains(m_x->clientOf(owner)) && isManager(owner);
    if (!keepsOurs) {
        m_state->ours = false;
    }
}

// Serving
// --------------------------------------------------------------------------------------------------------

void SelectionWorker::serve(const void *event) {
    const auto &request = *static_cast<const xcb_selection_request_event_t *>(event);
    xcb_connection_t *c = m_x->get();
    xcb_selection_notify_event_t notify = {};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = XCB_NONE;
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    const QByteArray target = m_x->atomName(request.target);

    if (m_owned && request.selection == m_x->atom("CLIPBOARD") && request.owner == m_x->window()) {
        if (request.target == m_x->atom("MULTIPLE")) {
            if (std::optional<XProperty> pairs = m_x->property(request.requestor, property, false, 1 << 20)) {
                QList<xcb_atom_t> atoms = atomsOf(pairs->data);
                for (qsizetype i = 0; i + 1 < atoms.size(); i += 2) {
                    noteRequest(request.requestor, m_x->atomName(atoms[i]), true);
                    if (!serveOne(request.requestor, atoms[i], atoms[i + 1])) {
                        atoms[i + 1] = XCB_NONE;
                    }
                }
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property,
                                    m_x->atom("ATOM_PAIR"), 32, quint32(atoms.size()), atoms.constData());
                notify.property = property;
            }
        } else {
            noteRequest(request.requestor, target, false);
            if (serveOne(request.requestor, request.target, property)) {
                notify.property = property;
            }
        }
    }
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&notify));
    m_x->flush();
}

bool SelectionWorker::serveOne(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) {
    xcb_connection_t *c = m_x->get();
    if (target == m_x->atom("TARGETS")) {
        QList<xcb_atom_t> atoms = {m_x->atom("TARGETS"), m_x->atom("TIMESTAMP"), m_x->atom("MULTIPLE")};
        for (const SelectionFormat &format : std::as_const(m_formats)) {
            atoms.append(m_x->atom(format.target));
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            quint32(atoms.size()), atoms.constData());
        return true;
    }
    if (target == m_x->atom("TIMESTAMP")) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &m_ownTime);
        return true;
    }
    const QByteArray name = m_x->atomName(target);
    const auto found = std::find_if(m_formats.cbegin(), m_formats.cend(),
                                    [&](const SelectionFormat &format) { return format.target == name; });
    if (found == m_formats.cend()) {
        return false;
    }
    const int unit = found->format / 8;
    const xcb_atom_t type = m_x->atom(found->type);
    const qsizetype chunk =
        std::min<qsizetype>(256 * 1024, qsizetype(xcb_get_maximum_request_length(c)) * 4 - 1024) / 4 * 4;
    if (found->data.size() <= chunk) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, type, quint8(found->format),
                            quint32(found->data.size() / unit), found->data.constData());
        return true;
    }
    // Too large for one property: announce the size, then hand it over piece by piece.
    auto transfer = std::make_shared<Transfer>();
    transfer->requestor = requestor;
    transfer->property = property;
    transfer->type = type;
    transfer->format = found->format;
    transfer->data = found->data;
    transfer->manager = isManager(requestor);
    transfer->idle = new QTimer(this);
    transfer->idle->setSingleShot(true);
    const quint64 key = transferKey(requestor, property);
    connect(transfer->idle, &QTimer::timeout, this, [this, key] { endTransfer(key); });
    transfer->idle->start(kTransferIdleMs);
    if (const auto old = m_transfers.take(key)) {
        delete old->idle;
    }
    m_transfers.insert(key, transfer);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, &mask);
    const quint32 size = quint32(found->data.size());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, m_x->atom("INCR"), 32, 1, &size);
    return true;
}

void SelectionWorker::sendChunk(Transfer &transfer) {
    xcb_connection_t *c = m_x->get();
    const qsizetype chunk =
        std::min<qsizetype>(256 * 1024, qsizetype(xcb_get_maximum_request_length(c)) * 4 - 1024) / 4 * 4;
    const qsizetype length = std::min(chunk, transfer.data.size() - transfer.offset);
    const int unit = transfer.format / 8;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer.requestor, transfer.property, transfer.type,
                        quint8(transfer.format), quint32(length / unit),
                        transfer.data.constData() + transfer.offset);
    m_x->flush();
    transfer.idle->start(kTransferIdleMs);
    const bool last = length == 0;
    transfer.offset += length;
    if (!transfer.manager) {
        noteActivity(m_x->clientOf(transfer.requestor));
    }
    if (last) {
        endTransfer(transferKey(transfer.requestor, transfer.property));
    }
}

void SelectionWorker::endTransfer(quint64 key) {
    const std::shared_ptr<Transfer> transfer = m_transfers.take(key);
    if (!transfer) {
        return;
    }
    transfer->idle->deleteLater();
    const bool busy = std::any_of(m_transfers.cbegin(), m_transfers.cend(),
                                  [&](const auto &other) { return other->requestor == transfer->requestor; });
    if (!busy && m_x && m_x->isValid()) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x->get(), transfer->requestor, XCB_CW_EVENT_MASK, &mask);
        m_x->flush();
    }
    if (m_handOver && !m_handOver->protocol && !m_holders.isEmpty() && !transfersRunning()) {
        finishHandOver(true);
    }
    if (!transfer->manager) {
        noteActivity(m_x->clientOf(transfer->requestor));
    }
}

bool SelectionWorker::transfersRunning() const {
    return std::any_of(m_transfers.cbegin(), m_transfers.cend(), [](const auto &t) { return !t->manager; });
}

// Telling a receiver from a clipboard manager
// ---------------------------------------------------------------------

bool SelectionWorker::isManager(xcb_window_t requestor) {
    const quint32 client = m_x->clientOf(requestor);
    if (const auto it = m_managers.constFind(client); it != m_managers.constEnd()) {
        return *it;
    }
    bool manager = false;
    xcb_connection_t *c = m_x->get();
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_x->atom("CLIPBOARD_MANAGER")), nullptr);
    if (owner && owner->owner != XCB_NONE && m_x->clientOf(owner->owner) == client) {
        manager = true;
    }
    std::free(owner);
    const auto named = [this](xcb_window_t window) {
        const auto [instance, klass] = m_x->wmClass(window);
        return isClipboardManagerName(instance) || isClipboardManagerName(klass);
    };
    if (!manager) {
        manager = named(requestor);
    }
    if (!manager) {
        // The requestor is often a hidden window without a name; the client's other windows have one.
        QList<xcb_window_t> windows;
        if (const auto list = m_x->property(m_x->root(), m_x->atom("_NET_CLIENT_LIST"), false, 1 << 20)) {
            windows = atomsOf(list->data);
        }
        if (xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, m_x->root()), nullptr)) {
            const xcb_window_t *children = xcb_query_tree_children(tree);
            windows.append(QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree)));
            std::free(tree);
        }
        for (const xcb_window_t window : std::as_const(windows)) {
            if (window != requestor && m_x->clientOf(window) == client && named(window)) {
                manager = true;
                break;
            }
        }
    }
    m_managers.insert(client, manager);
    return manager;
}

void SelectionWorker::track(xcb_window_t requestor) {
    // The server hands a gone client's ids to the next one: what we know of a client lasts as long as its
    // window.
    if (!m_tracked.contains(requestor)) {
        m_tracked.insert(requestor);
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x->get(), requestor, XCB_CW_EVENT_MASK, &mask);
    }
}

void SelectionWorker::noteRequest(xcb_window_t requestor, const QByteArray &target, bool multiple) {
    const quint32 client = m_x->clientOf(requestor);
    track(requestor);
    const bool data = isDataTarget(target);
    // Receivers ask for one format at a time; only a program that saves everything asks for many at once.
    if (multiple || isManager(requestor)) {
        if (data) {
            m_holders.insert(client);
            if (m_handOver && !m_handOver->protocol) {
                // Answered once this request is: the keeper has what it asked for when we go.
                QTimer::singleShot(0, this, [this] {
                    if (m_handOver && !m_handOver->protocol && !transfersRunning()) {
                        finishHandOver(true);
                    }
                });
            }
        }
        return;
    }
    if (m_watches.isEmpty()) {
        // Fetched before anyone pasted: a program that watches the clipboard, not the receiver of the chord.
        if (data) {
            m_early.insert(client);
        }
        return;
    }
    if (m_early.contains(client)) {
        return;
    }
    for (const auto &watch : std::as_const(m_watches)) {
        watch->fetched = watch->fetched || (data && (watch->receiver == 0 || watch->receiver == client));
    }
    noteActivity(client);
}

void SelectionWorker::noteActivity(quint32 client) {
    if (m_early.contains(client)) {
        return;
    }
    // Only the receiver's own requests keep its wait going: a program that reads the clipboard over and over
    // must not hold the user's clipboard back until the limit.
    for (const auto &watch : std::as_const(m_watches)) {
        if (watch->receiver == 0 || watch->receiver == client) {
            watch->quiet->start();
        }
    }
}

void SelectionWorker::watch(int id, int limitMs, int quietMs, quint32 receiver,
                            std::function<void(int)> done) {
    auto watch = std::make_shared<Watch>();
    watch->done = std::move(done);
    watch->receiver = receiver != 0 && m_x ? m_x->clientOf(receiver) : 0;
    watch->quiet = new QTimer(this);
    watch->quiet->setSingleShot(true);
    watch->quiet->setInterval(quietMs);
    connect(watch->quiet, &QTimer::timeout, this, [this, id] {
        const auto it = m_watches.constFind(id);
        if (it != m_watches.constEnd() && (*it)->fetched && !transfersRunning()) {
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives forget().
            const std::shared_ptr<Watch> ended = *it;
            forget(id);
            ended->done(id);
        }
    });
    watch->limit = new QTimer(this);
    watch->limit->setSingleShot(true);
    connect(watch->limit, &QTimer::timeout, this, [this, id] {
        if (const std::shared_ptr<Watch> ended = m_watches.value(id)) {
            forget(id);
            ended->done(id);
        }
    });
    watch->limit->start(limitMs);
    m_watches.insert(id, watch);
}

void SelectionWorker::forget(int id) {
    if (const std::shared_ptr<Watch> watch = m_watches.take(id)) {
        watch->quiet->deleteLater();
        watch->limit->deleteLater();
    }
}

// Handing over
// ---------------------------------------------------------------------------------------------------------

void SelectionWorker::handOver(int limitMs, std::function<void(bool)> done) {
    if (!m_x || !m_x->isValid() || !m_owned || m_handOver) {
        done(!m_owned);
        return;
    }
    xcb_connection_t *c = m_x->get();
    const xcb_window_t manager = selectionOwner("CLIPBOARD_MANAGER");
    m_handOver = std::make_unique<HandOver>();
    m_handOver->done = std::move(done);
    if (manager != XCB_NONE) {
        // The desktop's manager asks us for each of these targets, then answers our request.
        QList<xcb_atom_t> targets;
        for (const SelectionFormat &format : std::as_const(m_formats)) {
            targets.append(m_x->atom(format.target));
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, m_x->window(), m_x->atom("_VELMORA_HAND_OVER"),
                            XCB_ATOM_ATOM, 32, quint32(targets.size()), targets.constData());
        xcb_convert_selection(c, m_x->window(), m_x->atom("CLIPBOARD_MANAGER"), m_x->atom("SAVE_TARGETS"),
                              m_x->atom("_VELMORA_HAND_OVER"), m_ownTime);
        m_x->flush();
        m_handOver->protocol = true;
    } else if (!m_holders.isEmpty()) {
        // A history keeper has our content already and takes the clipboard once we are gone.
        finishHandOver(true);
        return;
    } else if (!historyKeeperRuns()) {
        finishHandOver(false);
        return;
    }
    m_handOver->limit = new QTimer(this);
    m_handOver->limit->setSingleShot(true);
    connect(m_handOver->limit, &QTimer::timeout, this, [this] { finishHandOver(false); });
    m_handOver->limit->start(limitMs);
}

xcb_window_t SelectionWorker::selectionOwner(const QByteArray &selection) {
    xcb_connection_t *c = m_x->get();
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_x->atom(selection)), nullptr);
    const xcb_window_t owner = reply ? reply->owner : XCB_NONE;
    std::free(reply);
    return owner;
}

bool SelectionWorker::historyKeeperRuns() {
    xcb_connection_t *c = m_x->get();
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, m_x->root()), nullptr);
    if (tree == nullptr) {
        return false;
    }
    const xcb_window_t *children = xcb_query_tree_children(tree);
    const QList<xcb_window_t> windows(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    return std::any_of(windows.cbegin(), windows.cend(), [this](xcb_window_t window) {
        const auto [instance, klass] = m_x->wmClass(window);
        return isClipboardManagerName(instance) || isClipboardManagerName(klass);
    });
}

void SelectionWorker::finishHandOver(bool kept) {
    const std::unique_ptr<HandOver> handOver = std::move(m_handOver);
    if (handOver->limit != nullptr) {
        handOver->limit->deleteLater();
    }
    handOver->done(kept);
}

// Events
// ---------------------------------------------------------------------------------------------------------

void SelectionWorker::onEvent(const void *raw) {
    const auto *event = static_cast<const xcb_generic_event_t *>(raw);
    const quint8 type = event->response_type & kEventMask;
    switch (type) {
    case XCB_SELECTION_REQUEST:
        serve(event);
        return;
    case XCB_DESTROY_NOTIFY: {
        const auto *destroy = reinterpret_cast<const xcb_destroy_notify_event_t *>(event);
        if (m_tracked.remove(destroy->window)) {
            const quint32 client = m_x->clientOf(destroy->window);
            m_managers.remove(client);
            m_early.remove(client);
        }
        return;
    }
    case XCB_SELECTION_CLEAR: {
        const auto *clear = reinterpret_cast<const xcb_selection_clear_event_t *>(event);
        if (clear->selection == m_x->atom("CLIPBOARD")) {
            m_owned = false;
            if (!m_fixesEvent) {
                xcb_connection_t *c = m_x->get();
                xcb_get_selection_owner_reply_t *owner =
                    xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clear->selection), nullptr);
                ownerChanged(owner ? owner->owner : XCB_NONE, XCB_CURRENT_TIME);
                std::free(owner);
            }
        }
        return;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if (m_handOver && m_handOver->protocol && notify->requestor == m_x->window() &&
            notify->selection == m_x->atom("CLIPBOARD_MANAGER")) {
            finishHandOver(notify->property != XCB_NONE);
            return;
        }
        if (m_save && notify->requestor == m_x->window() && notify->target == m_save->current &&
            !m_save->incremental) {
            received(notify->property);
        }
        return;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (notify->window == m_x->window()) {
            if (m_save && m_save->incremental && notify->atom == m_x->atom("_VELMORA_SAVE") &&
                notify->state == XCB_PROPERTY_NEW_VALUE) {
                answered();
                const std::optional<XProperty> piece =
                    m_x->property(m_x->window(), notify->atom, true, kFormatLimit);
                if (!piece || piece->data.isEmpty()) {
                    Save &save = *m_save;
                    save.incremental = false;
                    if (save.overflow) {
                        requestNext();
                    } else {
                        keep(save.chunkType, save.chunkFormat, save.chunks);
                    }
                    return;
                }
                m_save->chunkType = piece->type;
                m_save->chunkFormat = piece->format;
                if (m_save->chunks.size() + piece->data.size() > kFormatLimit) {
                    m_save->overflow = true;
                    m_save->chunks.clear();
                } else if (!m_save->overflow) {
                    m_save->chunks.append(piece->data);
                }
                m_x->flush();
            }
            return;
        }
        if (notify->state == XCB_PROPERTY_DELETE) {
            if (const auto transfer = m_transfers.value(transferKey(notify->window, notify->atom))) {
                sendChunk(*transfer);
            }
        }
        return;
    }
    default:
        break;
    }
    if (m_fixesEvent && type == m_fixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->selection == m_x->atom("CLIPBOARD")) {
            ownerChanged(notify->owner, notify->selection_timestamp);
        }
    }
}

} // namespace velmora
