#pragma once

#include "widgets/geometry/ViewGeometry.h"

namespace velmora {

/// Frame accessors and placements for the account views, on the engine of `ViewGeometry`, with the rules
/// those views are built on: a frame is written only when a component moves by more than 0.1 (so a layout
/// pass that changes nothing causes no move or resize), and a placement against the parent does nothing
/// without one. Placements return the same object, so they chain.
class ViewFrame {
public:
    static constexpr ViewGeometry::Rules kRules{
        .skipSmallChanges = true, .needsParent = true, .normalised = true};

    explicit ViewFrame(QWidget *view) : m_g(view, kRules) {}

    [[nodiscard]] QWidget *view() const { return m_g.view(); }

    /// Writes the four values when any of them moves by more than 0.1, all four at once.
    void setFrameIfChanged(double x, double y, double width, double height) {
        m_g.setFrame({x, y, width, height});
    }

    [[nodiscard]] double frameX() const { return m_g.x(); }
    [[nodiscard]] double frameLeft() const { return m_g.x(); }
    [[nodiscard]] double frameY() const { return m_g.y(); }
    [[nodiscard]] double frameTop() const { return m_g.y(); }
    [[nodiscard]] double frameWidth() const { return m_g.width(); }
    [[nodiscard]] double frameHeight() const { return m_g.height(); }
    [[nodiscard]] QSizeF frameSize() const { return m_g.size(); }
    [[nodiscard]] QPointF frameOrigin() const { return m_g.origin(); }
    [[nodiscard]] QPointF frameCenter() const { return m_g.center(); }
    [[nodiscard]] double frameCenterX() const { return m_g.centerX(); }
    [[nodiscard]] double frameCenterY() const { return m_g.centerY(); }
    [[nodiscard]] double frameRight() const { return m_g.right(); }
    [[nodiscard]] double frameBottom() const { return m_g.bottom(); }
    [[nodiscard]] double frameMaxX() const { return m_g.maxX(); }
    [[nodiscard]] double frameMaxY() const { return m_g.maxY(); }
    [[nodiscard]] QPointF frameInnerCenter() const { return m_g.centerPoint(); }

    void setFrameX(double v) { m_g.setX(v); }
    void setFrameLeft(double v) { m_g.setX(v); }
    void setFrameY(double v) { m_g.setY(v); }
    void setFrameTop(double v) { m_g.setY(v); }
    void setFrameWidth(double v) { m_g.setWidth(v); }
    void setFrameHeight(double v) { m_g.setHeight(v); }
    void setFrameSize(QSizeF v) { m_g.setSize(v); }
    void setFrameOrigin(QPointF v) { m_g.setOrigin(v); }
    void setFrameCenter(QPointF v) { m_g.setCenter(v); }
    void setFrameCenterX(double v) { m_g.setCenterX(v); }
    void setFrameCenterY(double v) { m_g.setCenterY(v); }
    void setFrameRight(double v) { m_g.setRight(v); }
    void setFrameBottom(double v) { m_g.setBottom(v); }

    ViewFrame &xIs(double v) { return m_g.x_is(v), *this; }
    ViewFrame &leftIs(double v) { return m_g.x_is(v), *this; }
    ViewFrame &yIs(double v) { return m_g.y_is(v), *this; }
    ViewFrame &topIs(double v) { return m_g.y_is(v), *this; }
    ViewFrame &widthIs(double v) { return m_g.width_is(v), *this; }
    ViewFrame &heightIs(double v) { return m_g.height_is(v), *this; }
    ViewFrame &bottomIs(double v) { return m_g.bottom_is(v), *this; }
    ViewFrame &rightIs(double v) { return m_g.right_is(v), *this; }
    ViewFrame &centerXIs(double v) { return m_g.centerX_is(v), *this; }
    ViewFrame &centerYIs(double v) { return m_g.centerY_is(v), *this; }
    ViewFrame &centerIs(double cx, double cy) { return m_g.center_is(cx, cy), *this; }
    ViewFrame &originIs(double x, double y) { return m_g.origin_is(x, y), *this; }
    ViewFrame &sizeIs(double w, double h) { return m_g.size_is(w, h), *this; }
    ViewFrame &frameIs(double x, double y, double w, double h) { return m_g.frame_is(x, y, w, h), *this; }
    /// Each given component; a missing one keeps its value.
    ViewFrame &frameComponentsIs(std::optional<double> x, std::optional<double> y, std::optional<double> w,
                                 std::optional<double> h);
    ViewFrame &offsetXIs(double d) { return m_g.offsetX_is(d), *this; }
    ViewFrame &offsetYIs(double d) { return m_g.offsetY_is(d), *this; }
    ViewFrame &offsetIs(double dx, double dy) {
        return frameIs(frameX() + dx, frameY() + dy, frameWidth(), frameHeight());
    }

