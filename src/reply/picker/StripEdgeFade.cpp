#include "reply/picker/StripEdgeFade.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QLinearGradient>
#include <QPainter>

namespace velmora {

StripEdgeFade::StripEdgeFade(bool leading, QWidget *parent) : QWidget(parent), m_leading(leading) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void StripEdgeFade::paintEvent(QPaintEvent *) {
    // The colour of the window behind the strip, light or dark as the window is.
    const QColor background =
        WidgetTheme::share().resolve(SystemColors::color(SystemColor::ControlBackground), this);
    QColor clear = background;
    clear.setAlpha(0);
    QLinearGradient gradient(QPointF(0, 0), QPointF(width(), 0));
    gradient.setColorAt(0, m_leading ? background : clear);
    gradient.setColorAt(1, m_leading ? clear : background);
    QPainter(this).fillRect(rect(), gradient);
}

} // namespace velmora
