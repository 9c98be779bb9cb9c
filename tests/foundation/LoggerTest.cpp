#include "foundation/log/KXLog.h"
#include "foundation/log/KXLogFormatter.h"
#include "foundation/log/KXLogMonitor.h"
#include "foundation/log/KXLogRepresentable.h"
#include "platform/input/EventMonitor.h"
#include "support/LogCapture.h"

#include <QDateTime>
#include <QPointer>
#include <QSet>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {

class LogNode : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QObject *other MEMBER other)
public:
    QString name;
    QObject *other = nullptr;
};

class LogBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(int base MEMBER base)
public:
    int base = 1;
};

class LogDerived : public LogBase {
    Q_OBJECT
    Q_PROPERTY(QString own MEMBER own)
public:
    QString own = QStringLiteral("o");
};

class LogMasked : public QObject, public KXLogRepresentable {
    Q_OBJECT
public:
    QVariant logValue() const override { return QStringLiteral("masked"); }
};

struct LogPoint {
    Q_GADGET
    Q_PROPERTY(int x MEMBER x)
    Q_PROPERTY(Side side MEMBER side)
public:
    enum class Side { Left, Right };
    Q_ENUM(Side)
    int x = 3;
    Side side = Side::Right;
};

struct LogEmpty {
    Q_GADGET
};

struct LogMoney {
    qint64 cents = 250;
    QVariant logValue() const { return QStringLiteral("2.50 EUR"); }
};

