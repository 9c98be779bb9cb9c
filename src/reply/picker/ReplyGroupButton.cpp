#include "reply/picker/ReplyGroupButton.h"

#include "reply/ReplyHost.h"
#include "settings/ConfigModel.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace velmora {

namespace {

constexpr double kCornerRadius = 5;
constexpr int kHeight = 20;
constexpr int kPadding = 10;

bool switchesOnClick() {
    return ReplyHost::isInstalled() && ReplyHost::share().config().segmentClickToChange;
}

} // namespace

ReplyGroupButton::ReplyGroupButton(QWidget *parent) : QWidget(parent) {
    // A screen reader's press switches to the group whether the pointer's click or its hover would.
    setAccessibleTraits(this, {QAccessible::PageTab, [this] { runSwitch(); }, [this] { return m_select; }});
    setFont(Font::system(12));
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    resize(sizeHint());
}

void ReplyGroupButton::setGroup(const ReplyGroupModel &group) {
    m_group = group;
    setAccessibleName(group.name);
    setToolTip(group.name);
    resize(sizeHint());
    update();
}

void ReplyGroupButton::setColor(const QColor &color) {
    m_color = color;
    setSelect(m_select);
}

void ReplyGroupButton::setSelect(bool select) {
    const bool changed = select != m_select;
    m_select = select;
    update();
    if (changed) {
        notifyAccessibleSelection(this);
    }
}

QSize ReplyGroupButton::sizeHint() const {
    const int text = static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(m_group.name)));
    return {text + kPadding, kHeight};
}

void ReplyGroupButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Faded tabs keep their hue, and their text stays readable on light and dark windows alike.
    const bool dark = WidgetTheme::share().isDark(this);
    QColor background = m_color;
    QColor text = Qt::white;
    if (!m_select) {
        background.setAlphaF(dark ? 0.28F : 0.22F);
        text = dark ? QColor(240, 240, 240, 200) : m_color.darker(175);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.setPen(text);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_group.name);
}

void ReplyGroupButton::runSwitch() {
    if (m_hoverBlock) {
        // The block may rebuild the strip, and with it this tab.
        const SwitchBlock block = m_hoverBlock;
        const ReplyGroupModel group = m_group;
        block(this, group);
    }
}

void ReplyGroupButton::mouseMoveEvent(QMouseEvent *event) {
    // The pointer moved onto the tab: a window that opens under a resting pointer switches nothing.
    if (!m_entered) {
        m_entered = true;
        if (!switchesOnClick()) {
            runSwitch();
        }
    }
    event->ignore();
}

void ReplyGroupButton::leaveEvent(QEvent *event) {
    m_entered = false;
    QWidget::leaveEvent(event);
}

void ReplyGroupButton::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ReplyGroupButton::mouseReleaseEvent(QMouseEvent *event) {
    const bool click =
        m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click && switchesOnClick()) {
        runSwitch();
    }
}

} // namespace velmora
