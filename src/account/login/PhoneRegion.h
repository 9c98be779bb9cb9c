#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// One country or region with its calling code. Its `code` is what every account request sends as
/// "areaCode".
struct PhoneRegion {
    /// The upper-case ISO 3166 code, e.g. "CN".
    QString region = QStringLiteral("CN");
    /// The calling code as the server gives it, without a plus sign, e.g. "86".
    QString code = QStringLiteral("86");
    /// The display name as the server gives it.
    QString name = QStringLiteral("China");
    /// The flag shown in front of the code.
    QString country = QString::fromUtf8("\U0001F1E8\U0001F1F3");

    /// China, +86.
    [[nodiscard]] static const PhoneRegion &defaultRegion();

    /// The JSON object with the four texts "region", "code", "name" and "country".
    [[nodiscard]] QByteArray toJson() const;
    [[nodiscard]] static QByteArray toJson(const QList<PhoneRegion> &regions);
    /// None unless the text is an object holding all four as texts; other members are ignored.
    [[nodiscard]] static std::optional<PhoneRegion> fromJson(const QByteArray &json);
    /// None unless every element decodes.
    [[nodiscard]] static std::optional<QList<PhoneRegion>> listFromJson(const QByteArray &json);

    /// The region last chosen in any selector (user defaults "PhoneRegion"); none when missing or damaged.
    [[nodiscard]] static std::optional<PhoneRegion> stored();
    static void store(const PhoneRegion &region);
    static inline const QString kStoredKey = QStringLiteral("PhoneRegion");

    bool operator==(const PhoneRegion &) const = default;
};

/// Flag emoji by upper-case region code, for every ISO region, with Taiwan under China's flag, "UK" as
/// "GB" and Kosovo's "XK". Built once, safe from any thread.
[[nodiscard]] const QHash<QString, QString> &regionFlags();
/// The flag of the region code, or the globe when it has none.
[[nodiscard]] QString flagOf(const QString &region);

} // namespace velmora
