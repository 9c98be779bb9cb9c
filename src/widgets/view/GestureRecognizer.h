#pragma once

#include <QObject>
#include <QPointF>
#include <QTimer>

#include <functional>

class QWidget;

namespace velmora {

/// A mouse gesture on a widget: a click, a pan (a drag) or a press held still. It watches the widget's left
/// button, takes the presses it follows, and sends its action at each step of the gesture; the action calls
/// the widget's current handler of that kind, so several recognisers of one kind share the latest handler.
/// A child of the widget.
class GestureRecognizer : public QObject {
    Q_OBJECT
public:
    enum class Kind { Click, Pan, Press };
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
    /// Asked when the gesture is about to begin; false lets it fail.
    using ShouldBegin = std::function<bool(const GestureRecognizer &)>;

    GestureRecognizer(QWidget *view, Kind kind, ShouldBegin shouldBegin = {});

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] State state() const { return m_state; }
    [[nodiscard]] QWidget *view() const { return m_view; }
    /// Where the pointer is, in the widget's coordinates.
    [[nodiscard]] QPointF location() const { return m_location; }
    /// How far the pointer has moved since the press.
    [[nodiscard]] QPointF translation() const { return m_location - m_start; }

    /// How long a press must be held before it counts (0.5 s unless set).
    void setMinimumPressDuration(int milliseconds) { m_hold.setInterval(milliseconds); }
    /// How far the pointer may wander during a click or a held press.
    static constexpr double kAllowableMovement = 10;

Q_SIGNALS:
    /// The recogniser's action: once for a click, at each step of a pan or press.
    void action(velmora::GestureRecognizer *recognizer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(State state);
    bool begin();

    QWidget *m_view;
    Kind m_kind;
    ShouldBegin m_shouldBegin;
    State m_state = State::Possible;
    bool m_tracking = false;
    QPointF m_start;
    QPointF m_location;
    QTimer m_hold;
};

} // namespace velmora
