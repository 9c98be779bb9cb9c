#include "preferences/pages/FreeAppsItem.h"

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

FreeAppsItem::FreeAppsItem(QWidget *parent)
    : KXCControl(parent), m_iconView(new QLabel(this)), m_nameView(new QLabel(this)),
      m_descView(new QLabel(this)) {
    setFixedSize(600, 90);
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

void FreeAppsItem::setModel(const FreeAppModel &model) {
    m_model = model;
    m_iconView->setPixmap(model.appIcon().pixmap(QSize(56, 56), devicePixelRatioF()));
    m_nameView->setText(model.name);
    m_descView->setText(model.desc);
    setAccessibleName(model.name);
}

void FreeAppsItem::setSelected(bool selected) {
    m_selected = selected;
    update();
}

void FreeAppsItem::enterEvent(QEnterEvent *event) {
    KXCControl::enterEvent(event);
    m_hover = true;
    update();
}

void FreeAppsItem::leaveEvent(QEvent *event) {
    KXCControl::leaveEvent(event);
    m_hover = false;
    update();
}

void FreeAppsItem::paintEvent(QPaintEvent *) {
    if (!m_hover && !m_selected) {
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
