#include "foundation/json/DictionaryJson.h"

#include "foundation/log/KXLogFormatter.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::ext {
namespace {

const QVariant kNull = QVariant::fromValue(nullptr);

TEST(DictionaryFilter, DropsEmptyOptionalsAndNulls) {
    const QVariantMap source{
        {QStringLiteral("a"), kNull},
        {QStringLiteral("b"), QVariant()},
        {QStringLiteral("c"), 1},
        {QStringLiteral("list"), QVariantList{1, kNull, QVariantList{kNull, 2}, QVariant()}},
        {QStringLiteral("nested"), QVariantMap{{QStringLiteral("x"), kNull}}},
        {QStringLiteral("maps in list"),
         QVariantList{QVariantMap{{QStringLiteral("y"), QVariant()}, {QStringLiteral("z"), 3}}}},
    };
    const QVariantMap expected{
        {QStringLiteral("c"), 1},
        {QStringLiteral("list"), QVariantList{1, QVariantList{2}}},
        {QStringLiteral("nested"), QVariantMap()},
        {QStringLiteral("maps in list"), QVariantList{QVariantMap{{QStringLiteral("z"), 3}}}},
    };
    EXPECT_EQ(filterNilValues(source), expected) << prettyPrinted(filterNilValues(source)).toStdString();
    EXPECT_EQ(source.size(), 6); // the receiver stays as it was
}

TEST(DictionaryJson, WritesJsonText) {
    const struct {
        const char *name;
        QVariantMap map;
        bool pretty;
        QString expected;
    } cases[] = {
        {"empty", {}, false, QStringLiteral("{}")},
        {"empty, pretty", {}, true, QStringLiteral("{}")},
        {"sorted keys",
         {{QStringLiteral("b"), 1}, {QStringLiteral("a"), true}},
         false,
         QStringLiteral(R"({"a":true,"b":1})")},
        {"empty optional is null",
         {{QStringLiteral("k"), QVariant()}},
         false,
         QStringLiteral(R"({"k":null})")},
        {"null and lists",
         {{QStringLiteral("k"), QVariantList{QVariant(), kNull, QStringLiteral("s"), 2.5}}},
         false,
         QStringLiteral(R"({"k":[null,null,"s",2.5]})")},
        {"nested",
         {{QStringLiteral("m"), QVariantMap{{QStringLiteral("n"), QVariant()}}}},
         false,
         QStringLiteral(R"({"m":{"n":null}})")},
        {"pretty", {{QStringLiteral("a"), 1}}, true, QStringLiteral("{\n    \"a\": 1\n}")},
    };
    for (const auto &c : cases) {
        JsonError error;
        EXPECT_EQ(toJsonString(c.map, c.pretty, true, &error), c.expected) << c.name;
        EXPECT_EQ(toJsonString(c.map, c.pretty, false), c.expected) << c.name;
    }
}

TEST(DictionaryJson, RefusesWhatJsonCannotHold) {
    const struct {
        const char *name;
        QVariant value;
    } cases[] = {
        {"date", QDateTime::currentDateTime()},
        {"bytes", QByteArray("x")},
        {"URL", QUrl(QStringLiteral("https://a.b"))},
        {"not a number", std::nan("")},
        {"infinity", INFINITY},
        {"date deep inside", QVariantList{QVariantMap{{QStringLiteral("d"), QDateTime::currentDateTime()}}}},
        {"empty optional in a list in a list", QVariantList{QVariantList{QVariant()}}},
    };
    for (const auto &c : cases) {
        JsonError error;
        EXPECT_EQ(toJsonString({{QStringLiteral("k"), c.value}}, false, false, &error), std::nullopt)
            << c.name;
        EXPECT_EQ(error.domain, QStringLiteral("Json Error")) << c.name;
        EXPECT_EQ(error.code, -1) << c.name;
        EXPECT_EQ(error.description, QStringLiteral("Dictionary contains non-JSON objects")) << c.name;
    }
}

TEST(DictionaryJson, ReadsAnObjectFromText) {
    const auto map =
        toJsonDict(QStringLiteral(R"({"n":1,"f":1.5,"s":"t","m":{"x":[1,null]},"z":null,"b":false})"));
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->value(QStringLiteral("n")), QVariant(qint64(1)));
    EXPECT_EQ(map->value(QStringLiteral("f")), QVariant(1.5));
    EXPECT_EQ(map->value(QStringLiteral("s")), QVariant(QStringLiteral("t")));
    EXPECT_EQ(map->value(QStringLiteral("b")), QVariant(false));
    EXPECT_EQ(map->value(QStringLiteral("z")).metaType().id(), QMetaType::Nullptr);
    EXPECT_EQ(map->value(QStringLiteral("m")).toMap().value(QStringLiteral("x")).toList().size(), 2);

    const struct {
        const char *name;
        QString text;
        QString domain;
        qint64 code;
    } failures[] = {
        {"array", QStringLiteral("[1,2]"), QStringLiteral("Json Error"), -3},
        {"lone surrogate", QString(QChar(0xD800)), QStringLiteral("Json Error"), -2},
        {"malformed", QStringLiteral(R"({"a":)"), QStringLiteral("QJsonParseError"), -99},
        {"garbage after", QStringLiteral(R"({} x)"), QStringLiteral("QJsonParseError"), -99},
        {"bare number", QStringLiteral("5"), QStringLiteral("QJsonParseError"), -99},
    };
    for (const auto &c : failures) {
        JsonError error;
        EXPECT_EQ(toJsonDict(c.text, &error), std::nullopt) << c.name;
        EXPECT_EQ(error.domain, c.domain) << c.name;
        if (c.code != -99) {
            EXPECT_EQ(error.code, c.code) << c.name;
        } else {
            EXPECT_GT(error.code, 0) << c.name;
            EXPECT_FALSE(error.description.isEmpty()) << c.name;
        }
    }
}

TEST(DictionaryMerge, TheRightOperandWins) {
    const QVariantMap left{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 2}};
    const QVariantMap right{{QStringLiteral("b"), 3}, {QStringLiteral("c"), 4}};
    const QVariantMap merged = left + right;
    EXPECT_EQ(merged,
              (QVariantMap{{QStringLiteral("a"), 1}, {QStringLiteral("b"), 3}, {QStringLiteral("c"), 4}}));
    EXPECT_EQ(left.value(QStringLiteral("b")), 2);
    EXPECT_EQ(right.size(), 2);

    QHash<int, QString> grown{{1, QStringLiteral("x")}};
    grown += QHash<int, QString>{{1, QStringLiteral("y")}, {2, QStringLiteral("z")}};
    EXPECT_EQ(grown, (QHash<int, QString>{{1, QStringLiteral("y")}, {2, QStringLiteral("z")}}));
}

} // namespace
} // namespace velmora::ext
