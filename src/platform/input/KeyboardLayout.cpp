#include "platform/input/KeyboardLayout.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/VirtualKey.h"

#include <QGuiApplication>

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace velmora {

namespace {

struct KeymapDeleter {
    void operator()(xkb_keymap *keymap) const { xkb_keymap_unref(keymap); }
};
struct StateDeleter {
    void operator()(xkb_state *state) const { xkb_state_unref(state); }
};
struct ContextDeleter {
    void operator()(xkb_context *context) const { xkb_context_unref(context); }
};

xcb_connection_t *connection() {
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

QString textAt(xkb_keymap *keymap, quint32 keycode, xkb_layout_index_t layout) {
    const xkb_keysym_t *symbols = nullptr;
    const int count = xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &symbols);
    if (count != 1) {
        return {};
    }
    char utf8[16] = {};
    if (xkb_keysym_to_utf8(symbols[0], utf8, sizeof utf8) <= 1) {
        return {};
    }
    return QString::fromUtf8(utf8);
}

// A layout that types Latin letters: the key where A is on a US keyboard gives one.
bool typesLatin(xkb_keymap *keymap, xkb_layout_index_t layout) {
    const std::optional<quint8> keycode = KeyCodeTable::keycodeForVirtualKey(VirtualKey::A);
    const QString text = keycode ? textAt(keymap, *keycode, layout) : QString();
    return text.size() == 1 && text.at(0).unicode() < 0x80 && text.at(0).isLetter();
}

xkb_context *context() {
    static const std::unique_ptr<xkb_context, ContextDeleter> instance(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    return instance.get();
}

QString characterIn(xkb_keymap *keymap, quint32 keycode, xkb_layout_index_t current) {
    if (current < xkb_keymap_num_layouts(keymap) && typesLatin(keymap, current)) {
        return textAt(keymap, keycode, current);
    }
    for (xkb_layout_index_t layout = 0; layout < xkb_keymap_num_layouts(keymap); ++layout) {
        if (typesLatin(keymap, layout)) {
            return textAt(keymap, keycode, layout);
        }
    }
    return {};
}

QString usCharacter(quint32 keycode) {
    const std::optional<quint16> virtualKey = KeyCodeTable::virtualKeyForKeycode(keycode);
    return virtualKey ? KeyCodeTable::baseCharacter(*virtualKey) : QString();
}

} // namespace

namespace KeyboardLayout {

QString characterForKeycode(quint32 keycode) {
    xcb_connection_t *xcb = connection();
    if (!xcb || !xkb_x11_setup_xkb_extension(
                    xcb, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        return usCharacter(keycode);
    }
    const int32_t device = xkb_x11_get_core_keyboard_device_id(xcb);
    if (!context() || device < 0) {
        return usCharacter(keycode);
    }
    const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_x11_keymap_new_from_device(context(), xcb, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap) {
        return usCharacter(keycode);
    }
    const std::unique_ptr<xkb_state, StateDeleter> state(
        xkb_x11_state_new_from_device(keymap.get(), xcb, device));
    const xkb_layout_index_t current =
        state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return characterIn(keymap.get(), keycode, current);
}

QString characterForKeycode(quint32 keycode, const QString &layouts, int current) {
    if (!context() || current < 0) {
        return {};
    }
    const QByteArray layoutNames = layouts.toUtf8();
    const xkb_rule_names names{"evdev", "pc105", layoutNames.constData(), nullptr, nullptr};
    const std::unique_ptr<xkb_keymap, KeymapDeleter> keymap(
        xkb_keymap_new_from_names(context(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    return keymap ? characterIn(keymap.get(), keycode, static_cast<xkb_layout_index_t>(current)) : QString();
}

} // namespace KeyboardLayout

} // namespace velmora
