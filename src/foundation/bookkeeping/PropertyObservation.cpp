#include "foundation/bookkeeping/PropertyObservation.h"

#include "foundation/bookkeeping/ObjectSlots.h"
#include "foundation/bookkeeping/PropertyWatcher.h"

#include <memory>

namespace velmora {
namespace {

constexpr const char *kWatcher = "kx_propertyValueChangedHandler";

using WatcherPtr = std::shared_ptr<PropertyWatcher>;

PropertyWatcher &watcherOf(QObject *self) {
    WatcherPtr &watcher = ObjectSlots::ensure<WatcherPtr>(self, kWatcher);
    if (!watcher) {
        // Deleted later: the object may go away from inside a handler that the watcher is running.
        watcher = WatcherPtr(new PropertyWatcher(self), [](PropertyWatcher *gone) {
            gone->stop();
            gone->deleteLater();
        });
    }
    return *watcher;
}

} // namespace

void startKvoWithHandler(QObject *self, PropertyChangedHandler handler) {
    if (self == nullptr) {
        return;
    }
    PropertyWatcher &watcher = watcherOf(self);
    watcher.setHandler(std::move(handler));
    watcher.start();
}

void stopKvo(QObject *self) {
    if (self == nullptr) {
        return;
    }
    if (WatcherPtr *watcher = ObjectSlots::get<WatcherPtr>(self, kWatcher); watcher != nullptr && *watcher) {
        (*watcher)->setHandler({});
        (*watcher)->stop();
    }
}

void kvo(QObject *self, bool on) {
    if (self == nullptr) {
        return;
    }
    if (on) {
        watcherOf(self).start();
    } else if (WatcherPtr *watcher = ObjectSlots::get<WatcherPtr>(self, kWatcher);
               watcher != nullptr && *watcher) {
        (*watcher)->stop();
    }
}

} // namespace velmora
