#include "platform/analytics/AnalyticsClient.h"

#include "platform/analytics/CrashReports.h"
#include "platform/core/Folders.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::LoopbackHttpServer;

void writeServices(const QByteArray &text) {
    QFile file(Folders::config() + QStringLiteral("/services.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QJsonObject bodyOf(const LoopbackHttpServer::Request &request) {
    return QJsonDocument::fromJson(request.body).object();
}

QStringList eventNames(const QJsonObject &body) {
    QStringList names;
    for (const auto &event : body.value(QStringLiteral("events")).toArray()) {
        names << event.toObject().value(QStringLiteral("name")).toString();
    }
    return names;
}

// A report as the crash handler writes it, for tests that need one without crashing.
void leaveReport(const QString &folder, const QString &name) {
    QDir().mkpath(folder);
    QFile file(folder + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("velmora-crash 1\nversion 1.0.0\nbuild 1\nsignal 11\ntime 1761440400\nframes\n"
               "/home/someone/build/bin/Velmora(+0x1a2b) [0x55d0c1a2b]\n");
}

TEST(AnalyticsClient, WithoutAnEndpointNothingIsSentOrQueued) {
    LoopbackHttpServer server;
    const QString folder = test::freshFolder(QStringLiteral("crashes"));
    leaveReport(folder, QStringLiteral("crash-1-1.txt"));
    struct sigaction before {};
    sigaction(SIGSEGV, nullptr, &before);

    writeServices("[analytics]\nendpoint=\nsecret=abc\n");
    AnalyticsClient::Options options = AnalyticsClient::optionsFromServices();
    EXPECT_FALSE(options.endpoint.has_value());
    options.crashFolder = folder;
    options.flushDelay = 0ms;
    AnalyticsClient client(options);
    client.start();
    for (int i = 0; i < 100; ++i) {
        client.trackEvent(QStringLiteral("Area>Action"), {{QStringLiteral("status"), QStringLiteral("yes")}});
    }
    client.flush();
    QTest::qWait(50); // kept fixed: what is shown is that nothing is sent

    EXPECT_FALSE(client.isEnabled());
    EXPECT_TRUE(client.queuedEvents().isEmpty());
    EXPECT_EQ(client.droppedCount(), 0);
    EXPECT_FALSE(client.isSending());
    EXPECT_TRUE(server.requests().isEmpty());
    // No crash handler, and the old report is neither sent nor removed.
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
    EXPECT_EQ(CrashReports::pending(folder).size(), 1);
}

TEST(AnalyticsClient, SendsBatchesToTheEndpointWithTheSecret) {
    LoopbackHttpServer server;
    writeServices("[analytics]\nendpoint=" + server.url(QStringLiteral("/collect")).toEncoded() +
                  "\nsecret=0f8fad5b-d9cb-469f-a165-70867728950e\n");
    AnalyticsClient::Options options = AnalyticsClient::optionsFromServices();
    ASSERT_TRUE(options.endpoint.has_value());
    options.batchSize = 3;
    options.flushDelay = 100ms;
    options.clock = [] { return QDateTime(QDate(2025, 10, 26), QTime(1, 30), Qt::UTC); };
    AnalyticsClient client(options);

    client.trackEvent(QStringLiteral("快捷回复>页面显示"));
    client.trackEvent(QStringLiteral("General>Switch"), {{QStringLiteral("status"), QStringLiteral("no")}});
    client.trackEvent(QStringLiteral("Third"));
    ASSERT_TRUE(server.waitForRequests(1));
    const LoopbackHttpServer::Request &first = server.requests().at(0);
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.path, "/collect");
    EXPECT_EQ(first.headers.value("app-secret"), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(first.headers.value("content-type"), "application/json");
    const QJsonObject body = bodyOf(first);
    EXPECT_EQ(body.value(QStringLiteral("app")).toString(), QStringLiteral("app.velmora.Velmora"));
    EXPECT_FALSE(body.value(QStringLiteral("session")).toString().isEmpty());
    EXPECT_EQ(eventNames(body), (QStringList{QStringLiteral("快捷回复>页面显示"),
                                             QStringLiteral("General>Switch"), QStringLiteral("Third")}));
    const QJsonObject second = body.value(QStringLiteral("events")).toArray().at(1).toObject();
    EXPECT_EQ(second.value(QStringLiteral("time")).toString(), QStringLiteral("2025-10-26T01:30:00.000Z"));
    EXPECT_EQ(
        second.value(QStringLiteral("properties")).toObject().value(QStringLiteral("status")).toString(),
        QStringLiteral("no"));

    // A batch that is not full goes out after the delay.
    QSignalSpy finished(&client, &AnalyticsClient::batchFinished);
    ASSERT_TRUE(finished.wait(5000));
    client.trackEvent(QStringLiteral("Fourth"));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(eventNames(bodyOf(server.requests().at(1))), QStringList{QStringLiteral("Fourth")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.size() == 2; }, 5000));
    EXPECT_TRUE(finished.at(1).at(0).toBool());
    EXPECT_TRUE(client.queuedEvents().isEmpty());
}

// A server that refuses, or one that takes the request and never answers: calls return at once, the queue
// stays bounded, the request is given up after its time-out, and the events go out once the server answers.
TEST(AnalyticsClient, ADeadServerDelaysNothing) {
    for (const bool hung : {false, true}) {
        SCOPED_TRACE(hung ? "hung server" : "refused connection");
        LoopbackHttpServer server;
        server.setSilent(true);
        AnalyticsClient::Options options;
        options.endpoint = hung ? server.url() : LoopbackHttpServer::deadUrl();
        options.capacity = 10;
        options.batchSize = 4;
        options.flushDelay = std::chrono::hours(1);
        options.timeout = 300ms;
        AnalyticsClient client(options);
        QSignalSpy finished(&client, &AnalyticsClient::batchFinished);

        for (int i = 0; i < 4; ++i) {
            client.trackEvent(QStringLiteral("Event %1").arg(i));
        }
        client.flush();
        EXPECT_TRUE(client.isSending());
        if (hung) {
            ASSERT_TRUE(server.waitForRequests(1));
        }
        for (int i = 4; i < 30; ++i) {
            client.trackEvent(QStringLiteral("Event %1").arg(i));
        }
        EXPECT_EQ(client.queuedEvents().size(), 6);
        EXPECT_EQ(client.droppedCount(), 20);

        ASSERT_TRUE(finished.wait(10000));
        EXPECT_FALSE(finished.at(0).at(0).toBool());
        EXPECT_FALSE(client.isSending());
        // The failed batch is back in front, in its order.
        ASSERT_EQ(client.queuedEvents().size(), 10);
        EXPECT_EQ(client.queuedEvents().first().name, QStringLiteral("Event 0"));

        if (hung) {
            // Answered again: full batches go out one after another, the rest waits for its delay.
            server.setSilent(false);
            client.flush();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return client.queuedEvents().size() == 2 && !client.isSending(); }, 10000));
            client.flush();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return client.queuedEvents().isEmpty() && !client.isSending(); }, 10000));
            EXPECT_EQ(eventNames(bodyOf(server.requests().last())).last(), QStringLiteral("Event 9"));
        }
    }
}

