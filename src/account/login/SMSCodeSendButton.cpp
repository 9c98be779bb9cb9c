#include "account/login/SMSCodeSendButton.h"

#include "foundation/localization/Localization.h"
#include "foundation/timing/Clock.h"
#include "foundation/timing/WeakTimer.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QMouseEvent>

namespace velmora {

SMSCodeSendButton::SMSCodeSendButton(QWidget *parent)
    : LoginBorderView(parent), m_clock(&Clock::system()), m_titleLabel(new QLabel(this)) {
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(Font::regular(15));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoMousePropagation);
    // A screen reader's press sends as a click does.
    setAccessibleTraits(this, {QAccessible::Button, [this] { send(); }, {}});
    setTitle(KXLocalizedString(QStringLiteral("Send verification code")), false);
    WidgetTheme::share().setThemeChangedHandler(
        this, [](QWidget *view, bool) { static_cast<SMSCodeSendButton *>(view)->updateLayer(); });
}

void SMSCodeSendButton::updateLayer() {
    setLayerBackgroundColor(this, SystemColors::color(SystemColor::WindowBackground));
    setTitle(m_titleLabel->text(), m_secondaryTitle);
}

void SMSCodeSendButton::setTitle(const QString &title, bool secondary) {
    m_secondaryTitle = secondary;
    m_titleLabel->setText(title);
    // The seconds of a countdown say nothing as a name: they are its description, and the name stays.
    if (secondary) {
        setAccessibleDescription(title);
    } else {
        setAccessibleName(title);
        setAccessibleDescription({});
    }
    QPalette palette = m_titleLabel->palette();
    palette.setColor(
        QPalette::WindowText,
        WidgetTheme::share().resolve(
            SystemColors::color(secondary ? SystemColor::SecondaryLabel : SystemColor::Label), this));
    m_titleLabel->setPalette(palette);
    setNeedsLayout();
}

void SMSCodeSendButton::mousePressEvent(QMouseEvent *event) {
    LoginBorderView::mousePressEvent(event);
    event->accept();
    if (event->button() == Qt::LeftButton) {
        send();
    }
}

void SMSCodeSendButton::send() {
    if (m_second == kSeconds && m_sendHandler) {
        const auto handler = m_sendHandler;
        handler();
    }
}

void SMSCodeSendButton::startCountdown() {
    // Two send answers close together would otherwise leave two timers counting the same seconds.
    stopTimer();
    setTitle(QString::number(m_second) + QLatin1Char('S'), true);
    m_timer = new WeakTimer(
        1.0, this, true, [this](WeakTimer &) { tick(); }, {}, *m_clock);
    // The countdown is one of the block-based timers, which say their own line when they end.
    m_timer->setEndLine(WeakTimer::kAsyncEndLine);
    m_timer->schedule();
}

void SMSCodeSendButton::tick() {
    --m_second;
    setTitle(QString::number(m_second) + QLatin1Char('S'), true);
    if (m_second < 1) {
        m_second = kSeconds;
        setTitle(KXLocalizedString(QStringLiteral("Resend")), false);
        stopTimer();
    }
}

void SMSCodeSendButton::resetCountdown() {
    setTitle(KXLocalizedString(QStringLiteral("Send verification code")), false);
    stopTimer();
    m_second = kSeconds;
}

void SMSCodeSendButton::stopTimer() {
    if (m_timer) {
        m_timer->invalidate();
    }
    m_timer = nullptr;
}

void SMSCodeSendButton::layout() {
    // 15-point type where the title fits, smaller where a font or a translation is wider.
    int size = 15;
    while (size > 10 &&
           QFontMetricsF(Font::regular(size)).horizontalAdvance(m_titleLabel->text()) > width() - 12) {
        --size;
    }
    const QFont font = Font::regular(size);
    if (font != m_titleLabel->font()) {
        m_titleLabel->setFont(font);
    }
    const QSize title = m_titleLabel->sizeHint();
    ViewFrame(m_titleLabel).sizeIs(title.width(), title.height()).centerEqualToSuper();
}

} // namespace velmora
