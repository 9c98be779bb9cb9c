#include "reply/insertion/KXTools.h"

#include "foundation/bundle/Workspace.h"
#include "foundation/localization/Localization.h"
#include "kit/permissions/KXPermissionDesktop.h"
#include "platform/input/KeyChord.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/ModifierFlags.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/workspace/Workspace.h"
#include "reply/ReplyHost.h"
#include "reply/insertion/ReplyPasteboard.h"
#include "widgets/alert/Alert.h"
#include "widgets/input/PostKeyboardEvent.h"

#include <QApplication>

namespace velmora {

namespace {

QString frontIdentifier() {
    if (!ReplyHost::isInstalled()) {
        return {};
    }
    const std::optional<FrontApplication> front = ReplyHost::share().preActiveApp();
    return front ? front->identifier() : QString();
}

} // namespace

bool KXTools::isTrusted() {
    return KeyPoster::shared().isAvailable();
}

void KXTools::showAccessibilityAlert() {
    const qint64 chosen = Alert::showModal(
        KXLocalizedString(QStringLiteral("Kind tips")),
        KXLocalizedString(QStringLiteral("Accessibility Tips")), nullptr,
        {KXLocalizedString(QStringLiteral("To Authorize")), KXLocalizedString(QStringLiteral("Cancel"))});
    if (chosen == 0) {
        // There is no settings page to open here: say what the desktop lacks and how it is usually mended.
        static_cast<void>(
            Alert::showModal(KXLocalizedString(QStringLiteral("Kind tips")),
                             KXPermissionDesktop::explanation(KXPermissionAuthType::Accessibility), nullptr,
                             {KXLocalizedString(QStringLiteral("OK"))}));
    }
}

bool KXTools::openAppWithBundleId(const QString &bundleId) {
    if (bundleId.isEmpty()) {
        return false;
    }
    const std::optional<QUrl> app = ext::AppUrl(bundleId);
    if (!app) {
        return false;
    }
    bool opened = false;
    ext::RunAppAtPath(app->toLocalFile(), [&opened](bool started) { opened = started; });
    return opened;
}

bool KXTools::pressKey(quint16 keyCode, quint64 flags) {
    if (!isTrusted()) {
        showAccessibilityAlert();
        return false;
    }
    return postKeyboardEvent(keyCode, flags);
}

bool KXTools::pressKeyTo(quint32 window, quint16 keyCode, quint64 flags) {
    if (!isTrusted()) {
        showAccessibilityAlert();
        return false;
    }
    const std::optional<KeyChord> chord = chordForVirtualKey(keyCode, flags);
    return chord && KeyPoster::shared().postTo(Workspace::shared(), window, *chord);
}

void KXTools::writeAttributeStringToPasteBoard(const AttributedText &text) {
    static_cast<void>(Pasteboard::general().write(ReplyPasteboard::contentOf(text, frontIdentifier())));
}

void KXTools::writeFilesToPasteBoard(const QList<QUrl> &files) {
    static_cast<void>(Pasteboard::general().write(ReplyPasteboard::contentOf(files)));
}

bool KXTools::modifierFlagsIsShift(quint64 flags) {
    return ShortcutFlags::isOnly(flags, ModifierFlag::Shift);
}
bool KXTools::modifierFlagsIsControl(quint64 flags) {
    return ShortcutFlags::isOnly(flags, ModifierFlag::Control);
}
bool KXTools::modifierFlagsIsOption(quint64 flags) {
    return ShortcutFlags::isOnly(flags, ModifierFlag::Option);
}
bool KXTools::modifierFlagsIsCommand(quint64 flags) {
    return ShortcutFlags::isOnly(flags, ModifierFlag::Command);
}
bool KXTools::modifierFlags(quint64 flags, quint64 equalTo) {
    return ShortcutFlags::equal(flags, equalTo);
}
bool KXTools::isModifierFlags(quint64 flags) {
    return ShortcutFlags::isModifierCombination(flags);
}

} // namespace velmora