TEST(CrashReports, ACrashLeavesAReportThatTheNextStartSends) {
    const QString folder = test::freshFolder(QStringLiteral("crashes"));
    ASSERT_TRUE(CrashReports::install(folder));
    // The child of a fast death test inherits the handler and only raises the signal.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(std::raise(SIGSEGV), testing::KilledBySignal(SIGSEGV), "");
    ASSERT_TRUE(CrashReports::install(folder)); // a report a process: the next one needs a name of its own
    EXPECT_EXIT(std::abort(), testing::KilledBySignal(SIGABRT), "");

    const QStringList reports = CrashReports::pending(folder);
    ASSERT_EQ(reports.size(), 2);
    const std::optional<QJsonObject> report = CrashReports::read(reports.first());
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->value(QStringLiteral("version")).toString(), QStringLiteral("1.0.0"));
    const int signal = report->value(QStringLiteral("signal")).toInt();
    EXPECT_TRUE(signal == SIGSEGV || signal == SIGABRT) << signal;
    const QJsonArray frames = report->value(QStringLiteral("frames")).toArray();
    ASSERT_FALSE(frames.isEmpty());
    for (const auto &frame : frames) {
        EXPECT_FALSE(frame.toString().startsWith(QLatin1Char('/'))) << frame.toString().toStdString();
    }

    // The next start sends them together; only an answered request removes them.
    for (const int status : {503, 200}) {
        LoopbackHttpServer server;
        server.setStatus(status);
        AnalyticsClient::Options options;
        options.endpoint = server.url();
        options.crashFolder = folder;
        AnalyticsClient client(options);
        QSignalSpy finished(&client, &AnalyticsClient::crashReportsFinished);
        client.start();
        ASSERT_TRUE(finished.wait(5000));
        const QJsonArray sent = bodyOf(server.requests().at(0)).value(QStringLiteral("crashes")).toArray();
        EXPECT_EQ(sent.size(), 2);
        EXPECT_EQ(finished.at(0).at(0).toBool(), status == 200);
        EXPECT_EQ(CrashReports::pending(folder).size(), status == 200 ? 0 : 2);
    }
}

TEST(CrashReports, OnlyTheNewestAreKeptAndStrangeFilesAreNotSent) {
    const QString folder = test::freshFolder(QStringLiteral("crashes"));
    for (int i = 0; i < 8; ++i) {
        leaveReport(folder, QStringLiteral("crash-%1-1.txt").arg(i));
    }
    QFile strange(folder + QStringLiteral("/crash-9-1.txt"));
    ASSERT_TRUE(strange.open(QIODevice::WriteOnly));
    strange.write("not a report");
    strange.close();
    EXPECT_EQ(CrashReports::read(strange.fileName()), std::nullopt);

    CrashReports::trim(folder, 5);
    const QStringList kept = CrashReports::pending(folder);
    ASSERT_EQ(kept.size(), 5);
    EXPECT_TRUE(kept.last().endsWith(QStringLiteral("crash-9-1.txt")));
    EXPECT_TRUE(kept.first().endsWith(QStringLiteral("crash-4-1.txt")));

    LoopbackHttpServer server;
    AnalyticsClient::Options options;
    options.endpoint = server.url();
    options.crashFolder = folder;
    options.crashReportsKept = 5;
    AnalyticsClient client(options);
    QSignalSpy finished(&client, &AnalyticsClient::crashReportsFinished);
    client.start();
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_EQ(bodyOf(server.requests().at(0)).value(QStringLiteral("crashes")).toArray().size(), 4);
    EXPECT_TRUE(CrashReports::pending(folder).isEmpty());
}

} // namespace
} // namespace velmora
