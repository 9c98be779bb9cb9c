#include "platform/input/HotKeyGrabs.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/ModifierFlags.h"
#include "platform/x11/Freed.h"
#include "platform/x11/XConnection.h"

#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
// xkb.h names a member `explicit`.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <algorithm>
#include <cstdlib>

namespace velmora {

namespace {

constexpr quint8 kEventMask = 0x7f;
constexpr quint32 kNumLockKeysym = 0xff7f;
/// The eight core modifier bits of an event's state; the bits above carry the XKB group.
constexpr quint16 kCoreModifiers = 0xff;

} // namespace

struct HotKeyGrabs::Grab {
    Combination combination;
    quint8 keycode = 0;
    /// The X modifiers of the combination, without any Lock.
    quint16 modifiers = 0;
    /// The exact modifier masks grabbed, one per Lock variant.
    QList<quint16> variants;
};

HotKeyGrabs::StandAside::StandAside(quint8 keycode, quint16 xModifiers) {
    for (HotKeyGrabs *grabs : std::as_const(live())) {
        for (const Grab &grab : grabs->m_grabs) {
            if (grab.keycode == keycode && grab.modifiers == xModifiers) {
                m_released.emplace_back(grabs, grab.combination);
            }
        }
    }
    // ungrab() waits for the server, so no key that is posted after this reaches our grab.
    for (const auto &[grabs, combination] : m_released) {
        grabs->ungrab(combination);
    }
}

HotKeyGrabs::StandAside::~StandAside() {
    for (const auto &[grabs, combination] : m_released) {
        if (!grabs.isNull() && grabs->grab(combination) != Result::Taken) {
            Q_EMIT grabs->lost(combination);
        }
    }
}

QList<HotKeyGrabs *> &HotKeyGrabs::live() {
    static QList<HotKeyGrabs *> instances;
    return instances;
}

HotKeyGrabs::HotKeyGrabs(QObject *parent) : QObject(parent), m_x(std::make_unique<XConnection>()) {
    live().append(this);
    if (!m_x->isValid()) {
        return;
    }
    xcb_connection_t *c = m_x->get();
    // Ask for presses without the made-up releases between them while a key repeats. A server without XKB
    // sends those releases; onEvent tells them by their time.
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(c, &xcb_xkb_id);
    if (xkb != nullptr && xkb->present != 0) {
        const Freed use(xcb_xkb_use_extension_reply(
            c, xcb_xkb_use_extension(c, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
        if (use && use->supported != 0) {
            const Freed flags(xcb_xkb_per_client_flags_reply(
                c,
                xcb_xkb_per_client_flags(c, XCB_XKB_ID_USE_CORE_KBD,
                                         XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT,
                                         XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT, 0, 0, 0),
                nullptr));
            m_detectableRepeat =
                flags && (flags->value & XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT) != 0;
            // A client of XKB hears of new keymaps and modifier maps through its events only.
            const quint16 events = XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
            const quint16 parts = XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS |
                                  XCB_XKB_MAP_PART_MODIFIER_MAP | XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS |
                                  XCB_XKB_MAP_PART_KEY_ACTIONS | XCB_XKB_MAP_PART_KEY_BEHAVIORS |
                                  XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
            const xcb_xkb_select_events_details_t none{};
            xcb_xkb_select_events_aux(c, XCB_XKB_ID_USE_CORE_KBD, events, 0, events, parts, parts, &none);
            m_xkbEvent = xkb->first_event;
        }
    }
    readLockMasks();
    connect(m_x.get(), &XConnection::event, this,
            [this](const xcb_generic_event_t *event) { onEvent(event); });
}

HotKeyGrabs::~HotKeyGrabs() {
    live().removeOne(this);
    ungrabAll();
}

bool HotKeyGrabs::isValid() const {
    return m_x->isValid();
}

void HotKeyGrabs::readLockMasks() {
    xcb_connection_t *c = m_x->get();
    m_numLockMask = 0;
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(c);
    xcb_keycode_t *numLockKeys =
        symbols != nullptr ? xcb_key_symbols_get_keycode(symbols, kNumLockKeysym) : nullptr;
    const Freed mapping(xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr));
    if (mapping && numLockKeys != nullptr) {
        const xcb_keycode_t *keys = xcb_get_modifier_mapping_keycodes(mapping.value);
        const int perModifier = mapping->keycodes_per_modifier;
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < perModifier; ++i) {
                const xcb_keycode_t key = keys[modifier * perModifier + i];
                for (const xcb_keycode_t *numLock = numLockKeys; key != 0 && *numLock != XCB_NO_SYMBOL;
                     ++numLock) {
                    if (*numLock == key) {
                        m_numLockMask = quint16(1u << modifier);
                    }
                }
            }
        }
    }
    std::free(numLockKeys);
    if (symbols != nullptr) {
        xcb_key_symbols_free(symbols);
    }
    // Num Lock on Lock itself, or on a modifier of a combination, would make variants of other combinations.
    if (m_numLockMask == XCB_MOD_MASK_LOCK || m_numLockMask == XCB_MOD_MASK_SHIFT ||
        m_numLockMask == XCB_MOD_MASK_CONTROL) {
        m_numLockMask = 0;
    }
}

HotKeyGrabs::Result HotKeyGrabs::grab(Combination combination) {
    if (!isValid()) {
        return Result::NoDisplay;
    }
    combination.modifiers &= ModifierFlag::Modifiers;
    if (isGrabbed(combination)) {
        return Result::Taken;
    }
    const std::optional<quint8> keycode = KeyCodeTable::keycodeForVirtualKey(combination.keyCode);
    if (!keycode) {
        return Result::NoSuchKey;
    }
    Grab grab{combination, *keycode, KeyCodeTable::xMaskForModifierFlags(combination.modifiers), {}};
    if (!take(grab)) {
        return Result::HeldElsewhere;
    }
    m_grabs.push_back(std::move(grab));
    return Result::Taken;
}

bool HotKeyGrabs::take(Grab &grab) {
    xcb_connection_t *c = m_x->get();
    QList<quint16> masks{0, XCB_MOD_MASK_LOCK};
    if (m_numLockMask != 0 && (grab.modifiers & m_numLockMask) == 0) {
        masks << m_numLockMask << quint16(m_numLockMask | XCB_MOD_MASK_LOCK);
    }
    QList<xcb_void_cookie_t> cookies;
    for (const quint16 lock : masks) {
        cookies << xcb_grab_key_checked(c, 0, m_x->root(), grab.modifiers | lock, grab.keycode,
                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    bool refused = false;
    grab.variants.clear();
    for (qsizetype i = 0; i < cookies.size(); ++i) {
        const Freed error(xcb_request_check(c, cookies[i]));
        if (error) {
            // BadAccess: another client has it. Any other error leaves the combination just as unusable.
            refused = true;
        } else {
            grab.variants << quint16(grab.modifiers | masks[i]);
        }
    }
    if (refused) {
        release(grab);
        grab.variants.clear();
        // Let go before anyone is told that the keys are not ours.
        m_x->sync();
        return false;
    }
    return true;
}

void HotKeyGrabs::release(const Grab &grab) {
    xcb_connection_t *c = m_x->get();
    for (const quint16 mask : grab.variants) {
        xcb_ungrab_key(c, grab.keycode, m_x->root(), mask);
    }
    m_down.removeAll(grab.keycode);
}

void HotKeyGrabs::ungrab(Combination combination) {
    combination.modifiers &= ModifierFlag::Modifiers;
    const auto it = std::find_if(m_grabs.begin(), m_grabs.end(),
                                 [&](const Grab &grab) { return grab.combination == combination; });
    if (it == m_grabs.end()) {
        return;
    }
    release(*it);
    m_grabs.erase(it);
    m_x->sync();
}

void HotKeyGrabs::ungrabAll() {
    if (m_grabs.empty() || !isValid()) {
        m_grabs.clear();
        return;
    }
    for (const Grab &grab : m_grabs) {
        release(grab);
    }
    m_grabs.clear();
    m_x->sync();
}

bool HotKeyGrabs::isGrabbed(Combination combination) const {
    combination.modifiers &= ModifierFlag::Modifiers;
    return std::any_of(m_grabs.begin(), m_grabs.end(),
                       [&](const Grab &grab) { return grab.combination == combination; });
}

QList<HotKeyGrabs::Combination> HotKeyGrabs::grabbed() const {
    QList<Combination> result;
    for (const Grab &grab : m_grabs) {
        result << grab.combination;
    }
    return result;
}

void HotKeyGrabs::retakeAll() {
    m_retakePending = false;
    if (!isValid()) {
        return;
    }
    // The server keeps our grabs through a new keymap; only Num Lock on another modifier calls for other
    // variants. Such bursts also come when another keyboard device (XTEST's, say) starts to type, often with
    // a key already down: letting go then, even for a moment, would hand that press to the focused window.
    const quint16 oldNumLockMask = m_numLockMask;
    readLockMasks();
    if (m_numLockMask == oldNumLockMask) {
        return;
    }
    xcb_connection_t *c = m_x->get();
    QList<Combination> lostOnes;
    for (auto it = m_grabs.begin(); it != m_grabs.end();) {
        // The new variants are taken before the old ones go, so the combination is never without a grab.
        const QList<quint16> oldVariants = it->variants;
        const bool taken = take(*it);
        for (const quint16 mask : oldVariants) {
            if (!taken || !it->variants.contains(mask)) {
                xcb_ungrab_key(c, it->keycode, m_x->root(), mask);
            }
        }
        if (taken) {
            ++it;
        } else {
            lostOnes << it->combination;
            it = m_grabs.erase(it);
        }
    }
    m_x->sync();
    for (const Combination &combination : lostOnes) {
        Q_EMIT lost(combination);
    }
}

void HotKeyGrabs::onEvent(const void *raw) {
    const auto *event = static_cast<const xcb_generic_event_t *>(raw);
    const quint8 kind = event->response_type & kEventMask;
    const bool keymapChanged =
        (kind == XCB_MAPPING_NOTIFY &&
         static_cast<const xcb_mapping_notify_event_t *>(raw)->request != XCB_MAPPING_POINTER) ||
        (m_xkbEvent != 0 && kind == m_xkbEvent);
    if (keymapChanged) {
        // A new layout comes as a burst of these; take the grabs again once, after the burst.
        if (!m_retakePending) {
            m_retakePending = true;
            QTimer::singleShot(0, this, [this] { retakeAll(); });
        }
        return;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) {
        return;
    }
    const auto *key = static_cast<const xcb_key_press_event_t *>(raw);
    if (kind == XCB_KEY_RELEASE) {
        m_down.removeAll(key->detail);
        m_releasedKeycode = key->detail;
        m_releasedTime = key->time;
        return;
    }
    const quint16 modifiers = key->state & kCoreModifiers & ~quint16(XCB_MOD_MASK_LOCK | m_numLockMask);
    const auto it = std::find_if(m_grabs.begin(), m_grabs.end(), [&](const Grab &grab) {
        return grab.keycode == key->detail && grab.modifiers == modifiers;
    });
    const bool madeUpRelease =
        !m_detectableRepeat && key->detail == m_releasedKeycode && key->time == m_releasedTime;
    const bool repeat = m_down.contains(key->detail) || madeUpRelease;
    if (!m_down.contains(key->detail)) {
        m_down << key->detail;
    }
    if (it != m_grabs.end() && !repeat) {
        Q_EMIT pressed(it->combination);
    }
}

} // namespace velmora
