#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QRectF>

class QWidget;

namespace velmora {

/// What a tracking area reports and when; the values are the stored option words.
enum class TrackingOption {
    MouseEnteredAndExited = 0x01,
    MouseMoved = 0x02,
    ActiveInKeyWindow = 0x20,
    ActiveAlways = 0x80,
    /// The area is the widget's whole bounds, whatever they become.
    InVisibleRect = 0x200,
};
Q_DECLARE_FLAGS(TrackingOptions, TrackingOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TrackingOptions)

/// A rectangle of a widget (its own coordinates) that reports the pointer coming in, moving and going out,
/// whether or not a button is down. A child of the widget; deleting it ends the tracking. The rectangle stays
/// as given when the widget grows, unless it follows the visible rectangle.
class TrackingArea : public QObject {
    Q_OBJECT
public:
    TrackingArea(QWidget *view, const QRectF &rect, TrackingOptions options);

    [[nodiscard]] QRectF rect() const { return m_rect; }
    [[nodiscard]] TrackingOptions options() const { return m_options; }
    [[nodiscard]] bool isInside() const { return m_inside; }

Q_SIGNALS:
    void mouseEntered(QPointF position);
    void mouseExited(QPointF position);
    void mouseMoved(QPointF position);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void track(QPointF position, bool pointerOnView);

    QWidget *m_view;
    QRectF m_rect;
    TrackingOptions m_options;
    bool m_inside = false;
};

} // namespace velmora
