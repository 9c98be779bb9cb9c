#include "platform/defaults/DefaultsStore.h"

#include "platform/archive/PropertyList.h"
#include "platform/core/Folders.h"
#include "support/ChildTest.h"
#include "support/Python.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace velmora {
namespace {

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(DefaultsStore, WritesOneBinaryDictionaryThatReadsBack) {
    const QString path = test::freshFolder(QStringLiteral("roundtrip")) + QStringLiteral("/defaults.plist");
    {
        DefaultsStore store(path);
        store.setValue(QStringLiteral("name"), PlistValue(QStringLiteral("名字")));
        store.setValue(QStringLiteral("size"),
                       PlistValue(PlistValue::Dictionary{{QStringLiteral("width"), PlistValue(400.0)},
                                                         {QStringLiteral("height"), PlistValue(250.0)}}));
        store.setValue(QStringLiteral("gone"), PlistValue(true));
        store.remove(QStringLiteral("gone"));
        ASSERT_TRUE(store.synchronize());
    }
    EXPECT_TRUE(fileBytes(path).startsWith("bplist00"));
    EXPECT_EQ(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    const DefaultsStore again(path);
    EXPECT_EQ(again.string(QStringLiteral("name")), QStringLiteral("名字"));
    EXPECT_EQ(again.dictionary(QStringLiteral("size"))->value(QStringLiteral("width")).toReal(), 400.0);
    EXPECT_FALSE(again.value(QStringLiteral("gone")).isValid());
    EXPECT_EQ(again.values().size(), 2);
}

TEST(DefaultsStore, PythonReadsOurFileAndWeReadItsFiles) {
    const QString folder = test::freshFolder(QStringLiteral("python"));
    DefaultsStore ours(folder + QStringLiteral("/ours.plist"));
    ours.setValue(QStringLiteral("AppleLanguages"),
                  PlistValue(PlistValue::Array{PlistValue(QStringLiteral("zh-Hans"))}));
    ours.setValue(QStringLiteral("config"), PlistValue(QByteArray("\x01\x02\x03")));
    ASSERT_TRUE(ours.synchronize());
    const std::optional<QByteArray> read = test::runPython(
        QStringLiteral("import plistlib,sys\nd=plistlib.load(open(sys.stdin.readline().strip(),'rb'))\n"
                       "print(d['AppleLanguages'][0], d['config'].hex())"),
        ours.path().toUtf8() + '\n');
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->trimmed(), QByteArray("zh-Hans 010203"));

    for (const char *format : {"FMT_XML", "FMT_BINARY"}) {
        const QString path =
            folder + QStringLiteral("/theirs-") + QLatin1String(format) + QStringLiteral(".plist");
        ASSERT_TRUE(
            test::runPython(QStringLiteral("import plistlib,sys\n"
                                           "plistlib.dump({'IsAgreementChecked': True, 'PhoneRegion': b'86', "
                                           "'count': 3}, open(sys.stdin.readline().strip(), 'wb'), "
                                           "fmt=plistlib.%1)")
                                .arg(QLatin1String(format)),
                            path.toUtf8() + '\n'));
        const DefaultsStore theirs(path);
        EXPECT_TRUE(theirs.boolean(QStringLiteral("IsAgreementChecked"))) << format;
        EXPECT_EQ(theirs.data(QStringLiteral("PhoneRegion")), QByteArray("86")) << format;
        EXPECT_EQ(theirs.integer(QStringLiteral("count")), 3) << format;
        EXPECT_TRUE(theirs.setAsidePath().isEmpty()) << format;
    }
}

TEST(DefaultsStore, TypedReadsConvertAsSettingsDo) {
    DefaultsStore store(test::freshFolder(QStringLiteral("typed")) + QStringLiteral("/d.plist"));
    store.setValue(QStringLiteral("text12"), PlistValue(QStringLiteral("12")));
    store.setValue(QStringLiteral("yes"), PlistValue(QStringLiteral("YES")));
    store.setValue(QStringLiteral("half"), PlistValue(1.5));
    store.setValue(QStringLiteral("seven"), PlistValue(7));
    store.setValue(QStringLiteral("path"), PlistValue(QStringLiteral("~/Documents")));
    store.setUrl(QStringLiteral("web"), QUrl(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_EQ(store.integer(QStringLiteral("text12")), 12);
    EXPECT_TRUE(store.boolean(QStringLiteral("yes")));
    EXPECT_TRUE(store.boolean(QStringLiteral("half")));
    EXPECT_EQ(store.integer(QStringLiteral("half")), 1);
    EXPECT_EQ(store.string(QStringLiteral("seven")), QStringLiteral("7"));
    EXPECT_EQ(store.real(QStringLiteral("seven")), 7.0);
    EXPECT_EQ(store.url(QStringLiteral("path")),
              QUrl::fromLocalFile(QDir::homePath() + QStringLiteral("/Documents")));
    EXPECT_EQ(store.url(QStringLiteral("web")), QUrl(QStringLiteral("https://example.org/a?b=c")));
    EXPECT_FALSE(store.url(QStringLiteral("seven")).has_value());
    EXPECT_EQ(store.integer(QStringLiteral("missing")), 0);
    EXPECT_FALSE(store.boolean(QStringLiteral("missing")));
    EXPECT_FALSE(store.array(QStringLiteral("seven")).has_value());
}

TEST(DefaultsStore, SignalsEachChangedKey) {
    DefaultsStore store(test::freshFolder(QStringLiteral("signals")) + QStringLiteral("/d.plist"));
    QSignalSpy spy(&store, &DefaultsStore::valueChanged);
    store.setValue(QStringLiteral("a"), PlistValue(1));
    store.setValue(QStringLiteral("a"), PlistValue(1)); // unchanged: no signal
    store.setValues({{QStringLiteral("a"), PlistValue(2)}, {QStringLiteral("b"), PlistValue(true)}});
    store.remove(QStringLiteral("b"));
    store.remove(QStringLiteral("never there"));
    QStringList keys;
    for (const QList<QVariant> &call : spy) {
        keys.append(call.first().toString());
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("a"), QStringLiteral("a"), QStringLiteral("b"),
                                 QStringLiteral("b")}));
}

TEST(DefaultsStore, DamagedFilesAreSetAsideNeverOverwritten) {
    const QByteArray good =
        PropertyList::writeBinary(PlistValue(PlistValue::Dictionary{{QStringLiteral("k"), PlistValue(1)}}));
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"cut short", good.left(good.size() - 5)},
        {"not a dictionary", PropertyList::writeBinary(PlistValue(PlistValue::Array{}))},
        {"text", QByteArray("hello, world")},
    };
    const QString folder = test::freshFolder(QStringLiteral("damaged"));
    const QString path = folder + QStringLiteral("/defaults.plist");
    QStringList asides;
    for (const auto &[name, bytes] : cases) {
        writeBytes(path, bytes);
        DefaultsStore store(path);
        EXPECT_TRUE(store.values().isEmpty()) << name;
        const QString aside = store.setAsidePath();
        ASSERT_FALSE(aside.isEmpty()) << name;
        EXPECT_TRUE(aside.startsWith(path + QStringLiteral(".damaged-"))) << name;
        EXPECT_FALSE(asides.contains(aside)) << name;
        asides.append(aside);
        store.setValue(QStringLiteral("after"), PlistValue(QStringLiteral("new")));
        ASSERT_TRUE(store.synchronize()) << name;
        EXPECT_EQ(DefaultsStore(path).string(QStringLiteral("after")), QStringLiteral("new")) << name;
    }
    for (qsizetype i = 0; i < asides.size(); ++i) {
        EXPECT_EQ(fileBytes(asides.at(i)), cases[i].second) << cases[i].first;
    }
}

