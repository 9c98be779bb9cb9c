#include "account/service/Device.h"
#include "account/service/HTTP.h"
#include "foundation/log/KXLog.h"
#include "foundation/timing/ManualClock.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServicesFile.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class NetworkIpLookup : public ::testing::Test {
protected:
    void SetUp() override {
        KX_LOG_RELEASE = true;
        m_previousSink = setKXLogSink([this](const QString &entry) { logged << entry; });
        Device::setNetworkIp(Device::NetworkIp{QStringLiteral("stale")});
    }
    void TearDown() override {
        setKXLogSink(m_previousSink);
        KX_LOG_RELEASE = false;
        test::writeServices({});
        Device::setNetworkIp(std::nullopt);
    }

    /// Runs one lookup to the end and answers what it completed with.
    std::optional<Device::NetworkIp> lookUp() {
        bool done = false;
        std::optional<Device::NetworkIp> result;
        QObject context;
        Device::getNetworkIp(
            [&](const std::optional<Device::NetworkIp> &found) {
                result = found;
                done = true;
            },
            &context);
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
        return result;
    }

    QStringList logged;

private:
    KXLogSink m_previousSink;
};

TEST_F(NetworkIpLookup, WithoutAnAddressNothingIsSent) {
    test::LoopbackHttpServer server;
    EXPECT_EQ(lookUp(), std::nullopt);
    EXPECT_EQ(Device::networkIp(), std::nullopt);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(logged.isEmpty());
}

TEST_F(NetworkIpLookup, ReadsTheRecordOrSaysWhyNot) {
    test::LoopbackHttpServer server;
    test::writeServices(
        {{QString::fromLatin1(Device::kNetworkIpSetting), server.url(QStringLiteral("/ip")).toString()}});
    const struct {
        int status;
        QByteArray body;
        const char *line;
    } failures[] = {
        {503, "{}", "获取外网信息 失败: HTTP 状态码：503"},
        {200, "not json", "获取外网信息 JSON解析失败"},
        {200, "[1, 2]", "获取外网信息 JSON解析失败"},
        {200, R"({"ip": ""})", "获取外网信息 JSON 读取IP地址失败"},
        {200, R"({"ip": 17})", "获取外网信息 JSON 读取IP地址失败"},
    };
    for (const auto &c : failures) {
        logged.clear();
        Device::setNetworkIp(Device::NetworkIp{QStringLiteral("stale")});
        server.setStatus(c.status);
        server.setResponseBody(c.body);
        EXPECT_EQ(lookUp(), std::nullopt) << c.line;
        EXPECT_EQ(Device::networkIp(), std::nullopt) << c.line;
        ASSERT_EQ(logged.size(), 1) << c.line;
        EXPECT_TRUE(logged[0].contains(QString::fromUtf8(c.line))) << logged[0].toStdString();
    }

    logged.clear();
    server.setStatus(200);
    server.setResponseBody(R"({"ip": "203.0.113.7", "city": "Berlin", "country": "DE", "loc": "52.5,13.4"})");
    const std::optional<Device::NetworkIp> found = lookUp();
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->ip, QStringLiteral("203.0.113.7"));
    EXPECT_EQ(found->city, QStringLiteral("Berlin"));
    EXPECT_EQ(found->region, std::nullopt);
    EXPECT_EQ(found->country, QStringLiteral("DE"));
    EXPECT_EQ(found->loc, QStringLiteral("52.5,13.4"));
    ASSERT_TRUE(Device::networkIp().has_value());
    EXPECT_EQ(Device::networkIp()->ip, QStringLiteral("203.0.113.7"));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("获取到外网信息 成功: ip: 203.0.113.7")))
        << logged[0].toStdString();
    // Only the address travels: no parameters of the account side, no token.
    ASSERT_FALSE(server.requests().isEmpty());
    EXPECT_EQ(server.requests().last().path, QByteArray("/ip"));
    EXPECT_FALSE(server.requests().last().headers.contains("token"));

    // A refused connection.
    logged.clear();
    test::writeServices(
        {{QString::fromLatin1(Device::kNetworkIpSetting), test::LoopbackHttpServer::deadUrl().toString()}});
    EXPECT_EQ(lookUp(), std::nullopt);
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("获取外网信息 失败："))) << logged[0].toStdString();
}

TEST_F(NetworkIpLookup, AServerThatNeverAnswersIsGivenUpOnInTime) {
    test::LoopbackHttpServer server;
    server.setSilent(true);
    test::writeServices(
        {{QString::fromLatin1(Device::kNetworkIpSetting), server.url(QStringLiteral("/ip")).toString()}});
    ManualClock clock;
    HTTPSession session;
    session.setClock(clock);
    HTTP::useSession(&session);

    // The lookup's own limit, far below the session's usual time-outs, and one handed in.
    const struct {
        std::optional<qint64> handedIn;
        qint64 limit;
    } cases[] = {{std::nullopt, Device::kNetworkIpTimeoutMs}, {250, 250}};
    qsizetype sent = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.limit);
        logged.clear();
        Device::setNetworkIp(Device::NetworkIp{QStringLiteral("stale")});
        bool done = false;
        std::optional<Device::NetworkIp> result = Device::NetworkIp{};
        QObject context;
        const auto completion = [&](const std::optional<Device::NetworkIp> &found) {
            result = found;
            done = true;
        };
        if (c.handedIn) {
            Device::getNetworkIp(completion, &context, *c.handedIn);
        } else {
            Device::getNetworkIp(completion, &context);
        }
        ASSERT_TRUE(server.waitForRequests(++sent));
        clock.advance(c.limit - 1);
        // The clock runs what is due inside advance(); what that posted is handled here.
        QCoreApplication::processEvents();
        EXPECT_FALSE(done);
        clock.advance(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        EXPECT_EQ(result, std::nullopt);
        EXPECT_EQ(Device::networkIp(), std::nullopt);
        ASSERT_EQ(logged.size(), 1);
        EXPECT_TRUE(logged[0].contains(QStringLiteral("获取外网信息 失败：timed out")))
            << logged[0].toStdString();
    }
    HTTP::useSession(nullptr);
}

} // namespace
} // namespace velmora
