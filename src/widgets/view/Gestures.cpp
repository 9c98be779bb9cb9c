#include "widgets/view/Gestures.h"

#include <QWidget>

#include <array>

namespace velmora {

namespace {

const QString kSlotName = QStringLiteral("velmoraGestureHandlers");

/// A widget's three handlers, one per kind.
class GestureHandlers : public QObject {
public:
    explicit GestureHandlers(QWidget *view) : QObject(view) { setObjectName(kSlotName); }
    std::array<GestureHandler, 3> handlers;
};

GestureHandlers *slotOf(const QWidget *view) {
    return view ? view->findChild<GestureHandlers *>(kSlotName, Qt::FindDirectChildrenOnly) : nullptr;
}

GestureHandlers *ensureSlot(QWidget *view) {
    GestureHandlers *slot = slotOf(view);
    return slot ? slot : new GestureHandlers(view);
}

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
        const GestureHandler current = Gestures::handler(view, kind);
        if (current) {
            current(view, r);
        }
    });
    return recognizer;
}

void Gestures::setHandler(QWidget *view, GestureRecognizer::Kind kind, GestureHandler handler) {
    if (view != nullptr) {
        ensureSlot(view)->handlers[static_cast<size_t>(kind)] = std::move(handler);
    }
}

GestureHandler Gestures::handler(const QWidget *view, GestureRecognizer::Kind kind) {
    const GestureHandlers *slot = slotOf(view);
    return slot ? slot->handlers[static_cast<size_t>(kind)] : GestureHandler();
}

} // namespace velmora
