// Keyed archives through KeyedArchiver and ArchiveReader, with two records written the way their owners
// write them: a reply (inline integers, styled text, title, file list) and a settings record whose numbers
// are number objects and which holds a nested hot-key record.
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/archive/PropertyList.h"
#include "support/Python.h"

#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Reply {
    qint64 ID = 0;
    qint64 groupId = 0;
    std::optional<QString> title;
    AttributedText content;
    QList<QUrl> files;
    friend bool operator==(const Reply &, const Reply &) = default;
};

QByteArray archiveReply(const Reply &reply) {
    ArchiveObject object(QStringLiteral("ReplyModel"));
    object.encodeInteger(QStringLiteral("ID"), reply.ID);
    object.encodeInteger(QStringLiteral("groupId"), reply.groupId);
    object.encodeObject(QStringLiteral("content"), reply.content);
    object.encodeObject(QStringLiteral("title"), reply.title);
    object.encodeObject(QStringLiteral("files"), ArchiveValue::urls(reply.files));
    return KeyedArchiver::archive(object);
}

std::optional<Reply> readReply(const QByteArray &bytes, QString *why = nullptr) {
    const std::optional<ArchiveReader> in = ArchiveReader::open(bytes, QStringLiteral("ReplyModel"), why);
    if (!in) {
        return std::nullopt;
    }
    Reply reply;
    reply.ID = in->decodeInteger(QStringLiteral("ID")).value_or(0);
    reply.groupId = in->decodeInteger(QStringLiteral("groupId")).value_or(0);
    reply.content = in->decodeText(QStringLiteral("content")).value_or(AttributedText());
    reply.title = in->decodeString(QStringLiteral("title"));
    reply.files = in->decodeUrls(QStringLiteral("files")).value_or(QList<QUrl>());
    if (!in->ok()) {
        if (why) {
            *why = in->why();
        }
        return std::nullopt;
    }
    return reply;
}

struct Hotkey {
    quint64 modifierFlags = 0;
    qint64 keyCode = 0;
    std::optional<QString> keyString;
    friend bool operator==(const Hotkey &, const Hotkey &) = default;
};

struct Config {
    bool autoBoot = false;
    bool showStatusItem = false;
    qint64 languageType = 0;
    std::optional<Hotkey> shortcutHotKey;
    quint64 numberFlags = 0;
    friend bool operator==(const Config &, const Config &) = default;
};

QByteArray archiveConfig(const Config &config) {
    ArchiveObject object(QStringLiteral("ConfigModel"));
    object.encodeNumber(QStringLiteral("autoBoot"), config.autoBoot);
    object.encodeNumber(QStringLiteral("showStatusItem"), config.showStatusItem);
    object.encodeNumber(QStringLiteral("languageType"), config.languageType);
    if (config.shortcutHotKey) {
        ArchiveObject hotkey(QStringLiteral("HotkeyModel"));
        hotkey.encodeNumber(QStringLiteral("modifierFlags"), config.shortcutHotKey->modifierFlags);
        hotkey.encodeNumber(QStringLiteral("keyCode"), config.shortcutHotKey->keyCode);
        hotkey.encodeObject(QStringLiteral("keyString"), config.shortcutHotKey->keyString);
        object.encodeObject(QStringLiteral("shortcutHotKey"), hotkey);
    }
    object.encodeNumber(QStringLiteral("numberFlags"), config.numberFlags);
    return KeyedArchiver::archive(object);
}

std::optional<Config> readConfig(const QByteArray &bytes) {
    const std::optional<ArchiveReader> in = ArchiveReader::open(bytes, QStringLiteral("ConfigModel"));
    if (!in) {
        return std::nullopt;
    }
    Config config;
    config.autoBoot = in->decodeBool(QStringLiteral("autoBoot")).value_or(false);
    config.showStatusItem = in->decodeBool(QStringLiteral("showStatusItem")).value_or(false);
    config.languageType = in->decodeInteger(QStringLiteral("languageType")).value_or(0);
    if (const auto hotkey =
            in->decodeObject(QStringLiteral("shortcutHotKey"), QStringLiteral("HotkeyModel"))) {
        config.shortcutHotKey = Hotkey{hotkey->decodeUnsigned(QStringLiteral("modifierFlags")).value_or(0),
                                       hotkey->decodeInteger(QStringLiteral("keyCode")).value_or(0),
                                       hotkey->decodeString(QStringLiteral("keyString"))};
    }
    config.numberFlags = in->decodeUnsigned(QStringLiteral("numberFlags")).value_or(0);
    return in->ok() ? std::optional<Config>(config) : std::nullopt;
}

