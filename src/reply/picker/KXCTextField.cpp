#include "reply/picker/KXCTextField.h"

#include "reply/picker/KXTextInputField.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/fields/FieldTextLayout.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace velmora {

namespace {

// A single line is laid out this wide, so that it never breaks; what does not fit is cut off when drawn.
constexpr double kUnbounded = 1e6;

} // namespace

KXCTextField::KXCTextField(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
}

KXCTextField::~KXCTextField() = default;

void KXCTextField::setStringValue(const QString &text) {
    setAttributedStringValue(text.isEmpty() ? StyledLine() : StyledLine{{text, std::nullopt, std::nullopt}});
}

void KXCTextField::setAttributedStringValue(const StyledLine &line) {
    if (line == m_line) {
        return;
    }
    m_line = line;
    setAccessibleName(plainTextOf(m_line));
    invalidate();
}

void KXCTextField::setTextColor(const ThemeColor &color) {
    m_color = color;
    invalidate();
}

void KXCTextField::setAlignment(Qt::Alignment alignment) {
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void KXCTextField::setLineFeed(bool lineFeed) {
    m_lineFeed = lineFeed;
    invalidate();
}

void KXCTextField::setIgnoresClick(bool ignores) {
    setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
}

bool KXCTextField::ignoresClick() const {
    return testAttribute(Qt::WA_TransparentForMouseEvents);
}

void KXCTextField::setEditable(bool editable) {
    m_editable = editable;
    if (!editable && m_editor) {
        m_editor->deleteLater();
    }
}

void KXCTextField::invalidate() {
    m_layout.reset();
    updateGeometry();
    update();
}

QTextLayout &KXCTextField::layout() const {
    const double width = m_lineFeed ? std::max(1, this->width()) : kUnbounded;
    if (m_layout && m_layoutWidth == width) {
        return *m_layout;
    }
    const ColorScheme scheme = WidgetTheme::share().schemeOf(this);
    const QColor plainColor = m_color.value_or(SystemColors::color(SystemColor::Label)).resolved(scheme);
    QList<QTextLayout::FormatRange> formats;
    QString text;
    for (const TextSpan &span : m_line) {
        QTextCharFormat format;
        format.setFont(span.font.value_or(font()));
        format.setForeground(span.color ? span.color->resolved(scheme) : plainColor);
        formats.append({static_cast<int>(text.size()), static_cast<int>(span.text.size()), format});
        text += span.text;
    }
    m_layout = std::make_unique<QTextLayout>(text, font());
    m_layout->setFormats(formats);
    layOutFieldText(*m_layout, m_lineFeed, width);
    m_layoutWidth = width;
    return *m_layout;
}

QRectF KXCTextField::drawingRect() const {
    const QTextLayout &laid = layout();
    double height = 0;
    double width = 0;
    for (int i = 0; i < laid.lineCount(); ++i) {
        height += laid.lineAt(i).height();
        width = std::max(width, laid.lineAt(i).naturalTextWidth());
    }
    if (laid.lineCount() == 0) {
        height = QFontMetricsF(font()).height();
    }
    const QRectF bounds = rect();
    QRectF box(0, 0, bounds.width(), bounds.height());
    if (bounds.height() > height) {
        box.setHeight(height);
        box.moveTop((bounds.height() - height) * 0.5);
    }
    if (!m_lineFeed && width < bounds.width()) {
        if (m_alignment & Qt::AlignHCenter) {
            box.setLeft((bounds.width() - width) * 0.5);
        } else if (m_alignment & Qt::AlignRight) {
            box.setLeft(bounds.width() - width);
        }
    }
    return box;
}

QSize KXCTextField::sizeHint() const {
    const QTextLayout &laid = layout();
    double width = 0;
    double height = 0;
    for (int i = 0; i < laid.lineCount(); ++i) {
        width = std::max(width, laid.lineAt(i).naturalTextWidth());
        height += laid.lineAt(i).height();
    }
    if (laid.lineCount() == 0) {
        height = QFontMetricsF(font()).height();
    }
    return {static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
}

QSize KXCTextField::minimumSizeHint() const {
    return {0, static_cast<int>(std::ceil(QFontMetricsF(font()).height()))};
}

void KXCTextField::paintEvent(QPaintEvent *) {
    if (m_line.isEmpty() || (m_editor && m_editor->isVisible())) {
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    const QRectF box = drawingRect();
    layout().draw(&painter, box.topLeft());
}

void KXCTextField::mousePressEvent(QMouseEvent *event) {
    if (m_editable && event->button() == Qt::LeftButton) {
        beginEditing();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KXCTextField::beginEditing() {
    if (!m_editor) {
        // Borderless and see-through, and it follows the desktop between light and dark once made.
        m_editor = new KXTextInputField(this);
        connect(m_editor, &QLineEdit::editingFinished, this, [this] {
            const QString text = m_editor->text();
            m_editor->hide();
            if (text != stringValue()) {
                setStringValue(text);
                Q_EMIT textEdited(text);
            }
            update();
        });
    }
    m_editor->setFont(font());
    m_editor->setAlignment(m_alignment | Qt::AlignVCenter);
    m_editor->setText(stringValue());
    // The editor centres its line the way the text was drawn, in the same frame.
    m_editor->setGeometry(rect());
    m_editor->show();
    m_editor->setFocus(Qt::MouseFocusReason);
    update();
}

void KXCTextField::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        invalidate();
    }
    QWidget::changeEvent(event);
}

void KXCTextField::resizeEvent(QResizeEvent *event) {
    if (m_editor) {
        m_editor->setGeometry(rect());
    }
    QWidget::resizeEvent(event);
}

} // namespace velmora
