#include "foundation/log/KXLogStyle.h"

namespace velmora {

KXLogStyle KXLogStyle::number(qint64 value) {
    KXLogStyle style(Kind::Number);
    style.m_number = value;
    return style;
}

KXLogStyle KXLogStyle::emoji(const QString &text) {
    KXLogStyle style(Kind::Emoji);
    style.m_text = text;
    return style;
}

QString KXLogStyle::mark() const {
    switch (m_kind) {
    case Kind::Default:
        return {};
    case Kind::Success:
        return QStringLiteral("\u2705");
    case Kind::Failure:
        return QStringLiteral("\u274C");
    case Kind::Warning:
        return QStringLiteral("\u26A0\uFE0F");
    case Kind::Flag:
        return QStringLiteral("\U0001F6A9");
    case Kind::Emoji:
        return m_text;
    case Kind::Number:
        if (m_number >= 0 && m_number <= 9) {
            return QString(QChar(u'0' + char16_t(m_number))) + QStringLiteral("\uFE0F\u20E3");
        }
        return m_number == 10 ? QStringLiteral("\U0001F51F") : QStringLiteral("\U0001F522");
    }
    return {};
}

} // namespace velmora
