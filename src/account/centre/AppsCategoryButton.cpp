#include "account/centre/AppsCategoryButton.h"

#include "foundation/localization/Localization.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/LayerStyle.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace velmora {

AppsCategoryButton::AppsCategoryButton(AppCategoryType type, QWidget *parent)
    : UserBoxView(parent), m_type(type),
      m_titleLabel(TextField::label(KXLocalizedString(AppCategory::rawValue(type)), false, Font::regular(12),
                                    SystemColors::color(SystemColor::Label), Qt::AlignCenter)) {
    // A filter is a tab: a screen reader hears which one is chosen, and its press chooses it.
    setAccessibleTraits(this, {QAccessible::PageTab, [this] { press(); }, [this] { return m_selected; }});
    setAccessibleName(m_titleLabel->text());
    UserBoxView::setCornerRadius(10);
    addSubviews(this, {m_titleLabel});
    setCursor(Qt::PointingHandCursor);
}

void AppsCategoryButton::setAppCount(qint64 count) {
    m_appCount = count;
    m_titleLabel->setText(KXLocalizedString(AppCategory::rawValue(m_type)) + QLatin1Char(' ') +
                          QString::number(count));
    setAccessibleName(m_titleLabel->text());
    setNeedsLayout();
}

void AppsCategoryButton::setSelected(bool selected) {
    const bool changed = selected != m_selected;
    m_selected = selected;
    setFill(selected ? std::optional<QColor>(Color::rgb(0, 135, 254)) : std::nullopt);
    if (changed) {
        notifyAccessibleSelection(this);
    }
}

QSizeF AppsCategoryButton::fittingSize() const {
    const QSizeF text = Labels::fittingSize(m_titleLabel, TextField::kUnlimited);
    return {std::ceil(text.width()) + 20, std::ceil(text.height()) + 10};
}

void AppsCategoryButton::mousePressEvent(QMouseEvent *event) {
    event->accept();
    press();
}

void AppsCategoryButton::press() {
    if (m_clickedHandler) {
        // The handler may rebuild the bar; the tab is looked at no more.
        const ClickedHandler handler = m_clickedHandler;
        handler(this);
    }
}

void AppsCategoryButton::layout() {
    TextField::fitSize(m_titleLabel);
    ViewFrame(m_titleLabel).centerEqualToSuper();
}

} // namespace velmora
