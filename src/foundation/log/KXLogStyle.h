#pragma once

#include <QString>

namespace velmora {

/// The mark that stands in front of a log entry. A default-made style has no mark.
class KXLogStyle {
public:
    enum class Kind { Number, Emoji, Default, Success, Failure, Warning, Flag };

    KXLogStyle() = default;
    [[nodiscard]] static KXLogStyle number(qint64 value);
    [[nodiscard]] static KXLogStyle emoji(const QString &text);
    [[nodiscard]] static KXLogStyle success() { return KXLogStyle(Kind::Success); }
    [[nodiscard]] static KXLogStyle failure() { return KXLogStyle(Kind::Failure); }
    [[nodiscard]] static KXLogStyle warning() { return KXLogStyle(Kind::Warning); }
    [[nodiscard]] static KXLogStyle flag() { return KXLogStyle(Kind::Flag); }

    [[nodiscard]] Kind kind() const { return m_kind; }
    /// Keycap digits for 0 to 9, a "10" key for 10, an input-numbers sign otherwise; an emoji style's own
    /// text; nothing for the default style.
    [[nodiscard]] QString mark() const;

private:
    explicit KXLogStyle(Kind kind) : m_kind(kind) {}
    Kind m_kind = Kind::Default;
    qint64 m_number = 0;
    QString m_text;
};

} // namespace velmora
