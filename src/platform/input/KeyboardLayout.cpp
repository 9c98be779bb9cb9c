#include "platform/input/KeyboardLayout.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/VirtualKey.h"

#include <QGuiApplication>

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <optional>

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

QString usCharacter(quint32 keycode) {
    const std::optional<quint16> virtualKey = KeyCodeTable::virtualKeyForKeycode(keycode);
    return virtualKey ? KeyCodeTable::baseCharacter(*virtualKey) : QString();
}

// The layouts of the keymap that type Latin letters, the one in force first.
QList<xkb_layout_index_t> latinLayouts(xkb_keymap *keymap, xkb_layout_index_t current) {
    QList<xkb_layout_index_t> layouts;
    const xkb_layout_index_t count = xkb_keymap_num_layouts(keymap);
    if (current < count && typesLatin(keymap, current)) {
        layouts << current;
    }
    for (xkb_layout_index_t layout = 0; layout < count; ++layout) {
        if (layout != current && typesLatin(keymap, layout)) {
            layouts << layout;
        }
    }
    return layouts;
}

QString characterIn(xkb_keymap *keymap, quint32 keycode, xkb_layout_index_t current) {
    const QList<xkb_layout_index_t> layouts = latinLayouts(keymap, current);
    return layouts.isEmpty() ? usCharacter(keycode) : textAt(keymap, keycode, layouts.first());
}

QStringList charactersIn(xkb_keymap *keymap, quint32 keycode, xkb_layout_index_t current) {
    const QList<xkb_layout_index_t> layouts = latinLayouts(keymap, current);
    QStringList texts;
    if (layouts.isEmpty()) {
        texts << usCharacter(keycode);
    }
    for (const xkb_layout_index_t layout : layouts) {
        texts << textAt(keymap, keycode, layout);
    }
    texts.removeAll(QString());
    texts.removeDuplicates();
    return texts;
}

/// A compiled keymap with the index of the layout in force.
struct Keymap {
    std::unique_ptr<xkb_keymap, KeymapDeleter> keymap;
    xkb_layout_index_t current = 0;
};

// The X server's keyboard as it is now; none without an X server or its keyboard extension.
std::optional<Keymap> serverKeymap() {
    xcb_connection_t *xcb = connection();
    if (!xcb || !context() ||
        !xkb_x11_setup_xkb_extension(xcb, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr,
                                     nullptr)) {
        return std::nullopt;
    }
    const int32_t device = xkb_x11_get_core_keyboard_device_id(xcb);
    if (device < 0) {
        return std::nullopt;
    }
    Keymap found{std::unique_ptr<xkb_keymap, KeymapDeleter>(
        xkb_x11_keymap_new_from_device(context(), xcb, device, XKB_KEYMAP_COMPILE_NO_FLAGS))};
    if (!found.keymap) {
        return std::nullopt;
    }
    const std::unique_ptr<xkb_state, StateDeleter> state(
        xkb_x11_state_new_from_device(found.keymap.get(), xcb, device));
    found.current = state ? xkb_state_serialize_layout(state.get(), XKB_STATE_LAYOUT_EFFECTIVE) : 0;
    return found;
}

std::optional<Keymap> namedKeymap(const QString &layouts, int current) {
    if (!context() || current < 0) {
        return std::nullopt;
    }
    const QByteArray layoutNames = layouts.toUtf8();
    const xkb_rule_names names{"evdev", "pc105", layoutNames.constData(), nullptr, nullptr};
    Keymap found{std::unique_ptr<xkb_keymap, KeymapDeleter>(
                     xkb_keymap_new_from_names(context(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)),
                 static_cast<xkb_layout_index_t>(current)};
    return found.keymap ? std::optional(std::move(found)) : std::nullopt;
}

} // namespace

namespace KeyboardLayout {

QString characterForKeycode(quint32 keycode) {
    const std::optional<Keymap> keymap = serverKeymap();
    return keymap ? characterIn(keymap->keymap.get(), keycode, keymap->current) : usCharacter(keycode);
}

QString characterForKeycode(quint32 keycode, const QString &layouts, int current) {
    const std::optional<Keymap> keymap = namedKeymap(layouts, current);
    return keymap ? characterIn(keymap->keymap.get(), keycode, keymap->current) : QString();
}

QStringList latinCharactersForKeycode(quint32 keycode) {
    const std::optional<Keymap> keymap = serverKeymap();
    if (!keymap) {
        const QString text = usCharacter(keycode);
        return text.isEmpty() ? QStringList() : QStringList{text};
    }
    return charactersIn(keymap->keymap.get(), keycode, keymap->current);
}

QStringList latinCharactersForKeycode(quint32 keycode, const QString &layouts, int current) {
    const std::optional<Keymap> keymap = namedKeymap(layouts, current);
    return keymap ? charactersIn(keymap->keymap.get(), keycode, keymap->current) : QStringList();
}

} // namespace KeyboardLayout

} // namespace velmora
