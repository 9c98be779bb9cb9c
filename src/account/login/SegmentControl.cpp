#include "account/login/SegmentControl.h"

#include "widgets/appearance/Colors.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>

namespace velmora {

namespace {
constexpr double kSpacing = 30;
} // namespace

SegmentControl::SegmentControl(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_lineView(new KXFlipView(this)),
      m_slide(new QVariantAnimation(this)) {
    setLayerBackgroundColor(m_lineView, ColorPalette::controlAccent());
    setCornerRadius(m_lineView, 1);
    m_lineView->hide();
    m_slide->setDuration(200);
    m_slide->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_slide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { FrameStore::setFrame(m_lineView, value.toRectF()); });
}

void SegmentControl::setTitles(const QStringList &titles) {
    m_titles = titles;
    reloadButtons();
}

void SegmentControl::reloadButtons() {
    for (PlainButton *button : std::as_const(m_buttons)) {
        // Later: the button's own click may have led here.
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    m_selectedIndex = std::min<qint64>(m_selectedIndex, std::max<qint64>(0, m_titles.size() - 1));
    const QPointer<SegmentControl> self(this);
    for (qsizetype index = 0; index < m_titles.size(); ++index) {
        PlainButton *button = buttonWithTitle(m_titles.at(index), [self, index](QWidget *sender) {
            if (self && qobject_cast<PlainButton *>(sender) != nullptr) {
                self->select(index, true);
            }
        });
        button->setFont(Font::regular(18));
        button->setCursor(Qt::PointingHandCursor);
        button->setParent(this);
        button->show();
        m_buttons.append(button);
    }
    m_lineView->raise();
    updateIndicator(false);
    setNeedsLayout();
}

void SegmentControl::select(qint64 index, bool animated) {
    if (m_titles.isEmpty() || index < 0 || index >= m_titles.size()) {
        return;
    }
    if (index == m_selectedIndex && !m_buttons.isEmpty()) {
        return;
    }
    m_selectedIndex = index;
    updateIndicator(animated);
    if (m_clickHandler) {
        const auto handler = m_clickHandler;
        handler(index);
    }
}

void SegmentControl::updateIndicator(bool animated) {
    if (m_selectedIndex >= m_buttons.size()) {
        m_lineView->hide();
    }
    for (qsizetype index = 0; index < m_buttons.size(); ++index) {
        m_buttons.at(index)->setTintColor(index == m_selectedIndex ? ColorPalette::controlAccent()
                                                                   : SystemColors::color(SystemColor::Label));
    }
    if (m_selectedIndex < 0 || m_selectedIndex >= m_buttons.size()) {
        return;
    }
    const QRectF button = FrameStore::frame(m_buttons.at(m_selectedIndex));
    if (button.isEmpty()) {
        return;
    }
    const QRectF target(button.x(), button.bottom() + 6, button.width(), 2);
    const QRectF current = FrameStore::frame(m_lineView);
    m_slide->stop();
    if (animated && !current.isEmpty()) {
        m_slide->setStartValue(current);
        m_slide->setEndValue(target);
        m_slide->start();
    } else {
        FrameStore::setFrame(m_lineView, target);
    }
    m_lineView->show();
}

void SegmentControl::layout() {
    if (m_buttons.isEmpty()) {
        m_lineView->hide();
        return;
    }
    double rowWidth = -kSpacing;
    for (PlainButton *button : std::as_const(m_buttons)) {
        rowWidth += button->sizeHint().width() + kSpacing;
    }
    // Centred, or from the left edge when the row is wider than the view.
    double running = std::max(0.0, (width() - rowWidth) * 0.5);
    for (PlainButton *button : std::as_const(m_buttons)) {
        const QSize fitted = button->sizeHint();
        ViewFrame(button).sizeIs(fitted.width(), fitted.height()).xIs(running).centerYEqualToSuper();
        running = ViewFrame(button).frameMaxX() + kSpacing;
    }
    if (m_slide->state() != QAbstractAnimation::Running) {
        updateIndicator(false);
    }
}

} // namespace velmora
