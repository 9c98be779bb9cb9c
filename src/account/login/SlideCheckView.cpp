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

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>

namespace velmora {

namespace {
const ThemeColor kTrack = Color::rgb(232, 234, 237);
const ThemeColor kFill = Color::rgb(54, 186, 120);
constexpr double kHome = 100;

/// The check as a screen reader sees it: a slider whose only step is the whole way, with the title as its
/// value text. Setting it to its end, or its press or increase action, slides the knob home.
class SlideCheckAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SlideCheckAccessible(SlideCheckView *check) : QAccessibleWidget(check, QAccessible::Slider) {}

    [[nodiscard]] SlideCheckView *check() const { return static_cast<SlideCheckView *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    [[nodiscard]] QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? check()->titleLabel()->text() : QAccessibleWidget::text(kind);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = state.disabled || !check()->isCheckEnabled();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (check()->isCheckEnabled() && !check()->checkSuccess()) {
            names.prepend(increaseAction());
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString &name) override {
        if (name == pressAction() || name == increaseAction()) {
            check()->slideHome();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString &name) const override {
        return name == pressAction() || name == increaseAction()
                   ? QStringList{QStringLiteral("Space")}
                   : QAccessibleWidget::keyBindingsForAction(name);
    }

    [[nodiscard]] QVariant currentValue() const override { return check()->progress(); }
    void setCurrentValue(const QVariant &value) override {
        // A knob let go short of the end slides back, so only the end is a value to be set.
        if (value.toDouble() >= kHome) {
            check()->slideHome();
        }
    }
    [[nodiscard]] QVariant maximumValue() const override { return kHome; }
    [[nodiscard]] QVariant minimumValue() const override { return 0.0; }
    [[nodiscard]] QVariant minimumStepSize() const override { return kHome; }
};

QAccessibleInterface *slideCheckFactory(const QString &, QObject *object) {
    auto *check = qobject_cast<SlideCheckView *>(object);
    return check != nullptr ? new SlideCheckAccessible(check) : nullptr;
}

} // namespace

SlideCheckView::SlideCheckView(QWidget *parent)
    : LoginBorderView(parent), m_titleLabel(new QLabel), m_slideView(new SlideArrowView),
      m_bgView(new QWidget), m_release(new QVariantAnimation(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(slideCheckFactory);
        return true;
    }();
    (void)installed;
    setAccessibleName(KXLocalizedString(QStringLiteral("Slide to verify")));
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
    // Tab stops here only while there is something to do.
    setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    m_slideView->setArrowEnabled(enabled);
    m_release->stop();
    m_checkSuccess = false;
    m_slideView->show();
    updateTitle();
    // The next layout puts the knob back at the start and empties the fill.
    layoutSubtreeIfNeeded();
    notifyValue();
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

double SlideCheckView::progress() const {
    if (m_checkSuccess) {
        return kHome;
    }
    const double end = endX();
    return end > 1 ? std::clamp((ViewFrame(m_slideView).frameX() - 1) / (end - 1), 0.0, 1.0) * kHome : 0.0;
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
            succeed();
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

void SlideCheckView::slideHome() {
    if (m_checkSuccess || !m_isEnabled) {
        return;
    }
    m_release->stop();
    succeed();
}

void SlideCheckView::succeed() {
    setCheckSuccess(true);
    updateTitle();
    layoutSubtreeIfNeeded();
    notifyValue();
    if (m_checkSuccessHandler) {
        const auto handler = m_checkSuccessHandler;
        handler();
    }
}

void SlideCheckView::notifyValue() {
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(this, progress());
        QAccessible::updateAccessibility(&event);
    }
}

void SlideCheckView::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_End:
    case Qt::Key_Space:
        if (m_isEnabled && !m_checkSuccess) {
            event->accept();
            slideHome();
            return;
        }
        break;
    default:
        break;
    }
    LoginBorderView::keyPressEvent(event);
}

void SlideCheckView::focusInEvent(QFocusEvent *event) {
    LoginBorderView::focusInEvent(event);
    showFocus(true);
}

void SlideCheckView::focusOutEvent(QFocusEvent *event) {
    LoginBorderView::focusOutEvent(event);
    showFocus(false);
}

void SlideCheckView::showFocus(bool focused) {
    // The track's own outline, in the accent colour and wider, is the focus ring.
    setBorder(this, focused ? SystemColors::color(SystemColor::ControlAccent) : ColorPalette::lightGray(),
              focused ? 2 : 0.5, 10, true);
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