TEST(DefaultsStore, SuiteNamesStayInsideTheFolder) {
    const std::pair<const char *, const char *> cases[] = {
        {"group.app.velmora", "group.app.velmora.plist"},
        {"../../etc/passwd", "%2E.%2F..%2Fetc%2Fpasswd.plist"},
        {".hidden", "%2Ehidden.plist"},
        {"a b/c", "a%20b%2Fc.plist"},
        {"组", "%E7%BB%84.plist"},
        {"", ""},
        {"app.velmora.Velmora", ""},
        {"defaults", ""},
    };
    for (const auto &[name, file] : cases) {
        EXPECT_EQ(DefaultsStore::suiteFileName(QString::fromUtf8(name)), QString::fromUtf8(file)) << name;
    }
    EXPECT_TRUE(DefaultsStore::suiteFileName(QString(300, QLatin1Char('x'))).isEmpty());
    const auto suite = DefaultsStore::suite(QStringLiteral("../escape"));
    ASSERT_TRUE(suite);
    EXPECT_EQ(QFileInfo(suite->path()).absolutePath(), QFileInfo(Folders::config()).absoluteFilePath());
    EXPECT_EQ(DefaultsStore::suite(QStringLiteral("../escape")), suite);
    EXPECT_EQ(DefaultsStore::suite(QString()), nullptr);
}

