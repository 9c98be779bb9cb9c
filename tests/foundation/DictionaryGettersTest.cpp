#include "foundation/json/DictionaryGetters.h"

#include "foundation/json/DictionaryJson.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora::ext {
namespace {

// A map as the JSON reader gives it.
QVariantMap json(const char *text) {
    return toJsonDict(QString::fromUtf8(text)).value();
}

TEST(DictionaryGetters, BooleanRules) {
    const QVariantMap d =
        json(R"({"one":"1","upper":"TRUE","yes":"Yes","zero":"0","no":"no","y":"y","empty":"",
                                   "jtrue":true,"jfalse":false,"two":2,"half":0.5,"null":null,"list":[]})");
    const struct {
        const char *key;
        std::optional<bool> expected;
    } cases[] = {
        {"one", true},          {"upper", true},
        {"yes", true},          {"zero", false},
        {"no", false},          {"y", false},
        {"empty", false},       {"jtrue", true},
        {"jfalse", false},      {"two", true},
        {"half", true},         {"null", std::nullopt},
        {"list", std::nullopt}, {"missing", std::nullopt},
    };
    for (const auto &c : cases) {
        const QString key = QString::fromLatin1(c.key);
        EXPECT_EQ(boolean(d, key), c.expected) << c.key;
        // A text that is not true reads as false, even against a true default.
        EXPECT_EQ(boolValue(d, key, true), c.expected.value_or(true)) << c.key;
    }
    EXPECT_FALSE(boolValue(d, QStringLiteral("missing")));
    EXPECT_EQ(boolean({{QStringLiteral("native"), true}}, QStringLiteral("native")), true);
}

TEST(DictionaryGetters, StringRules) {
    QVariantMap d =
        json(R"({"text":"t","jtrue":true,"twelve":12,"float12":12.0,"half":2.5,"neg":-7,"null":null,
                             "map":{}})");
    d.insert(QStringLiteral("native true"), true);
    d.insert(QStringLiteral("native double"), 12.0);
    d.insert(QStringLiteral("bytes"), QByteArray("h\xc3\xa9"));
    d.insert(QStringLiteral("bad bytes"), QByteArray("\xc3("));
    d.insert(QStringLiteral("empty optional"), QVariant());
    d.insert(QStringLiteral("unsigned"), quint64(18446744073709551615ULL));
    const struct {
        const char *key;
        std::optional<QString> expected;
    } cases[] = {
        {"text", QStringLiteral("t")},
        {"jtrue", QStringLiteral("1")},
        {"native true", QStringLiteral("1")},
        {"twelve", QStringLiteral("12")},
        {"float12", QStringLiteral("12")},
        {"native double", QStringLiteral("12")},
        {"half", QStringLiteral("2.5")},
        {"neg", QStringLiteral("-7")},
        {"unsigned", QStringLiteral("18446744073709551615")},
        {"bytes", QStringLiteral("hé")},
        {"bad bytes", std::nullopt},
        {"null", std::nullopt},
        {"empty optional", std::nullopt},
        {"map", std::nullopt},
        {"missing", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(string(d, QString::fromLatin1(c.key)), c.expected) << c.key;
    }
    EXPECT_EQ(stringValue(d, QStringLiteral("null"), QStringLiteral("dflt")), QStringLiteral("dflt"));
    EXPECT_EQ(stringValue(d, QStringLiteral("missing")), QString());
}

TEST(DictionaryGetters, IntegerRules) {
    QVariantMap d = json(R"({"plus":"+7","minus":"-7","zeros":"007","blank":" 7","point":"7.0","hex":"0x10",
                             "sign":"+","empty":"","nines":"99999999999999999999","pos":3.9,"negf":-3.9,
                             "jtrue":true,"huge":1e300,"max":"9223372036854775807","min":"-9223372036854775808",
                             "over":"9223372036854775808","int":42})");
    d.insert(QStringLiteral("native short"), QVariant::fromValue(short(-5)));
    d.insert(QStringLiteral("native uchar"), QVariant::fromValue(uchar(200)));
    d.insert(QStringLiteral("nan"), std::nan(""));
    const struct {
        const char *key;
        std::optional<qint64> expected;
    } cases[] = {
        {"plus", 7},
        {"minus", -7},
        {"zeros", 7},
        {"blank", std::nullopt},
        {"point", std::nullopt},
        {"hex", std::nullopt},
        {"sign", std::nullopt},
        {"empty", std::nullopt},
        {"nines", std::nullopt},
        {"pos", 3},
        {"negf", -3},
        {"jtrue", 1},
        {"huge", std::nullopt},
        {"nan", std::nullopt},
        {"max", std::numeric_limits<qint64>::max()},
        {"min", std::numeric_limits<qint64>::min()},
        {"over", std::nullopt},
        {"int", 42},
        {"native short", -5},
        {"native uchar", 200},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(integer(d, QString::fromLatin1(c.key)), c.expected) << c.key;
        EXPECT_EQ(intValue(d, QString::fromLatin1(c.key), -99), c.expected.value_or(-99)) << c.key;
    }
}

