#include "account/login/LoginFields.h"

namespace velmora::LoginFields {

namespace {

template <class Field> Field *styled(Field *field) {
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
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