    ViewFrame &xEqualTo(const QWidget *o) { return m_g.x_equalTo(o), *this; }
    ViewFrame &leftEqualTo(const QWidget *o) { return m_g.x_equalTo(o), *this; }
    ViewFrame &yEqualTo(const QWidget *o) { return m_g.y_equalTo(o), *this; }
    ViewFrame &topEqualTo(const QWidget *o) { return m_g.y_equalTo(o), *this; }
    ViewFrame &originEqualTo(const QWidget *o) { return m_g.origin_equalTo(o), *this; }
    ViewFrame &rightEqualTo(const QWidget *o) { return m_g.right_equalTo(o), *this; }
    ViewFrame &bottomEqualTo(const QWidget *o) { return m_g.bottom_equalTo(o), *this; }
    ViewFrame &widthEqualTo(const QWidget *o) { return m_g.width_equalTo(o), *this; }
    ViewFrame &heightEqualTo(const QWidget *o) { return m_g.height_equalTo(o), *this; }
    ViewFrame &sizeEqualTo(const QWidget *o) { return m_g.size_equalTo(o), *this; }
    ViewFrame &centerXEqualTo(const QWidget *o) { return m_g.centerX_equalTo(o), *this; }
    ViewFrame &centerYEqualTo(const QWidget *o) { return m_g.centerY_equalTo(o), *this; }
    ViewFrame &centerEqualTo(const QWidget *o) { return m_g.center_equalTo(o), *this; }
    ViewFrame &leftEqualWithOffset(const QWidget *o, double d) {
        return m_g.left_equalWithOffset(o, d), *this;
    }
    ViewFrame &topEqualWithOffset(const QWidget *o, double d) { return m_g.top_equalWithOffset(o, d), *this; }
    ViewFrame &rightEqualWithOffset(const QWidget *o, double d) {
        return m_g.right_equalWithOffset(o, d), *this;
    }
    ViewFrame &bottomEqualWithOffset(const QWidget *o, double d) {
        return m_g.bottom_equalWithOffset(o, d), *this;
    }
    ViewFrame &centerXEqualWithOffset(const QWidget *o, double d) {
        return m_g.centerX_equalWithOffset(o, d), *this;
    }
    ViewFrame &centerYEqualWithOffset(const QWidget *o, double d) {
        return m_g.centerY_equalWithOffset(o, d), *this;
    }
    /// Below, right of, above and left of the other view, `s` apart.
    ViewFrame &topSpaceTo(const QWidget *o, double s) { return m_g.top_spaceTo(o, s), *this; }
    ViewFrame &leftSpaceTo(const QWidget *o, double s) { return m_g.left_spaceTo(o, s), *this; }
    ViewFrame &bottomSpaceTo(const QWidget *o, double s) { return m_g.bottom_spaceTo(o, s), *this; }
    ViewFrame &rightSpaceTo(const QWidget *o, double s) { return m_g.right_spaceTo(o, s), *this; }

    ViewFrame &rightEqualToSuper() { return m_g.right_equalToSuper(), *this; }
    ViewFrame &bottomEqualToSuper() { return m_g.bottom_equalToSuper(), *this; }
    ViewFrame &centerEqualToSuper() { return m_g.center_equalToSuper(), *this; }
    ViewFrame &centerXEqualToSuper() { return m_g.centerX_equalToSuper(), *this; }
    ViewFrame &centerYEqualToSuper() { return m_g.centerY_equalToSuper(), *this; }
    ViewFrame &rightSpaceToSuper(double s) { return m_g.right_spaceToSuper(s), *this; }
    ViewFrame &bottomSpaceToSuper(double s) { return m_g.bottom_spaceToSuper(s), *this; }
    ViewFrame &edgeToSuper(double top, double left, double bottom, double right) {
        return m_g.edgeToSuper(top, left, bottom, right), *this;
    }

protected:
    ViewFrame(QWidget *view, ViewGeometry::Rules rules) : m_g(view, rules) {}
    ViewGeometry m_g;
};

} // namespace velmora