TEST(DictionaryGetters, NarrowAndUnsignedIntegers) {
    const QVariantMap d =
        json(R"({"m0":"-0","m1":"-1","n":-1,"big":300,"t127":"127","t128":"128","tm128":"-128",
                                   "tm129":"-129","u255":"255","u256":"256","f":255.9,"umax":"18446744073709551615"})");
    EXPECT_EQ(uint64(d, QStringLiteral("m0")), 0u);
    EXPECT_EQ(uint64(d, QStringLiteral("m1")), std::nullopt);
    EXPECT_EQ(uint64(d, QStringLiteral("n")), std::nullopt);
    EXPECT_EQ(uint64(d, QStringLiteral("umax")), std::numeric_limits<quint64>::max());
    EXPECT_EQ(int64(d, QStringLiteral("umax")), std::nullopt);
    EXPECT_EQ(int8(d, QStringLiteral("t127")), 127);
    EXPECT_EQ(int8(d, QStringLiteral("t128")), std::nullopt);
    EXPECT_EQ(int8(d, QStringLiteral("tm128")), -128);
    EXPECT_EQ(int8(d, QStringLiteral("tm129")), std::nullopt);
    EXPECT_EQ(int8(d, QStringLiteral("big")), std::nullopt);
    EXPECT_EQ(uint8(d, QStringLiteral("u255")), 255);
    EXPECT_EQ(uint8(d, QStringLiteral("u256")), std::nullopt);
    EXPECT_EQ(uint8(d, QStringLiteral("f")), 255);
    EXPECT_EQ(uint8Value(d, QStringLiteral("missing"), 9), 9);
    EXPECT_EQ(int8Value(d, QStringLiteral("big"), -9), -9);
    EXPECT_EQ(int64Value(d, QStringLiteral("m1"), 5), -1);
    EXPECT_EQ(uint64Value(d, QStringLiteral("m1"), 5), 5u);
}

TEST(DictionaryGetters, DoubleRules) {
    const QVariantMap d =
        json(R"({"jfalse":false,"exp":"1e3","blank":" 1","trail":"1 ","hex":"0x1p4","inf":"-inf",
                                   "comma":"1,5","n":2.25,"empty":"","word":"nan"})");
    EXPECT_EQ(real(d, QStringLiteral("jfalse")), 0.0);
    EXPECT_EQ(real(d, QStringLiteral("exp")), 1000.0);
    EXPECT_EQ(real(d, QStringLiteral("blank")), std::nullopt);
    EXPECT_EQ(real(d, QStringLiteral("trail")), std::nullopt);
    EXPECT_EQ(real(d, QStringLiteral("hex")), 16.0);
    EXPECT_EQ(real(d, QStringLiteral("inf")), -INFINITY);
    EXPECT_EQ(real(d, QStringLiteral("comma")), std::nullopt);
    EXPECT_EQ(real(d, QStringLiteral("n")), 2.25);
    EXPECT_EQ(real(d, QStringLiteral("empty")), std::nullopt);
    EXPECT_TRUE(std::isnan(real(d, QStringLiteral("word")).value()));
    EXPECT_EQ(doubleValue(d, QStringLiteral("missing")), 0.0);
}

