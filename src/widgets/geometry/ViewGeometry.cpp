#include "widgets/geometry/ViewGeometry.h"

#include "widgets/geometry/FrameStore.h"

#include <cmath>

namespace velmora {

ViewGeometry::ViewGeometry(QWidget *view, Rules rules) : m_view(view), m_rules(rules) {}

QRectF ViewGeometry::frame() const {
    return m_view ? FrameStore::frame(m_view) : QRectF();
}

void ViewGeometry::setFrame(const QRectF &frame) {
    if (!m_view) {
        return;
    }
    if (m_rules.skipSmallChanges && !FrameStore::movesMoreThan(FrameStore::frame(m_view), frame, 0.1)) {
        return;
    }
    FrameStore::setFrame(m_view, frame);
}

ViewGeometry ViewGeometry::other(const QWidget *view) const {
    return ViewGeometry(const_cast<QWidget *>(view), m_rules);
}

std::optional<QSizeF> ViewGeometry::superSize() const {
    QWidget *parent = m_view ? m_view->parentWidget() : nullptr;
    if (parent == nullptr || m_view->isWindow()) {
        if (m_rules.needsParent) {
            return std::nullopt;
        }
        return QSizeF(0, 0);
    }
    return FrameStore::frame(parent).size();
}

double ViewGeometry::halfWidth() const {
    return (m_rules.normalised ? std::abs(width()) : width()) / 2;
}

double ViewGeometry::halfHeight() const {
    return (m_rules.normalised ? std::abs(height()) : height()) / 2;
}

double ViewGeometry::x() const {
    return frame().x();
}
double ViewGeometry::y() const {
    return frame().y();
}
double ViewGeometry::width() const {
    return frame().width();
}
double ViewGeometry::height() const {
    return frame().height();
}
QSizeF ViewGeometry::size() const {
    return frame().size();
}
QPointF ViewGeometry::origin() const {
    return frame().topLeft();
}
QPointF ViewGeometry::center() const {
    return {centerX(), centerY()};
}

double ViewGeometry::centerX() const {
    const QRectF f = m_rules.normalised ? frame().normalized() : frame();
    return f.x() + f.width() / 2;
}

double ViewGeometry::centerY() const {
    const QRectF f = m_rules.normalised ? frame().normalized() : frame();
    return f.y() + f.height() / 2;
}

double ViewGeometry::bottom() const {
    const QRectF f = frame();
    return f.y() + f.height();
}

double ViewGeometry::maxX() const {
    const QRectF f = m_rules.normalised ? frame().normalized() : frame();
    return f.x() + f.width();
}

double ViewGeometry::maxY() const {
    const QRectF f = m_rules.normalised ? frame().normalized() : frame();
    return f.y() + f.height();
}

QPointF ViewGeometry::centerPoint() const {
    return {width() / 2, height() / 2};
}

void ViewGeometry::setX(double value) {
    QRectF f = frame();
    f.moveLeft(value);
    setFrame(f);
}

void ViewGeometry::setY(double value) {
    QRectF f = frame();
    f.moveTop(value);
    setFrame(f);
}

void ViewGeometry::setWidth(double value) {
    QRectF f = frame();
    f.setWidth(value);
    setFrame(f);
}

void ViewGeometry::setHeight(double value) {
    QRectF f = frame();
    f.setHeight(value);
    setFrame(f);
}

void ViewGeometry::setSize(QSizeF value) {
    QRectF f = frame();
    f.setSize(value);
    setFrame(f);
}

void ViewGeometry::setOrigin(QPointF value) {
    QRectF f = frame();
    f.moveTopLeft(value);
    setFrame(f);
}

void ViewGeometry::setCenter(QPointF value) {
    QRectF f = frame();
    f.moveTopLeft({value.x() - halfWidth(), value.y() - halfHeight()});
    setFrame(f);
}

void ViewGeometry::setCenterX(double value) {
    setCenter({value, centerY()});
}
void ViewGeometry::setCenterY(double value) {
    setCenter({centerX(), value});
}

void ViewGeometry::setBottom(double value) {
    setY(value - height());
}
void ViewGeometry::setRight(double value) {
    setX(value - width());
}

ViewGeometry &ViewGeometry::x_is(double value) {
    return setX(value), *this;
}
ViewGeometry &ViewGeometry::y_is(double value) {
    return setY(value), *this;
}
ViewGeometry &ViewGeometry::width_is(double value) {
    return setWidth(value), *this;
}
ViewGeometry &ViewGeometry::height_is(double value) {
    return setHeight(value), *this;
}
ViewGeometry &ViewGeometry::top_is(double value) {
    return setTop(value), *this;
}
ViewGeometry &ViewGeometry::left_is(double value) {
    return setLeft(value), *this;
}
ViewGeometry &ViewGeometry::bottom_is(double value) {
    return setBottom(value), *this;
}
ViewGeometry &ViewGeometry::right_is(double value) {
    return setRight(value), *this;
}
ViewGeometry &ViewGeometry::centerX_is(double value) {
    return setCenterX(value), *this;
}
ViewGeometry &ViewGeometry::centerY_is(double value) {
    return setCenterY(value), *this;
}
ViewGeometry &ViewGeometry::origin_is(double x, double y) {
    return setOrigin({x, y}), *this;
}
ViewGeometry &ViewGeometry::size_is(double width, double height) {
    return setSize({width, height}), *this;
}
ViewGeometry &ViewGeometry::center_is(double x, double y) {
    return setCenter({x, y}), *this;
}

ViewGeometry &ViewGeometry::frame_is(double x, double y, double width, double height) {
    setFrame({x, y, width, height});
    return *this;
}

ViewGeometry &ViewGeometry::offsetX_is(double delta) {
    return setX(x() + delta), *this;
}
ViewGeometry &ViewGeometry::offsetY_is(double delta) {
    return setY(y() + delta), *this;
}

ViewGeometry &ViewGeometry::x_equalTo(const QWidget *o) {
    return setX(other(o).x()), *this;
}
ViewGeometry &ViewGeometry::y_equalTo(const QWidget *o) {
    return setY(other(o).y()), *this;
}
ViewGeometry &ViewGeometry::origin_equalTo(const QWidget *o) {
    return setOrigin(other(o).origin()), *this;
}
ViewGeometry &ViewGeometry::top_equalTo(const QWidget *o) {
    return setTop(other(o).top()), *this;
}
ViewGeometry &ViewGeometry::left_equalTo(const QWidget *o) {
    return setLeft(other(o).left()), *this;
}
ViewGeometry &ViewGeometry::bottom_equalTo(const QWidget *o) {
    return setBottom(other(o).bottom()), *this;
}
ViewGeometry &ViewGeometry::right_equalTo(const QWidget *o) {
    return setRight(other(o).right()), *this;
}
ViewGeometry &ViewGeometry::width_equalTo(const QWidget *o) {
    return setWidth(other(o).width()), *this;
}
ViewGeometry &ViewGeometry::height_equalTo(const QWidget *o) {
    return setHeight(other(o).height()), *this;
}
ViewGeometry &ViewGeometry::size_equalTo(const QWidget *o) {
    return setSize(other(o).size()), *this;
}
ViewGeometry &ViewGeometry::centerX_equalTo(const QWidget *o) {
    return setCenterX(other(o).centerX()), *this;
}
ViewGeometry &ViewGeometry::centerY_equalTo(const QWidget *o) {
    return setCenterY(other(o).centerY()), *this;
}
ViewGeometry &ViewGeometry::center_equalTo(const QWidget *o) {
    return setCenter(other(o).center()), *this;
}

ViewGeometry &ViewGeometry::x_equalWithOffset(const QWidget *o, double offset) {
    return setX(other(o).x() + offset), *this;
}
ViewGeometry &ViewGeometry::y_equalWithOffset(const QWidget *o, double offset) {
    return setY(other(o).y() + offset), *this;
}
ViewGeometry &ViewGeometry::top_equalWithOffset(const QWidget *o, double offset) {
    return setTop(other(o).top() + offset), *this;
}
ViewGeometry &ViewGeometry::left_equalWithOffset(const QWidget *o, double offset) {
    return setLeft(other(o).left() + offset), *this;
}
ViewGeometry &ViewGeometry::bottom_equalWithOffset(const QWidget *o, double offset) {
    return setBottom(other(o).bottom() + offset), *this;
}
ViewGeometry &ViewGeometry::right_equalWithOffset(const QWidget *o, double offset) {
    return setRight(other(o).right() + offset), *this;
}
ViewGeometry &ViewGeometry::centerX_equalWithOffset(const QWidget *o, double offset) {
    return setCenterX(other(o).centerX() + offset), *this;
}
ViewGeometry &ViewGeometry::centerY_equalWithOffset(const QWidget *o, double offset) {
    return setCenterY(other(o).centerY() + offset), *this;
}

ViewGeometry &ViewGeometry::right_equalToSuper() {
    if (const auto s = superSize()) {
        setRight(s->width());
    }
    return *this;
}

ViewGeometry &ViewGeometry::bottom_equalToSuper() {
    if (const auto s = superSize()) {
        setBottom(s->height());
    }
    return *this;
}

ViewGeometry &ViewGeometry::center_equalToSuper() {
    if (const auto s = superSize()) {
        setCenter({s->width() / 2, s->height() / 2});
    }
    return *this;
}

ViewGeometry &ViewGeometry::centerX_equalToSuper() {
    if (const auto s = superSize()) {
        setCenterX(s->width() * 0.5);
    }
    return *this;
}

ViewGeometry &ViewGeometry::centerY_equalToSuper() {
    if (const auto s = superSize()) {
        setCenterY(s->height() * 0.5);
    }
    return *this;
}

ViewGeometry &ViewGeometry::top_spaceToSuper(double space) {
    if (superSize()) {
        setTop(space);
    }
    return *this;
}

ViewGeometry &ViewGeometry::left_spaceToSuper(double space) {
    if (superSize()) {
        setX(space);
    }
    return *this;
}

ViewGeometry &ViewGeometry::bottom_spaceToSuper(double space) {
    if (const auto s = superSize()) {
        setBottom(s->height() - space);
    }
    return *this;
}

ViewGeometry &ViewGeometry::right_spaceToSuper(double space) {
    if (const auto s = superSize()) {
        setRight(s->width() - space);
    }
    return *this;
}

ViewGeometry &ViewGeometry::top_spaceTo(const QWidget *o, double space) {
    return setTop(other(o).bottom() + space), *this;
}
ViewGeometry &ViewGeometry::left_spaceTo(const QWidget *o, double space) {
    return setLeft(other(o).right() + space), *this;
}
ViewGeometry &ViewGeometry::bottom_spaceTo(const QWidget *o, double space) {
    return setBottom(other(o).top() - space), *this;
}
ViewGeometry &ViewGeometry::right_spaceTo(const QWidget *o, double space) {
    return setRight(other(o).left() - space), *this;
}

ViewGeometry &ViewGeometry::edgeToSuper(double top, double left, double bottom, double right) {
    if (const auto s = superSize()) {
        setFrame({left, top, s->width() - left - right, s->height() - top - bottom});
    }
    return *this;
}

} // namespace velmora