namespace {

QString render(const QVariant &value) {
    return KXPrettyPrinted(value);
}

TEST(LogFormatter, RendersEachKindOfValue) {
    const QDateTime time(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC);
    const struct {
        const char *name;
        QVariant value;
        QString expected;
    } cases[] = {
        {"absent", QVariant(), QStringLiteral("nil")},
        {"null", QVariant::fromValue(nullptr), QStringLiteral("null")},
        {"text unquoted and unescaped", QStringLiteral("a\"b\nc"), QStringLiteral("a\"b\nc")},
        {"true", true, QStringLiteral("true")},
        {"integer", qint64(-12), QStringLiteral("-12")},
        {"unsigned", quint64(18446744073709551615ULL), QStringLiteral("18446744073709551615")},
        {"fraction", 1.5, QStringLiteral("1.5")},
        {"not a number", std::nan(""), QStringLiteral("nan")},
        {"date in UTC", time.toOffsetFromUtc(7200), QStringLiteral("2024-05-01 08:30:00 +0000")},
        {"URL", QUrl(QStringLiteral("https://example.org/a b")), QStringLiteral("https://example.org/a%20b")},
        {"empty map", QVariantMap(), QStringLiteral("{}")},
        {"empty list", QVariantList(), QStringLiteral("[]")},
        {"empty set", QVariant::fromValue(QSet<QString>()), QStringLiteral("[]")},
        {"texts quoted inside",
         QVariantList{QStringLiteral("x\"y"), true, QUrl(QStringLiteral("https://a.b/"))},
         QStringLiteral("[\n  \"x\"y\",\n  true,\n  \"https://a.b/\"\n]")},
        {"keys sorted, nested lines up",
         QVariantMap{{QStringLiteral("b"), QVariantList{1, QStringLiteral("x")}},
                     {QStringLiteral("a"), QVariant()}},
         QStringLiteral("{\n  \"a\": nil,\n  \"b\": [\n    1,\n    \"x\"\n  ]\n}")},
        {"number key", QVariant::fromValue(QMap<int, QString>{{1, QStringLiteral("one")}}),
         QStringLiteral("{\n  \"1\": \"one\"\n}")},
        {"set sorted", QVariant::fromValue(QSet<QString>{QStringLiteral("b"), QStringLiteral("a")}),
         QStringLiteral("[\n  \"a\",\n  \"b\"\n]")},
        {"bytes of a JSON object", QByteArray(R"({"k":1})"),
         QStringLiteral("DATA:【 {\n    \"k\": 1\n  } 】")},
        {"bytes of a bare JSON string", QByteArray(R"("hi")"), QStringLiteral("DATA:【 \"hi\" 】")},
        {"bytes of plain text", QByteArray("hello"), QStringLiteral("DATA:【 hello 】")},
        {"empty bytes", QByteArray(), QStringLiteral("DATA:【  】")},
        {"bytes that are not UTF-8", QByteArray("\xff\xfe\x41"), QStringLiteral("DATA:【 3 bytes 】")},
        {"gadget with fields", QVariant::fromValue(LogPoint{}),
         QStringLiteral("LogPoint {\n  \"x\": 3,\n  \"side\": Right\n}")},
        {"enumeration case", QVariant::fromValue(LogPoint::Side::Left), QStringLiteral("Left")},
        {"representable value", QVariant::fromValue(LogMoney{}), QStringLiteral("2.50 EUR")},
    };
    registerLogRepresentable<LogMoney>();
    for (const auto &c : cases) {
        EXPECT_EQ(render(c.value), c.expected) << c.name;
    }
    EXPECT_FALSE(render(QVariant::fromValue(LogEmpty{})).contains(QLatin1Char('{')));
}

TEST(LogFormatter, CutsDeepValuesShortAtTwelveLevels) {
    EXPECT_EQ(KXLogFormatter().format(QStringLiteral("x"), 12, false), QStringLiteral("<最大展开深度>"));
    EXPECT_EQ(KXLogFormatter().format(QStringLiteral("x"), 11, false), QStringLiteral("x"));
    QVariant nested = QStringLiteral("deep");
    for (int i = 0; i < 12; ++i) {
        nested = QVariantList{nested};
    }
    const QString text = render(nested);
    EXPECT_TRUE(text.contains(QStringLiteral("<最大展开深度>")));
    EXPECT_FALSE(text.contains(QStringLiteral("deep")));
}

TEST(LogFormatter, ShowsObjectFieldsAndStopsAtCycles) {
    LogNode a;
    a.name = QStringLiteral("a");
    a.other = &a;
    EXPECT_EQ(prettyPrinted(&a),
              QStringLiteral("LogNode {\n  \"name\": \"a\",\n  \"other\": <循环引用: LogNode>\n}"));

    LogNode leaf;
    leaf.name = QStringLiteral("leaf");
    const QString twice = render(QVariantList{QVariant::fromValue(&leaf), QVariant::fromValue(&leaf)});
    EXPECT_EQ(twice.count(QStringLiteral("\"leaf\"")), 2) << twice.toStdString();
    EXPECT_FALSE(twice.contains(QStringLiteral("循环引用")));

    LogDerived derived;
    EXPECT_EQ(prettyPrinted(&derived), QStringLiteral("LogDerived {\n  \"own\": \"o\",\n  \"base\": 1\n}"));

    LogMasked masked;
    EXPECT_EQ(prettyPrinted(&masked), QStringLiteral("masked"));
    EXPECT_EQ(render(QVariant::fromValue(static_cast<QObject *>(nullptr))), QStringLiteral("nil"));
}

TEST(LogStyle, MarksTheEntry) {
    const struct {
        KXLogStyle style;
        QString mark;
    } cases[] = {
        {KXLogStyle(), QString()},
        {KXLogStyle::success(), QStringLiteral("✅")},
        {KXLogStyle::failure(), QStringLiteral("❌")},
        {KXLogStyle::warning(), QStringLiteral("⚠️")},
        {KXLogStyle::number(0), QStringLiteral("0️⃣")},
        {KXLogStyle::number(9), QStringLiteral("9️⃣")},
        {KXLogStyle::number(10), QStringLiteral("🔟")},
        {KXLogStyle::number(11), QStringLiteral("🔢")},
        {KXLogStyle::number(-1), QStringLiteral("🔢")},
        {KXLogStyle::emoji(QStringLiteral("🐢")), QStringLiteral("🐢")},
        {KXLogStyle::emoji(QString()), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.style.mark(), c.mark) << c.mark.toStdString();
    }
    EXPECT_FALSE(KXLogStyle::flag().mark().isEmpty());
}

TEST(Log, JoinsItemsAfterTheMark) {
    const struct {
        QVariantList items;
        KXLogStyle style;
        QString message;
    } cases[] = {
        {{}, {}, QString()},
        {{}, KXLogStyle::success(), QStringLiteral("✅ ")},
        {{QStringLiteral("a")}, {}, QStringLiteral("a")},
        {{QStringLiteral("a"), QStringLiteral("b")}, {}, QStringLiteral("a👈\nb👈")},
        {{QStringLiteral("a")}, KXLogStyle::emoji(QString()), QStringLiteral("a")},
        {{QStringLiteral("a"), 5}, KXLogStyle::failure(), QStringLiteral("❌ a👈\n5👈")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KXLogMessage(c.items, c.style), c.message) << c.message.toStdString();
    }
}

TEST(Log, WritesNothingWhileSwitchedOff) {
    test::LogCapture capture(false);
    KXLog({QStringLiteral("secret?")}, KXLogStyle::failure());
    EXPECT_TRUE(capture.entries().isEmpty());
}

TEST(Log, NamesTheCallerWhenAskedForMore) {
    EXPECT_EQ(KXLogEntry(QStringLiteral("m"), true,
                         {QStringLiteral("/src/a/Loader.cpp"), QStringLiteral("load()"), 104}),
              QStringLiteral("m\n👉 [ load() 第104行 ] in Loader.cpp"));
    EXPECT_EQ(KXLogEntry(QStringLiteral("m"), false,
                         {QStringLiteral("/src/a/Loader.cpp"), QStringLiteral("load()"), 104}),
              QStringLiteral("m"));

    test::LogCapture capture(true, true);
    const int line = __LINE__ + 1;
    KXLog({QStringLiteral("hello")}, KXLogStyle::success());
    ASSERT_EQ(capture.entries().size(), 1);
    EXPECT_EQ(capture.entries().first(), QStringLiteral("✅ hello\n👉 [ TestBody() 第") +
                                             QString::number(line) +
                                             QStringLiteral("行 ] in LoggerTest.cpp"));
}

InputEvent key(EventType type, quint16 code, quint64 flags) {
    InputEvent event;
    event.type = type;
    event.keyCode = code;
    event.modifierFlags = flags;
    return event;
}

constexpr quint64 kAll = 0x1E0000; // Shift, Control, Option, Command

TEST(LogMonitor, TheChordFlipsTheSwitches) {
    test::LogCapture capture(false);
    const struct {
        InputEvent event;
        bool release;
        bool more;
    } cases[] = {
        {key(EventType::KeyDown, VirtualKey::P, kAll), true, false},
        {key(EventType::KeyDown, VirtualKey::P, kAll | 0x10000), false, false}, // Caps Lock does not matter
        {key(EventType::KeyDown, VirtualKey::P, kAll & ~0x100000ULL), false, false},
        {key(EventType::FlagsChanged, VirtualKey::M, kAll), false, true},
        {key(EventType::KeyDown, VirtualKey::Q, kAll), false, true},
    };
    for (const auto &c : cases) {
        KXLogMonitor::handleKey(c.event);
        EXPECT_EQ(KX_LOG_RELEASE.load(), c.release) << c.event.keyCode;
        EXPECT_EQ(KX_LOG_MORE.load(), c.more) << c.event.keyCode;
    }
}

TEST(LogMonitor, WatchesKeysOnlyWhileInstalled) {
    test::LogCapture capture(false);
    EventMonitor monitors;
    KXLogMonitor log(monitors);
    const InputEvent chord = key(EventType::KeyDown, VirtualKey::P, kAll);

    EXPECT_TRUE(monitors.dispatchLocal(chord));
    EXPECT_FALSE(KX_LOG_RELEASE.load());

    log.addKeyMonitor();
    log.addKeyMonitor(); // installs nothing more
    EXPECT_EQ(monitors.count(), 2);
    EXPECT_TRUE(monitors.dispatchLocal(chord)); // handed on unchanged
    EXPECT_TRUE(KX_LOG_RELEASE.load());
    monitors.dispatchGlobal(chord);
    EXPECT_FALSE(KX_LOG_RELEASE.load());
    monitors.dispatchLocal(key(EventType::KeyUp, VirtualKey::M, kAll)); // key-ups are not watched
    EXPECT_FALSE(KX_LOG_MORE.load());

    log.removeKeyMonitor();
    EXPECT_EQ(monitors.count(), 0);
    EXPECT_TRUE(log.localMonitor().isNull());
    monitors.dispatchLocal(chord);
    EXPECT_FALSE(KX_LOG_RELEASE.load()); // as the last watched chord left it
}

} // namespace
} // namespace velmora

#include "LoggerTest.moc"
