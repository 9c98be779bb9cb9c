#pragma once

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <optional>

namespace velmora {

/// How a family of frame operations writes and measures.
struct FrameRules {
    /// Leave the frame alone unless a component moves by more than 0.1.
    bool skipSmallChanges = false;
    /// Operations that measure the parent do nothing without one (else the parent reads as 0 x 0).
    bool needsParent = false;
    /// Middles, right and lower extents and half sizes of centring are taken from the normalised frame,
    /// so a negative width counts by its magnitude there.
    bool normalised = false;
};

/// Frame arithmetic for laying out hand-built views: accessors for one aspect of a widget's frame, and
/// chainable placements that apply one setter and hand back the same object:
///
///     ViewGeometry(label).size_is(100, 20).left_spaceTo(icon, 8).centerY_equalToSuper();
///
/// Frames are in the parent's coordinates, top-left origin: `top` is y, `bottom` is y + height. Whatever
/// concerns the parent reads the parent's frame size. An object holds its widget weakly and may be kept and
/// used again; once the widget is gone every call does nothing and `view()` answers null. "Other" views are
/// read as plain numbers, so they are meant to be siblings; a null other view reads as all zeros.
///
/// By default every setter writes the whole frame exactly once, exactly as computed (not snapped, not
/// skipped, not clamped). `FrameRules` give the variants that other families of these operations need.
class ViewGeometry {
public:
    using Rules = FrameRules;

    explicit ViewGeometry(QWidget *view, Rules rules = {});

    [[nodiscard]] QWidget *view() const { return m_view.data(); }
    [[nodiscard]] const Rules &rules() const { return m_rules; }

    [[nodiscard]] QRectF frame() const;
    /// Writes the whole frame, by the rules.
    void setFrame(const QRectF &frame);

    [[nodiscard]] double x() const;
    [[nodiscard]] double y() const;
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] QSizeF size() const;
    [[nodiscard]] QPointF origin() const;
    [[nodiscard]] QPointF center() const;
    [[nodiscard]] double centerX() const;
    [[nodiscard]] double centerY() const;
    [[nodiscard]] double top() const { return y(); }
    [[nodiscard]] double left() const { return x(); }
    [[nodiscard]] double bottom() const;
    [[nodiscard]] double right() const { return maxX(); }
    [[nodiscard]] double maxX() const;
    [[nodiscard]] double maxY() const;
    /// The middle of the view in its own coordinates: half its frame size, whatever the origin.
    [[nodiscard]] QPointF centerPoint() const;

    void setX(double value);
    void setY(double value);
    void setWidth(double value);
    void setHeight(double value);
    void setSize(QSizeF value);
    void setOrigin(QPointF value);
    void setCenter(QPointF value);
    void setCenterX(double value);
    void setCenterY(double value);
    void setTop(double value) { setY(value); }
    void setLeft(double value) { setX(value); }
    void setBottom(double value);
    void setRight(double value);

    ViewGeometry &x_is(double value);
    ViewGeometry &y_is(double value);
    ViewGeometry &width_is(double value);
    ViewGeometry &height_is(double value);
    ViewGeometry &top_is(double value);
    ViewGeometry &left_is(double value);
    ViewGeometry &bottom_is(double value);
    ViewGeometry &right_is(double value);
    ViewGeometry &centerX_is(double value);
    ViewGeometry &centerY_is(double value);
    ViewGeometry &origin_is(double x, double y);
    ViewGeometry &size_is(double width, double height);
    ViewGeometry &center_is(double x, double y);
    ViewGeometry &frame_is(double x, double y, double width, double height);
    ViewGeometry &offsetX_is(double delta);
    ViewGeometry &offsetY_is(double delta);

    ViewGeometry &x_equalTo(const QWidget *other);
    ViewGeometry &y_equalTo(const QWidget *other);
    ViewGeometry &origin_equalTo(const QWidget *other);
    ViewGeometry &top_equalTo(const QWidget *other);
    ViewGeometry &left_equalTo(const QWidget *other);
    ViewGeometry &bottom_equalTo(const QWidget *other);
    ViewGeometry &right_equalTo(const QWidget *other);
    ViewGeometry &width_equalTo(const QWidget *other);
    ViewGeometry &height_equalTo(const QWidget *other);
    ViewGeometry &size_equalTo(const QWidget *other);
    ViewGeometry &centerX_equalTo(const QWidget *other);
    ViewGeometry &centerY_equalTo(const QWidget *other);
    ViewGeometry &center_equalTo(const QWidget *other);

    ViewGeometry &x_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &y_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &top_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &left_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &bottom_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &right_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &centerX_equalWithOffset(const QWidget *other, double offset);
    ViewGeometry &centerY_equalWithOffset(const QWidget *other, double offset);

    /// The parent is measured at the moment of the call, so inside the parent's resize its new size counts.
    ViewGeometry &right_equalToSuper();
    ViewGeometry &bottom_equalToSuper();
    ViewGeometry &center_equalToSuper();
    ViewGeometry &centerX_equalToSuper();
    ViewGeometry &centerY_equalToSuper();
    ViewGeometry &top_spaceToSuper(double space);
    ViewGeometry &left_spaceToSuper(double space);
    ViewGeometry &bottom_spaceToSuper(double space);
    ViewGeometry &right_spaceToSuper(double space);

    /// Below, right of, above and left of the other view, `space` apart.
    ViewGeometry &top_spaceTo(const QWidget *other, double space);
    ViewGeometry &left_spaceTo(const QWidget *other, double space);
    ViewGeometry &bottom_spaceTo(const QWidget *other, double space);
    ViewGeometry &right_spaceTo(const QWidget *other, double space);

    /// Fills the parent less the insets.
    ViewGeometry &edgeToSuper(double top, double left, double bottom, double right);

private:
    [[nodiscard]] ViewGeometry other(const QWidget *view) const;
    /// The parent's frame size; absent when the rules need a parent and there is none.
    [[nodiscard]] std::optional<QSizeF> superSize() const;
    [[nodiscard]] double halfWidth() const;
    [[nodiscard]] double halfHeight() const;

    QPointer<QWidget> m_view;
    Rules m_rules;
};

} // namespace velmora
