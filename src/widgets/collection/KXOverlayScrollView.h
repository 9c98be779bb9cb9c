#pragma once

#include <QScrollArea>

namespace velmora {

/// A scroll area without frame or background whose scroll bars lie over the content and show only while it
/// scrolls. In a sideways list (a horizontal flow layout) the mouse wheel scrolls sideways: the larger of
/// the wheel's two movements, 20 points a notch or as far as a touchpad moved.
class KXOverlayScrollView : public QScrollArea {
    Q_OBJECT
public:
    enum class ScrollerStyle { Legacy = 0, Overlay = 1 };

    explicit KXOverlayScrollView(QWidget *parent = nullptr);

    /// Always overlay: a request for another style is ignored.
    [[nodiscard]] ScrollerStyle scrollerStyle() const { return ScrollerStyle::Overlay; }
    void setScrollerStyle(ScrollerStyle) {}

    /// The visible part of the content.
    [[nodiscard]] QWidget *clipView() const { return viewport(); }

    /// How far the wheel moves a sideways list: per notch without precise deltas, per point with them.
    static constexpr double kLineFactor = 20;
    static constexpr double kPreciseFactor = 1;
    /// The movement that counts: sideways when it is strictly the larger one, else the vertical one.
    [[nodiscard]] static double wheelDelta(QPointF delta) {
        return std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y();
    }

Q_SIGNALS:
    /// The user scrolled the content live, with the wheel.
    void didLiveScroll();

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    [[nodiscard]] bool scrollsSideways() const;
};

} // namespace velmora
