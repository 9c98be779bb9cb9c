#include "account/login/LoginFields.h"

#include <QLineEdit>

namespace velmora::LoginFields {

QLineEdit *makeField(QWidget *parent) {
    auto *field = new QLineEdit(parent);
    field->setFrame(false);
    field->setAttribute(Qt::WA_MacShowFocusRect, false);
    field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    return field;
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

void onUserEdit(QLineEdit *field, const QObject *context, std::function<void(const QString &)> handler) {
    QObject::connect(field, &QLineEdit::textEdited, context,
                     [handler = std::move(handler)](const QString &text) {
                         if (handler) {
                             handler(text);
                         }
                     });
}

} // namespace velmora::LoginFields
