#include "account/login/SlideCheckView.h"

#include "account/login/SlideArrowView.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/Colors.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/Gestures.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>

namespace velmora {

namespace {
const ThemeColor kTrack = Color::rgb(232, 234, 237);
const ThemeColor kFill = Color::rgb(54, 186, 120);
} // namespace

SlideCheckView::SlideCheckView(QWidget *parent)
    : LoginBorderView(parent), m_titleLabel(new QLabel), m_slideView(new SlideArrowView),
      m_bgView(new QWidget), m_release(new QVariantAnimation(this)) {
    setLayerBackgroundColor(this, kTrack);
    setLayerBackgroundColor(m_bgView, kFill);
    m_titleLabel->setTextFormat(Qt::PlainText);
    addSubviews(this, {m_bgView, m_titleLabel, m_slideView});
    // A press here is the check's, never a move of the window.
    setAttribute(Qt::WA_NoMousePropagation);
    const QPointer<SlideCheckView> self(this);
    addPanGesture(m_slideView, [self](QWidget *, GestureRecognizer *recognizer) {
        if (self) {
            self->handlePan(recognizer);
        }
    });
    m_release->setDuration(200);
    m_release->setStartValue(0.0);
    m_release->setEndValue(1.0);
    updateTitle();
}

void SlideCheckView::setCheckEnabled(bool enabled) {
    m_isEnabled = enabled;
    m_slideView->setArrowEnabled(enabled);
    m_release->stop();
    m_checkSuccess = false;
    m_slideView->show();
    updateTitle();
    // The next layout puts the knob back at the start and empties the fill.
    layoutSubtreeIfNeeded();
}

void SlideCheckView::setCheckSuccess(bool success) {
    m_checkSuccess = success;
    m_slideView->setHidden(success);
}

void SlideCheckView::updateTitle() {
    const WidgetTheme &theme = WidgetTheme::share();
    m_titleLabel->setText(m_checkSuccess ? KXLocalizedString(QStringLiteral("✓ Verified successfully"))
                                         : KXLocalizedString(QStringLiteral("Slide to verify")));
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText,
                     m_checkSuccess ? QColor(Qt::white) : theme.resolve(ColorPalette::gray(), this));
    m_titleLabel->setPalette(palette);
    setNeedsLayout();
}

double SlideCheckView::endX() const {
    const double knob = height() - 2;
    return std::max(1.0, width() - knob - 1);
}

void SlideCheckView::layout() {
    const QSize title = m_titleLabel->sizeHint();
    ViewFrame(m_titleLabel).sizeIs(title.width(), title.height()).centerEqualToSuper();
    const double knob = height() - 2;
    ViewFrame(m_slideView).sizeIs(knob, knob).centerYEqualToSuper().xIs(m_checkSuccess ? endX() : 1);
    ViewFrame(m_bgView).frameIs(0, 0, m_checkSuccess ? width() : 0, height());
}

void SlideCheckView::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void SlideCheckView::handlePan(GestureRecognizer *recognizer) {
    if (m_checkSuccess || !m_isEnabled) {
        return;
    }
    // The pointer in the track's coordinates: the knob moves under it, so its own coordinates would not do.
    const double pointer = ViewFrame(m_slideView).frameX() + recognizer->location().x();
    switch (recognizer->state()) {
    case GestureRecognizer::State::Began:
        m_release->stop();
        m_dragStartX = ViewFrame(m_slideView).frameX();
        m_dragStartPointer = pointer;
        break;
    case GestureRecognizer::State::Changed: {
        const double tx = pointer - m_dragStartPointer;
        const double maxX = std::max(1.0, width() - ViewFrame(m_slideView).frameWidth() - 1);
        const double x = std::min(maxX, std::max(1.0, m_dragStartX + tx));
        ViewFrame(m_slideView).xIs(x);
        ViewFrame(m_bgView).widthIs(x);
        if (x >= maxX) {
            setCheckSuccess(true);
            updateTitle();
            layoutSubtreeIfNeeded();
            if (m_checkSuccessHandler) {
                const auto handler = m_checkSuccessHandler;
                handler();
            }
        }
        break;
    }
    case GestureRecognizer::State::Ended:
    case GestureRecognizer::State::Cancelled:
        slideBack();
        break;
    default:
        break;
    }
}

void SlideCheckView::slideBack() {
    const double maxX = std::max(1.0, width() - ViewFrame(m_slideView).frameWidth() - 1);
    const double from = ViewFrame(m_slideView).frameX();
    if (from >= maxX) {
        return;
    }
    const double fill = ViewFrame(m_bgView).frameWidth();
    m_release->disconnect(this);
    connect(m_release, &QVariantAnimation::valueChanged, this, [this, from, fill](const QVariant &value) {
        const double t = value.toDouble();
        ViewFrame(m_slideView).xIs(from + (1 - from) * t);
        ViewFrame(m_bgView).widthIs(fill * (1 - t));
    });
    m_release->start();
}

} // namespace velmora