TEST(DefaultsStore, UsableFromManyThreads) {
    const QString path = test::freshFolder(QStringLiteral("threads")) + QStringLiteral("/d.plist");
    DefaultsStore store(path);
    std::vector<std::thread> threads;
    threads.reserve(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 50; ++i) {
                store.setValue(QStringLiteral("t%1-%2").arg(t).arg(i), PlistValue(i));
                store.synchronize();
            }
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    EXPECT_EQ(store.values().size(), 400);
    EXPECT_EQ(DefaultsStore(path).values().size(), 400);
}

// Run in a child process by the test below: writes ever newer states until it is killed.
TEST(DefaultsStoreChild, DISABLED_WritesUntilKilled) {
    DefaultsStore store(qEnvironmentVariable("VELMORA_DEFAULTS_CHILD"));
    for (qint64 generation = 1;; ++generation) {
        store.setValues(
            {{QStringLiteral("generation"), PlistValue(generation)},
             {QStringLiteral("payload"), PlistValue(QByteArray(4 << 20, static_cast<char>(generation)))}});
        ASSERT_TRUE(store.synchronize());
        test::tellParent("wrote " + QByteArray::number(generation));
    }
}

TEST(DefaultsStore, AProcessKilledWhileWritingLeavesOldOrNew) {
    const QString path = test::freshFolder(QStringLiteral("killed")) + QStringLiteral("/defaults.plist");
    QRandomGenerator random(11);
    for (int round = 0; round < 6; ++round) {
        QProcess child;
        test::startChildTest(child, QStringLiteral("DefaultsStoreChild.DISABLED_WritesUntilKilled"),
                             {{QStringLiteral("VELMORA_DEFAULTS_CHILD"), path}});
        // Once one state is on disk, kill it at some moment of a later write.
        QByteArray output;
        ASSERT_TRUE(test::waitForChildLine(child, output, "wrote 1", 60000))
            << output.constData() << child.readAllStandardError().constData();
        QTest::qWait(static_cast<int>(random.bounded(5, 120))); // kept fixed: a moment at random is the point
        child.kill();
        ASSERT_TRUE(child.waitForFinished(30000));

        const DefaultsStore store(path);
        EXPECT_TRUE(store.setAsidePath().isEmpty()) << "round " << round;
        const qint64 generation = store.integer(QStringLiteral("generation"));
        const QByteArray payload = store.data(QStringLiteral("payload")).value_or(QByteArray());
        EXPECT_GE(generation, 1);
        EXPECT_EQ(payload, QByteArray(4 << 20, static_cast<char>(generation))) << "round " << round;
    }
}

} // namespace
} // namespace velmora
