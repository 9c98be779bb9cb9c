#include "platform/input/KeyPoster.h"

#include "platform/input/HotKeyGrabs.h"
#include "platform/workspace/Workspace.h"
#include "platform/x11/XConnection.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>
#include <xcb/xtest.h>
// This header names a field "explicit", which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

namespace velmora {

namespace {

// A spare key keeps its borrowed keysym this long, so that receivers that read the new keymap late still
// read it with the keysym in it.
constexpr int kSpareLifetimeMs = 1000;

struct KeymapDeleter {
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state *state) const { xkb_state_unref(state); }
};

} // namespace

/// Where a keysym is on the keyboard: its key code, the layout it needs, and whether Shift gives it.
struct KeyPoster::Key {
    xcb_keycode_t code = 0;
    xkb_layout_index_t layout = 0;
    bool shift = false;
    bool otherLayout = false;
};

KeyPoster::KeyPoster(QObject *parent) : QObject(parent), m_x(std::make_unique<XConnection>()) {
    if (!m_x->isValid()) {
        return;
    }
    const xcb_query_extension_reply_t *xtest = xcb_get_extension_data(m_x->get(), &xcb_test_id);
    m_xtest = xtest && xtest->present;
    m_xkb = xkb_x11_setup_xkb_extension(m_x->get(), XKB_X11_MIN_MAJOR_XKB_VERSION,
                                        XKB_X11_MIN_MINOR_XKB_VERSION, XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS,
                                        nullptr, nullptr, nullptr, nullptr) == 1;
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    m_spareTimer = new QTimer(this);
    m_spareTimer->setSingleShot(true);
    connect(m_spareTimer, &QTimer::timeout, this, &KeyPoster::restoreSpare);
}

KeyPoster::~KeyPoster() {
    restoreSpare();
    if (m_context) {
        xkb_context_unref(static_cast<xkb_context *>(m_context));
    }
}

KeyPoster &KeyPoster::shared() {
    static KeyPoster *poster = new KeyPoster(QCoreApplication::instance());
    return *poster;
}

bool KeyPoster::isAvailable() const {
    return m_x->isValid() && m_xtest && m_xkb;
}

std::optional<KeyPoster::Key> KeyPoster::keyFor(quint32 keysym, void *keymapPointer, void *statePointer) {
    auto *keymap = static_cast<xkb_keymap *>(keymapPointer);
    auto *state = static_cast<xkb_state *>(statePointer);
    const xkb_keycode_t first = xkb_keymap_min_keycode(keymap);
    const xkb_keycode_t last = std::min<xkb_keycode_t>(xkb_keymap_max_keycode(keymap), 255);
    const auto has = [&](xkb_keycode_t code, xkb_layout_index_t layout, xkb_level_index_t level) {
        const xkb_keysym_t *syms = nullptr;
        const int count = xkb_keymap_key_get_syms_by_level(keymap, code, layout, level, &syms);
        return count == 1 && syms[0] == keysym;
    };
    // The active layout first, unshifted, then shifted; then the other layouts.
    for (const xkb_level_index_t level : {0u, 1u}) {
        for (xkb_keycode_t code = first; code <= last; ++code) {
            const xkb_layout_index_t layout = xkb_state_key_get_layout(state, code);
            if (layout != XKB_LAYOUT_INVALID && has(code, layout, level)) {
                return Key{xcb_keycode_t(code), layout, level == 1, false};
            }
        }
    }
    for (xkb_keycode_t code = first; code <= last; ++code) {
        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, code);
        for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
            if (has(code, layout, 0)) {
                return Key{xcb_keycode_t(code), layout, false, true};
            }
        }
    }
    // Nowhere in this keymap (a Latin letter under a Cyrillic-only layout): lend it to a key code without
    // keys.
    for (xkb_keycode_t code = last; code >= first && code > 8; --code) {
        if (xkb_keymap_num_layouts_for_key(keymap, code) == 0) {
            restoreSpare();
            xcb_keysym_t syms[2] = {keysym, keysym};
            xcb_change_keyboard_mapping(m_x->get(), 1, xcb_keycode_t(code), 2, syms);
            m_x->sync();
            m_spare = xcb_keycode_t(code);
            return Key{xcb_keycode_t(code), 0, false, false};
        }
    }
    return std::nullopt;
}

