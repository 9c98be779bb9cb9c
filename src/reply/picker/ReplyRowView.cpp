#include "reply/picker/ReplyRowView.h"

#include "reply/picker/ReplyContentView.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QPainter>

namespace velmora {

namespace {

// The card sits this far inside the row, so its buttons and text do not touch the highlight's edge.
constexpr int kInset = 8;
constexpr double kHighlightRadius = 6;

const ThemeColor kHover = ThemeColor(QColor(0, 0, 0, 0x0D), QColor(0xFF, 0xFF, 0xFF, 0x12));
// The selection in the windows' accent, strong enough to find at a glance, light enough to read through.
const ThemeColor kSelection = ThemeColor(QColor(107, 181, 176, 0x4D), QColor(107, 181, 176, 0x66));

} // namespace

ReplyRowView::ReplyRowView(ReplyContentView *card, QWidget *parent) : QWidget(parent), m_card(card) {
    m_card->setParent(this);
}

void ReplyRowView::setSelected(bool selected) {
    if (selected != m_selected) {
        m_selected = selected;
        update();
    }
    m_card->setSelect(selected);
}

void ReplyRowView::paintEvent(QPaintEvent *) {
    if (!m_selected && !m_hovered) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const ThemeColor color = m_selected ? kSelection : kHover;
    painter.setBrush(WidgetTheme::share().resolve(color, this));
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), kHighlightRadius, kHighlightRadius);
}

void ReplyRowView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    m_card->setGeometry(kInset, 0, std::max(0, width() - 2 * kInset), height());
}

void ReplyRowView::enterEvent(QEnterEvent *event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void ReplyRowView::leaveEvent(QEvent *event) {
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void ReplyRowView::hideEvent(QHideEvent *event) {
    // A window that closes under the pointer hears no leave; shown again elsewhere, it would keep the
    // highlight on this row beside the one that the pointer is over.
    m_hovered = false;
    QWidget::hideEvent(event);
}

} // namespace velmora
