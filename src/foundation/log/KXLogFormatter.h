#pragma once

#include <QSet>
#include <QString>
#include <QVariant>

namespace velmora {

/// Renders any value as readable, indented text for the log. Values come in a QVariant: an invalid variant
/// is an absent optional ("nil"), a std::nullptr_t the JSON null ("null"); texts, numbers, dates, URLs,
/// bytes, maps, lists, sets, QObject pointers and gadgets (with their properties as fields) each have their
/// own form. Levels 0 to 11 are expanded, deeper ones are cut short. Make one formatter per top-level value.
class KXLogFormatter {
public:
    KXLogFormatter() = default;

    /// depth counts the levels above this value; quoteStrings puts texts and URLs in double quotes, as
    /// they are shown inside collections. Nothing is escaped.
    [[nodiscard]] QString format(const QVariant &value, int depth = 0, bool quoteStrings = false);

private:
    QString formatNested(const QVariant &value, int depth, bool quoteStrings);
    QString formatFields(const QVariant &value, const QObject *object, int depth);

    // The objects on the path from the top value down to the one being rendered: a cycle shows as such.
    QSet<const void *> activeObjects;
};

/// The formatter on its own: depth 0, texts unquoted.
[[nodiscard]] QString KXPrettyPrinted(const QVariant &value);
[[nodiscard]] QString prettyPrinted(const QVariantMap &dictionary);
[[nodiscard]] QString prettyPrinted(const QVariantList &array);
[[nodiscard]] QString prettyPrinted(const QByteArray &data);
[[nodiscard]] QString prettyPrinted(const QObject *object);
template <typename T> [[nodiscard]] QString prettyPrinted(const QSet<T> &set) {
    return KXPrettyPrinted(QVariant::fromValue(set));
}

} // namespace velmora