void KeyPoster::restoreSpare() {
    if (m_spare != 0 && m_x->isValid()) {
        xcb_keysym_t none[2] = {0, 0};
        xcb_change_keyboard_mapping(m_x->get(), 1, m_spare, 2, none);
        m_x->flush();
    }
    m_spare = 0;
}

bool KeyPoster::post(const KeyChord &chord) {
    if (!isAvailable()) {
        return false;
    }
    xcb_connection_t *c = m_x->get();
    const int32_t device = xkb_x11_get_core_keyboard_device_id(c);
    // Read afresh each time: the user may have switched layout or keymap since the last chord.
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(xkb_x11_keymap_new_from_device(
        static_cast<xkb_context *>(m_context), c, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return false;
    }
    std::unique_ptr<xkb_state, StateDeleter> state(xkb_x11_state_new_from_device(keymap.get(), c, device));
    if (!state) {
        return false;
    }
    const std::optional<Key> key = keyFor(chord.keysym, keymap.get(), state.get());
    if (!key) {
        return false;
    }

    // The modifier keys by their role, whatever the layout calls them.
    xcb_get_modifier_mapping_reply_t *mapping =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (!mapping) {
        return false;
    }
    const xcb_keycode_t *modifierCodes = xcb_get_modifier_mapping_keycodes(mapping);
    const int perModifier = mapping->keycodes_per_modifier;
    const auto codeOf = [&](int index) {
        for (int i = 0; i < perModifier; ++i) {
            if (const xcb_keycode_t code = modifierCodes[index * perModifier + i]) {
                return code;
            }
        }
        return xcb_keycode_t(0);
    };
    QList<xcb_keycode_t> hold;
    // The X modifiers that the held keys give: a modifier's mask bit is its index in the map.
    quint16 heldMask = 0;
    const auto holdModifier = [&](int index) {
        hold.append(codeOf(index));
        heldMask |= quint16(1u << index);
    };
    if (chord.modifiers.testFlag(ChordModifier::Control)) {
        holdModifier(XCB_MAP_INDEX_CONTROL);
    }
    if (chord.modifiers.testFlag(ChordModifier::Shift) || key->shift) {
        holdModifier(XCB_MAP_INDEX_SHIFT);
    }
    if (chord.modifiers.testFlag(ChordModifier::Alt)) {
        holdModifier(XCB_MAP_INDEX_1);
    }
    if (chord.modifiers.testFlag(ChordModifier::Super)) {
        holdModifier(XCB_MAP_INDEX_4);
    }
    std::free(mapping);
    if (hold.contains(xcb_keycode_t(0))) {
        return false;
    }

    const auto fake = [&](uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    // A hot key of ours may be this very chord (a stored Ctrl+V): it must not catch what we post.
    const HotKeyGrabs::StandAside aside(key->code, heldMask);
    // Whatever is still held goes up first: the user's modifier would turn Ctrl+V into another chord.
    if (xcb_query_keymap_reply_t *down = xcb_query_keymap_reply(c, xcb_query_keymap(c), nullptr)) {
        for (int code = 8; code < 256; ++code) {
            if (down->keys[code / 8] & (1 << (code % 8))) {
                fake(XCB_KEY_RELEASE, xcb_keycode_t(code));
            }
        }
        std::free(down);
    }
    // Sticky keys may have latched a modifier; a latch would apply to our key.
    xcb_xkb_latch_lock_state(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 0, 0, 0xff, 0, 0);

    const xkb_layout_index_t locked = xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_LOCKED);
    if (key->otherLayout) {
        xcb_xkb_latch_lock_state(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, uint8_t(key->layout), 0, 0, 0);
    }
    for (const xcb_keycode_t code : std::as_const(hold)) {
        fake(XCB_KEY_PRESS, code);
    }
    fake(XCB_KEY_PRESS, key->code);
    fake(XCB_KEY_RELEASE, key->code);
    for (auto it = hold.crbegin(); it != hold.crend(); ++it) {
        fake(XCB_KEY_RELEASE, *it);
    }
    m_x->sync();
    if (key->otherLayout) {
        xcb_xkb_latch_lock_state(c, XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, uint8_t(locked), 0, 0, 0);
    }
    if (m_spare != 0) {
        m_spareTimer->start(kSpareLifetimeMs);
    }
    m_x->sync();
    return true;
}

bool KeyPoster::postTo(Workspace &workspace, quint32 window, const KeyChord &chord) {
    return workspace.hasFocus(window) && post(chord);
}

} // namespace velmora
