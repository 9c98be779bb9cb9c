#include "foundation/bookkeeping/ThemeHandlers.h"

#include "foundation/bookkeeping/ObjectSlots.h"
#include "platform/appearance/Appearance.h"

#include <memory>

namespace velmora {
namespace {

constexpr const char *kSystemTheme = "systemThemeChangedHandler";
constexpr const char *kAppTheme = "appThemeChangedHandler";

// The handler and the one connection that calls it; the connection ends with the object.
struct Observation {
    std::shared_ptr<const ThemeChangedHandler> handler;
    QMetaObject::Connection connection;
};

void set(QObject *self, const char *key, ThemeChangedHandler handler, void (Appearance::*signal)(bool)) {
    if (self == nullptr) {
        return;
    }
    if (!handler) {
        if (auto *observation = ObjectSlots::get<Observation>(self, key)) {
            QObject::disconnect(observation->connection);
        }
        ObjectSlots::erase(self, key);
        return;
    }
    Observation &observation = ObjectSlots::ensure<Observation>(self, key);
    observation.handler = std::make_shared<const ThemeChangedHandler>(std::move(handler));
    if (!observation.connection) {
        observation.connection =
            QObject::connect(&Appearance::shared(), signal, self, [self, key](bool dark) {
                if (auto *current = ObjectSlots::get<Observation>(self, key)) {
                    const std::shared_ptr<const ThemeChangedHandler> run = current->handler;
                    (*run)(self, dark);
                }
            });
    }
}

ThemeChangedHandler get(const QObject *self, const char *key) {
    const auto *observation = ObjectSlots::get<Observation>(self, key);
    return observation != nullptr && observation->handler ? *observation->handler : ThemeChangedHandler();
}

} // namespace

ThemeChangedHandler systemThemeChangedHandler(const QObject *self) {
    return get(self, kSystemTheme);
}

ThemeChangedHandler appThemeChangedHandler(const QObject *self) {
    return get(self, kAppTheme);
}

void setSystemThemeChangedHandler(QObject *self, ThemeChangedHandler handler) {
    set(self, kSystemTheme, std::move(handler), &Appearance::darkChanged);
}

bool hasSystemThemeChangedHandler(const QObject *self) {
    return ObjectSlots::get<Observation>(self, kSystemTheme) != nullptr;
}

void setAppThemeChangedHandler(QObject *self, ThemeChangedHandler handler) {
    set(self, kAppTheme, std::move(handler), &Appearance::paletteDarkChanged);
}

bool hasAppThemeChangedHandler(const QObject *self) {
    return ObjectSlots::get<Observation>(self, kAppTheme) != nullptr;
}

} // namespace velmora