Reply richReply() {
    AttributedText text;
    text.append(QStringLiteral("你好 "));
    TextStyle bold;
    bold.bold = true;
    bold.fontFamily = QStringLiteral("Noto Sans CJK SC");
    bold.fontSize = 14.5;
    bold.foreground = QColor(107, 181, 176);
    text.append(QStringLiteral("粗体 😀👨‍👩‍👧"), bold);
    text.appendPicture(QByteArray("\x89PNG\r\n\x1a\n\x00\xFFpicture bytes", 22),
                       QStringLiteral("图片 1.png"));
    TextStyle link;
    link.underline = true;
    link.strike = true;
    link.italic = true;
    link.background = QColor(255, 0, 0, 128);
    link.link = QUrl(QStringLiteral("https://example.org/路径?q=1"));
    text.append(QStringLiteral(" see here"), link);
    return Reply{42,
                 7,
                 QStringLiteral("标题 ✨"),
                 text,
                 {QUrl::fromLocalFile(QStringLiteral("/home/user/文件 one.pdf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/b.txt"))}};
}

TEST(KeyedArchive, StyledReplySurvivesByteForByte) {
    const Reply reply = richReply();
    ASSERT_TRUE(reply.content.isValid());
    const QByteArray bytes = archiveReply(reply);
    QString why;
    const std::optional<Reply> back = readReply(bytes, &why);
    ASSERT_TRUE(back.has_value()) << why.toStdString();
    EXPECT_TRUE(*back == reply);
    EXPECT_EQ(back->content.pictures().first().bytes, reply.content.pictures().first().bytes);
    EXPECT_EQ(archiveReply(*back), bytes);

    Reply bare;
    bare.content = AttributedText(QStringLiteral("plain"));
    const std::optional<Reply> bareBack = readReply(archiveReply(bare));
    ASSERT_TRUE(bareBack.has_value());
    EXPECT_FALSE(bareBack->title.has_value());
    EXPECT_TRUE(*bareBack == bare);
}

TEST(KeyedArchive, SettingsRecordWithNestedHotkeyRoundTrips) {
    const Config config{false, true, 3, Hotkey{0x40000, 1, QStringLiteral("s")}, 0xFFFFFFFFFFFFFFFFull};
    const std::optional<Config> back = readConfig(archiveConfig(config));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == config);
    Config none = config;
    none.shortcutHotKey.reset();
    EXPECT_TRUE(readConfig(archiveConfig(none)) == none);
}

// Python checks the archive's shape on its own and then writes it again; we read Python's copy.
TEST(KeyedArchive, PythonReadsOurArchiveAndWeReadItsCopy) {
    const Reply reply = richReply();
    const std::optional<QByteArray> out = test::runPython(QStringLiteral(R"(
import plistlib, sys
a = plistlib.loads(sys.stdin.buffer.read())
o = a["$objects"]
assert a["$archiver"] == "NSKeyedArchiver" and a["$version"] == 100000 and o[0] == "$null"
for x in o:
    if isinstance(x, dict) and "$classname" not in x:
        assert o[x["$class"].data]["$classname"]
root = o[a["$top"]["root"].data]
cls = lambda x: o[x["$class"].data]["$classname"]
content = o[root["content"].data]
files = o[root["files"].data]
url = o[files["NS.objects"][0].data]
print(cls(root), root["ID"], root["groupId"], o[root["title"].data], cls(content), o[content["NSString"].data],
      cls(files), cls(url), o[url["NS.relative"].data], url["NS.base"].data, sep="|")
sys.stdout.flush()
sys.stdout.buffer.write(plistlib.dumps(a, fmt=plistlib.FMT_BINARY))
)"),
                                                          archiveReply(reply));
    ASSERT_TRUE(out.has_value());
    const qsizetype lineEnd = out->indexOf('\n');
    const QStringList fields = QString::fromUtf8(out->left(lineEnd)).split(QLatin1Char('|'));
    const QStringList expected{QStringLiteral("ReplyModel"),
                               QStringLiteral("42"),
                               QStringLiteral("7"),
                               *reply.title,
                               QStringLiteral("NSAttributedString"),
                               reply.content.plainText(),
                               QStringLiteral("NSArray"),
                               QStringLiteral("NSURL"),
                               reply.files.first().toString(QUrl::FullyEncoded),
                               QStringLiteral("0")};
    EXPECT_EQ(fields, expected);
    EXPECT_TRUE(readReply(out->mid(lineEnd + 1)) == reply);
}

