#pragma once

#include <QRect>
#include <QRectF>

class QWidget;

namespace velmora {

/// A widget's frame to the fraction of a point. Layout rules compute in QRectF, a widget stands on whole
/// points; so the exact frame is kept beside the widget for as long as the widget stays where it was put, and
/// a rule that reads the frame back sees what it wrote, not a rounded copy.
namespace FrameStore {
/// The frame last written, while the widget still has the geometry it was given; otherwise its geometry. For
/// a child that is in its parent's coordinates, for a window in global coordinates (decoration excluded).
[[nodiscard]] QRectF frame(const QWidget *view);

/// Keeps the frame and applies it. Values are kept exactly as given, a negative size included.
void setFrame(QWidget *view, const QRectF &frame);

/// The whole points a frame stands on: each edge rounded, so frames that touch still touch; a negative
/// size stands as zero.
[[nodiscard]] QRect applied(const QRectF &frame);

/// True when a component of `to` differs from the same component of `from` by more than `tolerance`. A
/// component that is not a number never counts as differing.
[[nodiscard]] bool movesMoreThan(const QRectF &from, const QRectF &to, double tolerance);
} // namespace FrameStore

} // namespace velmora
