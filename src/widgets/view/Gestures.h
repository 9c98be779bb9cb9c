#pragma once

#include "widgets/view/GestureRecognizer.h"

#include <functional>

namespace velmora {

/// Runs with the widget and the recogniser that sent its action; it reads state, location and translation
/// from the recogniser.
using GestureHandler = std::function<void(QWidget *view, GestureRecognizer *recognizer)>;

/// Click, pan and press gestures that call a handler. A widget has one handler of each kind: the latest set
/// serves every recogniser of that kind on the widget. Each add puts one more recogniser on the widget.
namespace Gestures {
/// Sets the widget's handler of the kind, then adds a recogniser of that kind, and returns it.
GestureRecognizer *add(QWidget *view, GestureRecognizer::Kind kind, GestureHandler handler,
                       GestureRecognizer::ShouldBegin shouldBegin = {});
/// Replaces the handler alone; no recogniser is added.
void setHandler(QWidget *view, GestureRecognizer::Kind kind, GestureHandler handler);
[[nodiscard]] GestureHandler handler(const QWidget *view, GestureRecognizer::Kind kind);
} // namespace Gestures

// The kit's names.
inline GestureRecognizer *addClickGestureWithDelegate(QWidget *view, GestureRecognizer::ShouldBegin delegate,
                                                      GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Click, std::move(handler), std::move(delegate));
}
inline GestureRecognizer *addClickGestureWithHandler(QWidget *view, GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Click, std::move(handler));
}
inline GestureRecognizer *addPanGestureWithDelegate(QWidget *view, GestureRecognizer::ShouldBegin delegate,
                                                    GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Pan, std::move(handler), std::move(delegate));
}
inline GestureRecognizer *addPanGestureWithHandler(QWidget *view, GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Pan, std::move(handler));
}
inline GestureRecognizer *addPressGestureWithDelegate(QWidget *view, GestureRecognizer::ShouldBegin delegate,
                                                      GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Press, std::move(handler), std::move(delegate));
}
inline GestureRecognizer *addPressGestureWithHandler(QWidget *view, GestureHandler handler) {
    return Gestures::add(view, GestureRecognizer::Kind::Press, std::move(handler));
}
inline void setClickGestureHandler(QWidget *view, GestureHandler handler) {
    Gestures::setHandler(view, GestureRecognizer::Kind::Click, std::move(handler));
}
inline void setPanGestureHandler(QWidget *view, GestureHandler handler) {
    Gestures::setHandler(view, GestureRecognizer::Kind::Pan, std::move(handler));
}
inline void setPressGestureHandler(QWidget *view, GestureHandler handler) {
    Gestures::setHandler(view, GestureRecognizer::Kind::Press, std::move(handler));
}
[[nodiscard]] inline GestureHandler clickGestureHandler(const QWidget *view) {
    return Gestures::handler(view, GestureRecognizer::Kind::Click);
}
[[nodiscard]] inline GestureHandler panGestureHandler(const QWidget *view) {
    return Gestures::handler(view, GestureRecognizer::Kind::Pan);
}
[[nodiscard]] inline GestureHandler pressGestureHandler(const QWidget *view) {
    return Gestures::handler(view, GestureRecognizer::Kind::Press);
}

// The account side's names.
inline GestureRecognizer *addClickGesture(QWidget *view, GestureHandler handler,
                                          GestureRecognizer::ShouldBegin delegate = {}) {
    return Gestures::add(view, GestureRecognizer::Kind::Click, std::move(handler), std::move(delegate));
}
inline GestureRecognizer *addPanGesture(QWidget *view, GestureHandler handler,
                                        GestureRecognizer::ShouldBegin delegate = {}) {
    return Gestures::add(view, GestureRecognizer::Kind::Pan, std::move(handler), std::move(delegate));
}
inline GestureRecognizer *addPressGesture(QWidget *view, GestureHandler handler,
                                          GestureRecognizer::ShouldBegin delegate = {}) {
    return Gestures::add(view, GestureRecognizer::Kind::Press, std::move(handler), std::move(delegate));
}

} // namespace velmora