TEST(KeyedArchive, WeReadArchivesPythonWrote) {
    // Written as Python would write any keyed archive, in both formats; XML carries UIDs as {"CF$UID": n}.
    const std::optional<QByteArray> out = test::runPython(QStringLiteral(R"(
import plistlib, sys
def archive(U):
    return {"$archiver": "NSKeyedArchiver", "$version": 100000, "$top": {"root": U(1)}, "$objects": [
        "$null",
        {"$class": U(2), "autoBoot": U(3), "showStatusItem": U(4), "languageType": U(5), "shortcutHotKey": U(6),
         "numberFlags": U(9)},
        {"$classname": "ConfigModel", "$classes": ["ConfigModel", "NSObject"]},
        True, False, 2,
        {"$class": U(7), "modifierFlags": U(8), "keyCode": 49, "keyString": U(10)},
        {"$classname": "HotkeyModel", "$classes": ["HotkeyModel", "NSObject"]},
        0x100000, 0x80000, "空格"]}
binary = plistlib.dumps(archive(plistlib.UID), fmt=plistlib.FMT_BINARY)
xml = plistlib.dumps(archive(lambda n: {"CF$UID": n}), fmt=plistlib.FMT_XML)
sys.stdout.buffer.write(len(binary).to_bytes(4, "big") + binary + xml)
)"));
    ASSERT_TRUE(out.has_value());
    const qsizetype size = qFromBigEndian<quint32>(out->constData());
    const Config expected{true, false, 2, Hotkey{0x100000, 49, QStringLiteral("空格")}, 0x80000};
    EXPECT_TRUE(readConfig(out->mid(4, size)) == expected);
    EXPECT_TRUE(readConfig(out->mid(4 + size)) == expected);
}

// Archives come back from backups: only the class asked for, with entries of the right types, decodes.
TEST(KeyedArchive, OnlyTheExpectedClassWithTypedFieldsDecodes) {
    QString why;
    EXPECT_FALSE(ArchiveReader::open(archiveReply(richReply()), QStringLiteral("ConfigModel"), &why));
    EXPECT_EQ(why, QStringLiteral("does not decode: the archive holds ReplyModel, not ConfigModel"));

    const auto reply = [](const QString &key, const ArchiveValue &value) {
        ArchiveObject object(QStringLiteral("ReplyModel"));
        object.encodeInteger(QStringLiteral("ID"), 1);
        object.encodeObject(key, value);
        return KeyedArchiver::archive(object);
    };
    ArchiveObject stranger(QStringLiteral("NSTask"));
    stranger.encodeObject(QStringLiteral("launchPath"), QStringLiteral("/bin/sh"));
    AttributedText badPicture(QStringLiteral("no picture here"));
    badPicture.setPictures({TextPicture{3, QByteArray("x"), QStringLiteral("x.png")}});
    const std::pair<const char *, QByteArray> cases[] = {
        {"title as a number", reply(QStringLiteral("title"), ArchiveValue::number(5))},
        {"ID as a string", reply(QStringLiteral("ID"), QStringLiteral("5"))},
        {"groupId as a real", reply(QStringLiteral("groupId"), ArchiveValue::number(1.5))},
        {"content as a plain string", reply(QStringLiteral("content"), QStringLiteral("text"))},
        {"content as another record", reply(QStringLiteral("content"), stranger)},
        {"files holding strings",
         reply(QStringLiteral("files"), ArchiveValue::strings({QStringLiteral("/x")}))},
        {"files holding a record", reply(QStringLiteral("files"), ArchiveValue::Array{stranger})},
        {"a picture away from its character", reply(QStringLiteral("content"), badPicture)},
    };
    for (const auto &[name, bytes] : cases) {
        EXPECT_FALSE(readReply(bytes, &why).has_value()) << name;
        EXPECT_TRUE(why.startsWith(QLatin1String("does not decode"))) << name;
    }

    Config config{true, true, 1, Hotkey{0x40000, 1, QStringLiteral("s")}, 0};
    ArchiveObject wrongNested(QStringLiteral("ConfigModel"));
    wrongNested.encodeObject(QStringLiteral("shortcutHotKey"), ArchiveValue::strings({QStringLiteral("s")}));
    EXPECT_FALSE(readConfig(KeyedArchiver::archive(wrongNested)).has_value());
    ArchiveObject negativeFlags(QStringLiteral("ConfigModel"));
    negativeFlags.encodeNumber(QStringLiteral("numberFlags"), -1);
    EXPECT_FALSE(readConfig(KeyedArchiver::archive(negativeFlags)).has_value());
    EXPECT_TRUE(readConfig(archiveConfig(config)).has_value());
}

using Objects = PlistValue::Array;

PlistValue uid(quint32 n) {
    return PlistValue::uid(n);
}

PlistValue classEntry(const QString &name) {
    return PlistValue(PlistValue::Dictionary{{QStringLiteral("$classname"), PlistValue(name)}});
}

// A record "ReplyModel" (object 1, class at 2) whose title refers to object 3; `more` follows from object 3.
QByteArray archiveWithTitle(const Objects &more, const QString &key = QStringLiteral("title")) {
    Objects objects{PlistValue(QStringLiteral("$null")),
                    PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), uid(2)}, {key, uid(3)}}),
                    classEntry(QStringLiteral("ReplyModel"))};
    objects += more;
    return PropertyList::writeBinary(PlistValue(PlistValue::Dictionary{
        {QStringLiteral("$archiver"), PlistValue(QStringLiteral("NSKeyedArchiver"))},
        {QStringLiteral("$version"), PlistValue(100000)},
        {QStringLiteral("$top"), PlistValue(PlistValue::Dictionary{{QStringLiteral("root"), uid(1)}})},
        {QStringLiteral("$objects"), PlistValue(objects)}}));
}

