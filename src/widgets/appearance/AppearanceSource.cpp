#include "widgets/appearance/AppearanceSource.h"

#include "widgets/appearance/SystemColors.h"

#include <QApplication>
#include <QEvent>

namespace velmora {

PaletteAppearanceSource::PaletteAppearanceSource(QObject *parent)
    : AppearanceSource(parent), m_last(PaletteAppearanceSource::scheme()) {
    qApp->installEventFilter(this);
}

ColorScheme PaletteAppearanceSource::scheme() const {
    return SystemColors::isDark(QApplication::palette()) ? ColorScheme::Dark : ColorScheme::Light;
}

bool PaletteAppearanceSource::eventFilter(QObject *watched, QEvent *event) {
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && scheme() != m_last) {
        m_last = scheme();
        Q_EMIT changed();
    }
    return false;
}

} // namespace velmora