TEST(DictionaryGetters, OtherKindsAreTakenOnlyAsTheyAre) {
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);
    const QVariantMap d{{QStringLiteral("map"), QVariantMap{{QStringLiteral("k"), 1}}},
                        {QStringLiteral("hash"), QVariantHash{{QStringLiteral("h"), 2}}},
                        {QStringLiteral("date"), when},
                        {QStringLiteral("date text"), QStringLiteral("2024-01-02")},
                        {QStringLiteral("bytes"), QByteArray("xy")},
                        {QStringLiteral("text"), QStringLiteral("xy")},
                        {QStringLiteral("null"), QVariant::fromValue(nullptr)}};
    EXPECT_EQ(dict(d, QStringLiteral("map")), (QVariantMap{{QStringLiteral("k"), 1}}));
    EXPECT_EQ(dict(d, QStringLiteral("hash")), (QVariantMap{{QStringLiteral("h"), 2}}));
    EXPECT_EQ(dict(d, QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(dictValue(d, QStringLiteral("null")), QVariantMap());
    EXPECT_EQ(date(d, QStringLiteral("date")), when);
    EXPECT_EQ(date(d, QStringLiteral("date text")), std::nullopt);
    EXPECT_EQ(dateValue(d, QStringLiteral("date text"), when), when);
    const QDateTime before = QDateTime::currentDateTime();
    EXPECT_GE(dateValue(d, QStringLiteral("missing")), before);
    EXPECT_EQ(data(d, QStringLiteral("bytes")), QByteArray("xy"));
    EXPECT_EQ(data(d, QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(dataValue(d, QStringLiteral("text")), QByteArray());
}

TEST(DictionaryGetters, ArraysOfOneKind) {
    const QVariantMap d =
        json(R"({"texts":["a","b"],"mixed":["a",1],"numbers":[1,2.5],"ints":[1,2],"flags":[true],
                                   "maps":[{"a":1}],"text":"a"})");
    EXPECT_EQ(array<QString>(d, QStringLiteral("texts")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(array<QString>(d, QStringLiteral("mixed")), std::nullopt);
    EXPECT_EQ(array<double>(d, QStringLiteral("numbers")), (QList<double>{1, 2.5}));
    EXPECT_EQ(array<qint64>(d, QStringLiteral("ints")), (QList<qint64>{1, 2}));
    EXPECT_EQ(array<bool>(d, QStringLiteral("flags")), (QList<bool>{true}));
    EXPECT_EQ(array<bool>(d, QStringLiteral("ints")), std::nullopt);
    EXPECT_EQ(array<QVariantMap>(d, QStringLiteral("maps"))->size(), 1);
    EXPECT_EQ(array<QVariant>(d, QStringLiteral("mixed"))->size(), 2);
    EXPECT_EQ(array<QString>(d, QStringLiteral("text")), std::nullopt);
    EXPECT_TRUE(arrayValue<QString>(d, QStringLiteral("missing")).isEmpty());
    const QVariantMap native{{QStringLiteral("list"), QStringList{QStringLiteral("z")}}};
    EXPECT_EQ(arrayValue<QString>(native, QStringLiteral("list")), QStringList{QStringLiteral("z")});
}

struct Person {
    explicit Person(const QVariantMap &dict) : name(stringValue(dict, QStringLiteral("name"))) {}
    static std::optional<Person> fromDict(const QVariantMap &dict) {
        if (!string(dict, QStringLiteral("name"))) {
            return std::nullopt;
        }
        return Person(dict);
    }
    QString name;
};

TEST(DictionaryGetters, BuildsModels) {
    const QVariantMap d =
        json(R"({"people":[{"name":"a"},{"x":1},{"name":"c"}],"broken":[{"name":"a"},{},"text"]})");
    const QList<Person> all = models<Person>(d, QStringLiteral("people"));
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(1).name, QString());
    const QList<Person> strict = strictModels<Person>(d, QStringLiteral("people"));
    ASSERT_EQ(strict.size(), 2);
    EXPECT_EQ(strict.at(0).name, QStringLiteral("a"));
    EXPECT_EQ(strict.at(1).name, QStringLiteral("c"));
    // A list that holds anything but maps counts as empty.
    EXPECT_TRUE(models<Person>(d, QStringLiteral("broken")).isEmpty());
    EXPECT_TRUE(strictModels<Person>(d, QStringLiteral("broken")).isEmpty());
}

} // namespace
} // namespace velmora::ext
