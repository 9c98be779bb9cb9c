#include "account/login/LoginFields.h"

#include <QPalette>

namespace velmora::LoginFields {

namespace {

template <class Field> Field *styled(Field *field) {
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Only the base is the field's own: the text takes the form's colours, as all other text in it does.
    // Made clear by a style sheet, it drew its text in the desktop's: light grey on a dark desktop.
    QPalette palette;
    palette.setBrush(QPalette::Base, Qt::transparent);
    field->setPalette(palette);
    return field;
}

} // namespace

KXTextField *makeField(QWidget *parent) {
    return styled(new KXTextField(parent));
}

KXSecureTextField *makeSecureField(QWidget *parent) {
    return styled(new KXSecureTextField(parent));
}

QString numerals(const QString &text, qsizetype limit) {
    QString kept;
    for (const QChar c : text) {
        if (kept.size() >= limit) {
            break;
        }
        if (c.isNumber()) {
            kept += c;
        }
    }
    return kept;
}

KXTextField *makeNumberField(QWidget *parent, qsizetype limit, std::function<void(const QString &)> handler) {
    KXTextField *field = makeField(parent);
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // Characters of a numeric kind only, wherever in an edit they stand; then the length.
    field->setMatchesRegexString(QStringLiteral("\\p{N}"));
    field->setChangedHandler([field, limit, handler = std::move(handler)](const QString &text) {
        const QString kept = numerals(text, limit);
        if (kept != field->text()) {
            field->setText(kept);
        }
        if (handler) {
            handler(kept);
        }
    });
    return field;
}

} // namespace velmora::LoginFields
