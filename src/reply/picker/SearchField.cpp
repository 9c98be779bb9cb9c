#include "reply/picker/SearchField.h"

#include "foundation/localization/Localization.h"
#include "reply/picker/KXTextInputField.h"
#include "reply/picker/ReplyIcons.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QMouseEvent>
#include <QPainter>

namespace velmora {

namespace {

constexpr double kIconSize = 12;
constexpr double kIconX = 8;

/// Black at 10 % on a light window, white at 10 % on a dark one.
const ThemeColor kBackground = ThemeColor(QColor::fromRgbF(0, 0, 0, 0.1F), QColor::fromRgbF(1, 1, 1, 0.1F));

} // namespace

SearchField::SearchField(QWidget *parent) : KXCFlipView(parent) {
    m_inputField = new KXTextInputField(this);
    m_inputField->setFont(Font::system(12));
    m_inputField->setAccessibleName(KXLocalizedString(QStringLiteral("Search")));
    m_inputField->setBeginEditHandler([this] {
        if (m_beginEditHandler) {
            m_beginEditHandler(this, m_inputField->text());
        }
    });
    m_inputField->setEndEditHandler([this] {
        if (m_endEditHandler) {
            m_endEditHandler(this, m_inputField->text());
        }
    });
    connect(m_inputField, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (m_textChangedHandler) {
            m_textChangedHandler(this, text);
        }
    });
    setPlaceholderString(KXLocalizedString(QStringLiteral("Search")));
    setCursor(Qt::IBeamCursor);
}

QString SearchField::stringValue() const {
    return m_inputField->text();
}

void SearchField::setStringValue(const QString &text) {
    m_inputField->setText(text);
}

QString SearchField::placeholderString() const {
    return m_inputField->placeholderText();
}

void SearchField::setPlaceholderString(const QString &text) {
    m_inputField->setPlaceholderText(text);
}

void SearchField::becomeFirstResponder() {
    m_inputField->setFocus(Qt::ShortcutFocusReason);
}

bool SearchField::isDark() const {
    return WidgetTheme::share().isDark(this);
}

void SearchField::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(WidgetTheme::share().resolve(kBackground, this));
    const double radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    const QRectF icon(kIconX, (height() - kIconSize) / 2.0, kIconSize, kIconSize);
    ReplyIcons::icon(QStringLiteral("search_white")).paint(&painter, icon.toRect());
}

void SearchField::resizeEvent(QResizeEvent *event) {
    KXCFlipView::resizeEvent(event);
    const double iconRight = kIconX + kIconSize;
    ViewGeometry(m_inputField)
        .size_is(width() - iconRight - 8, 16)
        .x_is(iconRight + 5)
        .centerY_equalToSuper();
}

void SearchField::mousePressEvent(QMouseEvent *event) {
    // A click on the capsule around the input is a click into it.
    becomeFirstResponder();
    event->accept();
}

} // namespace velmora
