#include "preferences/pages/FreeAppsItemView.h"

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

FreeAppsItemView::FreeAppsItemView(QWidget *parent)
    : QWidget(parent), m_iconView(new QLabel(this)), m_nameView(new QLabel(this)),
      m_descView(new QLabel(this)) {
    resize(600, 90);
    setCursor(Qt::PointingHandCursor);
    m_iconView->setGeometry(20, 17, 56, 56);
    m_iconView->setScaledContents(true);
    m_nameView->setGeometry(96, 20, 480, 24);
    m_nameView->setFont(Font::semibold(15));
    m_descView->setGeometry(96, 46, 480, 22);
    m_descView->setFont(Font::system(13));
    m_descView->setForegroundRole(QPalette::PlaceholderText);
    for (QLabel *label : {m_iconView, m_nameView, m_descView}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setTextFormat(Qt::PlainText);
    }
}

void FreeAppsItemView::setLit(bool hovered, bool selected) {
    if (hovered != m_hovered || selected != m_selected) {
        m_hovered = hovered;
        m_selected = selected;
        update();
    }
}

void FreeAppsItemView::paintEvent(QPaintEvent *) {
    if (!m_hovered && !m_selected) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(4, 4, -4, -4), 12, 12);
    const bool dark = WidgetTheme::share().isDark(this);
    painter.fillPath(path, dark ? QColor(255, 255, 255, m_selected ? 30 : 16)
                                : QColor(0, 0, 0, m_selected ? 22 : 12));
}

} // namespace velmora
