#include "platform/appearance/Appearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QGuiApplication>

namespace velmora {
namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// Older portals wrap the value in a second variant.
QVariant unwrapped(QVariant value) {
    while (value.typeId() == qMetaTypeId<QDBusVariant>()) {
        value = qvariant_cast<QDBusVariant>(value).variant();
    }
    return value;
}

std::optional<bool> fromValue(const QVariant &value) {
    const QVariant plain = unwrapped(value);
    bool ok = false;
    const uint scheme = plain.toUInt(&ok);
    return ok ? Appearance::darkFromColorScheme(scheme) : std::nullopt;
}

} // namespace

Appearance &Appearance::shared() {
    static auto *appearance = new Appearance(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return *appearance;
}

Appearance::Appearance(const QDBusConnection &bus, QObject *parent) : QObject(parent), m_bus(bus) {
    m_paletteDark = isDarkPalette(QGuiApplication::palette());
    m_dark = m_paletteDark;
    QCoreApplication::instance()->installEventFilter(this);
    if (m_bus.isConnected()) {
        m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(settingChanged(QDBusMessage)));
        readPortal();
    }
}

bool Appearance::isDark() const {
    return m_dark;
}

bool Appearance::isPaletteDark() const {
    return m_paletteDark;
}

std::optional<bool> Appearance::darkFromColorScheme(uint scheme) {
    switch (scheme) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return std::nullopt;
    }
}

bool Appearance::isDarkPalette(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool Appearance::eventFilter(QObject *watched, QEvent *event) {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
        const bool paletteDark = isDarkPalette(QGuiApplication::palette());
        if (paletteDark != m_paletteDark) {
            m_paletteDark = paletteDark;
            Q_EMIT paletteDarkChanged(paletteDark);
        }
        setPortal(m_portal);
    }
    return QObject::eventFilter(watched, event);
}

void Appearance::settingChanged(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() == 3 && arguments.at(0).toString() == kGroup && arguments.at(1).toString() == kKey) {
        setPortal(fromValue(arguments.at(2)));
    }
}

void Appearance::readPortal() {
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (!reply.isError()) {
            setPortal(fromValue(reply.value().variant()));
        }
    });
}

void Appearance::setPortal(std::optional<bool> portal) {
    m_portal = portal;
    const bool dark = m_portal.value_or(m_paletteDark);
    if (dark != m_dark) {
        m_dark = dark;
        Q_EMIT darkChanged(dark);
    }
}

} // namespace velmora
