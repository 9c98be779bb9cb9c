#include "preferences/window/MenuButton.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/Font.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

MenuButton::MenuButton(QWidget *parent)
    : KXCControl(parent), m_imgView(new QLabel(this)), m_titleLabel(new QLabel(this)) {
    m_imgView->setScaledContents(true);
    m_imgView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_titleLabel->setFont(Font::system(13));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    m_titleLabel->setPalette(palette);
    setCursor(Qt::PointingHandCursor);
    // An entry is a page's tab: a screen reader hears which one is open.
    setAccessibleTraits(this,
                        {QAccessible::PageTab, [this] { Q_EMIT clicked(); }, [this] { return m_selected; }});
}

MenuButton *MenuButton::buttonWithImage(const QIcon &image, const QString &title, QWidget *parent) {
    auto *button = new MenuButton(parent);
    button->m_imgView->setPixmap(image.pixmap(QSize(22, 22), button->devicePixelRatioF()));
    button->m_titleLabel->setText(title);
    button->setAccessibleName(title);
    return button;
}

void MenuButton::setSelected(bool selected) {
    const bool changed = selected != m_selected;
    m_selected = selected;
    update();
    if (changed) {
        notifyAccessibleSelection(this);
    }
}

void MenuButton::resizeEvent(QResizeEvent *event) {
    KXCControl::resizeEvent(event);
    const int h = height();
    m_imgView->setGeometry(32, (h - 22) / 2, 22, 22);
    const int left = 32 + 22 + 7;
    m_titleLabel->setGeometry(left, (h - 20) / 2, std::max(100, width() - left - 8), 20);
}

void MenuButton::enterEvent(QEnterEvent *event) {
    KXCControl::enterEvent(event);
    m_hover = true;
    update();
}

void MenuButton::leaveEvent(QEvent *event) {
    KXCControl::leaveEvent(event);
    m_hover = false;
    update();
}

void MenuButton::paintEvent(QPaintEvent *) {
    if (!m_selected && !m_hover) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    painter.fillPath(path, QColor(255, 255, 255, m_selected ? 26 : 12));
}

} // namespace velmora
