#include "widgets/controls/Labels.h"

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace velmora {

QSizeF Labels::fittingSize(const QWidget *widget, double maxWidth) {
    if (widget == nullptr) {
        return {};
    }
    const QSize hint = widget->sizeHint();
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (label != nullptr && label->wordWrap() && hint.width() > maxWidth) {
        const int width = static_cast<int>(std::floor(std::max(0.0, maxWidth)));
        return QSizeF(width, label->heightForWidth(width));
    }
    return QSizeF(std::min<double>(hint.width(), maxWidth), hint.height());
}

QSizeF sizeWithMaxWidth(QWidget *field, double maxWidth) {
    const QSizeF size = Labels::fittingSize(field, maxWidth);
    ViewGeometry(field).setSize(size);
    return size;
}

QWidget *TextField::fitSize(QWidget *control, double maxWidth, double maxHeight) {
    const QSizeF fitting = Labels::fittingSize(control, maxWidth);
    ViewGeometry(control).setSize(
        {std::min(maxWidth, std::ceil(fitting.width())), std::min(maxHeight, std::ceil(fitting.height()))});
    return control;
}

QSizeF TextField::fitWidth(QWidget *control, double maxWidth) {
    fitSize(control, maxWidth);
    return ViewGeometry(control).size();
}

QLabel *TextField::multiline(QLabel *label, int maxLines) {
    if (label != nullptr) {
        label->setWordWrap(true);
        const QMargins m = label->contentsMargins();
        label->setMaximumHeight(QFontMetrics(label->font()).lineSpacing() * std::max(1, maxLines) + m.top() +
                                m.bottom());
    }
    return label;
}

QLabel *TextField::label(const QString &text, bool wraps, const QFont &font, const ThemeColor &color,
                         Qt::Alignment alignment, std::optional<bool> selectable, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(wraps);
    label->setFont(font);
    label->setAlignment(alignment);
    if (selectable) {
        label->setTextInteractionFlags(*selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction);
    }
    setTextColor(label, color);
    return label;
}

void TextField::setTextColor(QLabel *label, const ThemeColor &color) {
    // The colour is resolved again whenever the label's scheme changes.
    WidgetTheme::share().setThemeChangedHandler(label, [color](QWidget *w, bool dark) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, color.resolved(dark ? ColorScheme::Dark : ColorScheme::Light));
        w->setPalette(palette);
    });
}

QLineEdit *TextField::input(const QString &placeholder, QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setPlaceholderText(placeholder);
    return field;
}

} // namespace velmora