// NSArrays from object 3 on, each holding the next `width` times (class entry last); the end is a string.
QByteArray nestedLists(int length, int width) {
    Objects objects;
    const auto arrayClass = static_cast<quint32>(3 + length + 1);
    for (int i = 0; i < length; ++i) {
        Objects refs;
        for (int j = 0; j < width; ++j) {
            refs.append(uid(static_cast<quint32>(3 + i + 1)));
        }
        objects.append(PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), uid(arrayClass)},
                                                         {QStringLiteral("NS.objects"), PlistValue(refs)}}));
    }
    objects.append(PlistValue(QStringLiteral("end")));
    objects.append(classEntry(QStringLiteral("NSArray")));
    return archiveWithTitle(objects);
}

// A reply whose one file is an NSURL of this text, with no base.
QByteArray replyWithFile(const QString &text) {
    return archiveWithTitle(
        {PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), uid(4)},
                                           {QStringLiteral("NS.objects"), PlistValue(Objects{uid(5)})}}),
         classEntry(QStringLiteral("NSArray")),
         PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), uid(6)},
                                           {QStringLiteral("NS.base"), uid(0)},
                                           {QStringLiteral("NS.relative"), uid(7)}}),
         classEntry(QStringLiteral("NSURL")), PlistValue(text)},
        QStringLiteral("files"));
}

