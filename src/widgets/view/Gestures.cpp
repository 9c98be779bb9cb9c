#include "widgets/view/Gestures.h"

#include "foundation/bookkeeping/ObjectSlots.h"

#include <QWidget>

#include <array>
#include <memory>

namespace velmora {

namespace {

constexpr const char *kSlot = "gestureHandlers";

/// A widget's three handlers, one per kind.
using GestureHandlers = std::array<std::shared_ptr<const GestureHandler>, 3>;

} // namespace

GestureRecognizer *Gestures::add(QWidget *view, GestureRecognizer::Kind kind, GestureHandler handler,
                                 GestureRecognizer::ShouldBegin shouldBegin) {
    if (view == nullptr) {
        return nullptr;
    }
    setHandler(view, kind, std::move(handler));
    auto *recognizer = new GestureRecognizer(view, kind, std::move(shouldBegin));
    QObject::connect(recognizer, &GestureRecognizer::action, recognizer, [view, kind](GestureRecognizer *r) {
        // A copy: the handler may replace itself, or delete the widget and its recognisers.
        const GestureHandlers *handlers = ObjectSlots::get<GestureHandlers>(view, kSlot);
        const auto current = handlers ? (*handlers)[static_cast<size_t>(kind)] : nullptr;
        if (current && *current) {
            (*current)(view, r);
        }
    });
    return recognizer;
}

void Gestures::setHandler(QWidget *view, GestureRecognizer::Kind kind, GestureHandler handler) {
    if (view != nullptr) {
        ObjectSlots::ensure<GestureHandlers>(view, kSlot)[static_cast<size_t>(kind)] =
            std::make_shared<const GestureHandler>(std::move(handler));
    }
}

GestureHandler Gestures::handler(const QWidget *view, GestureRecognizer::Kind kind) {
    const GestureHandlers *handlers = ObjectSlots::get<GestureHandlers>(view, kSlot);
    const auto current = handlers ? (*handlers)[static_cast<size_t>(kind)] : nullptr;
    return current ? *current : GestureHandler();
}

} // namespace velmora