TEST(KeyedArchive, HostileArchivesDoNotDecode) {
    const QByteArray good = archiveReply(richReply());
    QRandomGenerator random(7);
    QByteArray noise(2048, '\0');
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    PlistValue::Dictionary selfish{{QStringLiteral("$class"), uid(4)},
                                   {QStringLiteral("NS.objects"), PlistValue(Objects{uid(3)})}};
    PlistValue::Dictionary selfText{{QStringLiteral("$class"), uid(4)}, {QStringLiteral("runs"), uid(3)}};
    const std::pair<const char *, QByteArray> cases[] = {
        {"random bytes", noise},
        {"a plain property list", PropertyList::writeBinary(PlistValue(QStringLiteral("$null")))},
        {"a list that holds itself",
         archiveWithTitle({PlistValue(selfish), classEntry(QStringLiteral("NSArray"))})},
        {"a text whose runs are itself",
         archiveWithTitle({PlistValue(selfText), classEntry(QStringLiteral("NSAttributedString"))},
                          QStringLiteral("content"))},
        {"100,000 nested lists", nestedLists(100000, 1)},
        {"41 lists each holding the next twice", nestedLists(41, 2)},
        {"a title that is a bare reference", archiveWithTitle({uid(99)})},
        // Found by fuzzing: kept as an invalid URL, it was written back as none, and read back as another.
        {"a file whose text is no URL", replyWithFile(QStringLiteral("\x12ile:///tmp/a.pdf"))},
        {"a file whose text reads back as another", replyWithFile(QStringLiteral("file:///tmp/a#b#c"))},
    };
    for (const auto &[name, bytes] : cases) {
        QString why;
        EXPECT_FALSE(readReply(bytes, &why).has_value()) << name;
        EXPECT_TRUE(why.startsWith(QLatin1String("does not decode"))) << name << ": " << why.toStdString();
        EXPECT_FALSE(ArchiveReader::readValue(bytes).has_value()) << name;
    }
    for (qsizetype length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(readReply(good.left(length)).has_value()) << "cut at " << length;
    }
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x21);
        (void)readReply(damaged);
    }
    // The empty text is the empty URL, as it was always written.
    const std::optional<ArchiveReader> empty =
        ArchiveReader::open(replyWithFile(QString()), QStringLiteral("ReplyModel"));
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->decodeUrls(QStringLiteral("files")), QList<QUrl>{QUrl()});
    EXPECT_TRUE(empty->ok());
    // Lists nested within reason, and shared strings, are fine.
    const std::optional<ArchiveReader> fine =
        ArchiveReader::open(nestedLists(20, 1), QStringLiteral("ReplyModel"));
    ASSERT_TRUE(fine.has_value());
    EXPECT_TRUE(fine->decodeValue(QStringLiteral("title")).has_value());
    EXPECT_TRUE(fine->ok());
}

TEST(KeyedArchive, PlainRootsRoundTrip) {
    const ArchiveValue value(ArchiveValue::Dictionary{
        {QStringLiteral("width"), ArchiveValue::number(640.5)},
        {QStringLiteral("rows"),
         ArchiveValue::Array{ArchiveValue::number(1), ArchiveValue::number(true), QByteArray("\x00", 1),
                             QUrl(QStringLiteral("https://a.b/c"))}},
        {QStringLiteral("none"), ArchiveValue()},
    });
    const std::optional<ArchiveValue> back = ArchiveReader::readValue(KeyedArchiver::archive(value));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == value);

    // What is written can be read: nesting the reader refuses is not written either.
    ArchiveValue nested(QStringLiteral("inner"));
    for (int depth = 1; depth < ArchiveReader::kMaxDepth; ++depth) {
        nested = ArchiveValue(ArchiveValue::Array{nested});
    }
    EXPECT_TRUE(ArchiveReader::readValue(KeyedArchiver::archive(nested)) == nested);
    EXPECT_TRUE(KeyedArchiver::archive(ArchiveValue(ArchiveValue::Array{nested})).isEmpty());
}

} // namespace
} // namespace velmora
