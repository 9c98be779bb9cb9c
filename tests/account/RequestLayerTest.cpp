// The request layer against the recording stand-in: what each endpoint's request looks like on the wire, and
// what each kind of failure tells the user.
#include "AccountFixture.h"
#include "account/service/API.h"
#include "account/service/AccountRequests.h"
#include "account/service/Device.h"
#include "foundation/timing/ManualClock.h"
#include "support/ChildProcess.h"
#include "support/LoopbackHttpServer.h"
#include "support/Processes.h"
#include "support/TestHome.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QNetworkInterface>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <sched.h>
#include <utility>

namespace velmora::test {
namespace {

class RequestLayer : public AccountFixture {};

const QStringList kCommon{QStringLiteral("deviceId"), QStringLiteral("productCode"),
                          QStringLiteral("userDevice")};

TEST_F(RequestLayer, EveryEndpointAsTheStandInSeesIt) {
    signIn();
    const QString token = *store->token();
    const QString phone = QStringLiteral("+8613912345678");
    const QString area = QStringLiteral("+86");
    struct Case {
        const char *endpoint;
        QByteArray method;
        std::function<void(HTTP::Callback)> send;
        QVariantMap own;
        QString id; // the user id of the query, when there is one
    };
    const Case cases[] = {
        {"passwordsVerification",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::passwordsVerification(phone, area, QStringLiteral(" pw "), &owner,
                                                    std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"password", QStringLiteral(" pw ")}}},
        {"registerToLogin",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::registerToLogin(phone, area, QStringLiteral("1234"), &owner, std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"code", QStringLiteral("1234")}}},
        {"register",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::registration(phone, area, QStringLiteral("1234"), &owner, std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"code", QStringLiteral("1234")}}},
        {"sendCode",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::sendCode(phone, area, SmsScene::login, &owner, std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"type", 1}, {"operationType", 0}, {"needRegister", false}}},
        {"sendCode",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::sendCode(phone, area, SmsScene::registration, &owner, std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"type", 1}, {"operationType", 1}}},
        {"sendCode",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::sendCode(phone, area, SmsScene::forgetPassword, &owner, std::move(done));
         },
         {{"phone", phone}, {"areaCode", area}, {"type", 1}, {"operationType", 2}}},
        {"forget",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::forget(phone, area, QStringLiteral("new-pass-1"), QStringLiteral("new-pass-2"),
                                     QStringLiteral("1234"), QStringLiteral("enc"), &owner, std::move(done));
         },
         {{"phone", phone},
          {"areaCode", area},
          {"password", QStringLiteral("new-pass-1")},
          {"secondaryPassword", QStringLiteral("new-pass-2")},
          {"code", QStringLiteral("1234")},
          {"encoderCode", QStringLiteral("enc")}}},
        {"forget",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::setFirstPassword(phone, area, QStringLiteral("first-1"),
                                               QStringLiteral("first-1"), &owner, std::move(done));
         },
         {{"phone", phone},
          {"areaCode", area},
          {"password", QStringLiteral("first-1")},
          {"secondaryPassword", QStringLiteral("first-1")},
          {"newUser", true}}},
        {"user/refresh",
         "POST",
         [&](HTTP::Callback done) { AccountRequests::userRefresh(&owner, std::move(done)); },
         {}},
        {"user/getUser",
         "POST",
         [&](HTTP::Callback done) {
             AccountRequests::getUser(QStringLiteral("42&x=1 #"), &owner, std::move(done));
         },
         {},
         QStringLiteral("42&x=1 #")},
        {"areaCode/list",
         "GET",
         [&](HTTP::Callback done) { AccountRequests::areaCodeList(&owner, std::move(done)); },
         {}},
        {"exit",
         "GET",
         [&](HTTP::Callback done) { HTTP::get(API::exit(), std::nullopt, &owner, std::move(done)); },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.endpoint);
        standIn.clearRequests();
        Answered answered;
        c.send(answered.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.calls == 1; }, 30000));
        ASSERT_EQ(standIn.requests().size(), 1);
        const AccountStandIn::Request &seen = standIn.requests().first();
        EXPECT_EQ(seen.endpoint, QLatin1String(c.endpoint));
        EXPECT_EQ(seen.method, c.method);
        EXPECT_EQ(seen.token(), token);
        if (c.method == "GET") {
            EXPECT_TRUE(seen.body.isEmpty());
            QStringList keys;
            for (const auto &pair : seen.query) {
                keys << pair.first;
            }
            // The device entries as bracketed pairs, every pair in key order.
            EXPECT_EQ(keys,
                      (QStringList{"deviceId", "productCode", "userDevice[appVersion]", "userDevice[city]",
                                   "userDevice[clientType]", "userDevice[country]", "userDevice[deviceModel]",
                                   "userDevice[deviceModelIdentifier]", "userDevice[deviceName]",
                                   "userDevice[deviceUuid]", "userDevice[lastIp]", "userDevice[osVersion]",
                                   "userDevice[serialNumber]"}));
            EXPECT_EQ(seen.queryValue(QStringLiteral("productCode")), QStringLiteral("015"));
            EXPECT_EQ(seen.queryValue(QStringLiteral("deviceId")), Device::uuid());
            EXPECT_EQ(seen.queryValue(QStringLiteral("userDevice[clientType]")), QStringLiteral("app"));
            continue;
        }
        EXPECT_EQ(seen.headers.value("content-type"), "application/json");
        EXPECT_EQ(seen.queryValue(QStringLiteral("id")), c.id);
        EXPECT_EQ(seen.query.size(), c.id.isEmpty() ? 0 : 1);
        ASSERT_TRUE(seen.json);
        QStringList expectedKeys = c.own.keys() + kCommon;
        expectedKeys.sort();
        EXPECT_EQ(seen.json->keys(), expectedKeys);
        for (auto it = c.own.cbegin(); it != c.own.cend(); ++it) {
            const QVariant sent = seen.json->value(it.key());
            EXPECT_EQ(sent, it.value()) << it.key().toStdString();
            // Numbers as numbers, the flag as a Boolean, texts unchanged.
            EXPECT_EQ(sent.metaType().id() == QMetaType::Bool, it.value().metaType().id() == QMetaType::Bool);
            EXPECT_EQ(sent.metaType().id() == QMetaType::QString,
                      it.value().metaType().id() == QMetaType::QString);
        }
        EXPECT_EQ(seen.json->value(QStringLiteral("productCode")), QStringLiteral("015"));
        EXPECT_EQ(seen.json->value(QStringLiteral("deviceId")), Device::uuid());
        const QVariantMap device = seen.json->value(QStringLiteral("userDevice")).toMap();
        EXPECT_EQ(device.size(), 11);
        EXPECT_EQ(device, HTTP::userDevice());
    }
}

TEST_F(RequestLayer, WithoutAServerNothingIsSent) {
    // Whether or not the machine has a network: nothing was tried.
    session->setNetworkCheck([] { return false; });
    for (const QString &address : {QString(), QStringLiteral("ftp://127.0.0.1:%1").arg(standIn.port())}) {
        setAccountServer(address);
        Answered answered;
        AccountRequests::passwordsVerification(QStringLiteral("13800138000"), QStringLiteral("+86"),
                                               QStringLiteral("pw"), &owner, answered.callback());
        EXPECT_EQ(answered.calls, 0) << "never inside the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.calls == 1; }, 5000));
        EXPECT_FALSE(answered.success);
        ASSERT_TRUE(answered.response);
        EXPECT_EQ(answered.response->code, HTTPCode::cannotFindHost);
        EXPECT_EQ(loginFailureText(answered), QStringLiteral("No address for the account server is set."));
    }
    settleTransfers(*session, *store);
    EXPECT_TRUE(standIn.requests().isEmpty());
}

TEST_F(RequestLayer, AMachineWithoutNetworkIsNotAServerThatIsNotFound) {
    // A name that never resolves, looked up for real; only the answer to "is there a network" is handed in.
    setAccountServer(QStringLiteral("https://velmora-account.invalid"));
    struct Case {
        bool hasNetwork;
        HTTPCode code;
        QString message;
    };
    const Case cases[] = {
        {true, HTTPCode::cannotFindHost, QStringLiteral("Server Not Found")},
        {false, HTTPCode::notConnectedToInternet, QStringLiteral("No Internet Connection")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hasNetwork);
        int asked = 0;
        session->setNetworkCheck([&asked, &c] {
            ++asked;
            return c.hasNetwork;
        });
        Answered answered;
        AccountRequests::areaCodeList(&owner, answered.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.calls == 1; }, 30000));
        EXPECT_FALSE(answered.success);
        ASSERT_TRUE(answered.response);
        EXPECT_EQ(answered.response->code, c.code);
        EXPECT_EQ(answered.response->msg, QStringLiteral("Network Error"));
        EXPECT_EQ(loginFailureText(answered), c.message);
        EXPECT_EQ(asked, 1);
    }
    session->setNetworkCheck({});
}

TEST(MachineHasNetwork, AnInterfaceThatIsUpRunningAndRoutedDecidesWhateverTheMonitorSays) {
    using Interface = Device::NetworkInterface;
    const Interface loopback{"lo", true, true, true, true};
    const Interface wired{"eth0", true, true, false, true};
    Interface cableOut = wired;
    cableOut.running = false;
    Interface down = wired;
    down.up = false;
    down.running = false;
    Interface unrouted = wired;
    unrouted.hasRoute = false;
    struct Case {
        const char *name;
        QList<Interface> interfaces;
        bool hasNetwork;
    };
    const Case cases[] = {
        {"loopback alone", {loopback}, false},
        {"a cable out, with its address and default route", {loopback, cableOut}, false},
        {"switched off", {loopback, down}, false},
        {"a carrier and no route beyond its own link", {loopback, unrouted}, false},
        {"a carrier and a route", {loopback, wired}, true},
        {"one of two", {loopback, cableOut, Interface{"wlan0", true, true, false, true}}, true},
    };
    for (const Case &c : cases) {
        // A monitor that says disconnected (one that manages none of these interfaces) is overruled, and one
        // that says connected cannot make up for a missing carrier.
        for (const bool monitorSaysDisconnected : {false, true}) {
            EXPECT_EQ(HTTPSession::machineHasNetwork(c.interfaces, monitorSaysDisconnected), c.hasNetwork)
                << c.name << (monitorSaysDisconnected ? ", the monitor saying disconnected" : "");
        }
    }
    // Interfaces that could not be read at all: only then does the monitor's answer count.
    EXPECT_TRUE(HTTPSession::machineHasNetwork({}, false));
    EXPECT_FALSE(HTTPSession::machineHasNetwork({}, true));
}

TEST(MachineHasNetwork, InANetworkOfItsOwnWhoseOnlyLinkHasNoCarrier) {
    // A child process in a network namespace of its own, whose only interface is up with an address and a
    // default route: one end of a virtual cable whose other end is down, so that it has no carrier.
    constexpr int kNoNamespace = 100;
    constexpr int kNoSetUp = 101;
    const int outcome = runInChild([] {
        if (unshare(CLONE_NEWNET) != 0) {
            return kNoNamespace;
        }
        const auto ip = [](const char *arguments) {
            const QByteArray command = QByteArray("ip ") + arguments + " >/dev/null 2>&1";
            return std::system(command.constData()) == 0;
        };
        if (!ip("link add veth0 type veth peer name veth1") || !ip("link set veth0 up") ||
            !ip("addr add 192.0.2.10/24 dev veth0") || !ip("route add default via 192.0.2.1 dev veth0")) {
            return kNoSetUp;
        }
        int seen = HTTPSession::machineHasNetwork() ? 1 : 0;
        // The cable in: the carrier comes a moment later.
        if (!ip("link set veth1 up")) {
            return kNoSetUp;
        }
        QDeadlineTimer bound(10000);
        while (!QNetworkInterface::interfaceFromName(QStringLiteral("veth0"))
                    .flags()
                    .testFlag(QNetworkInterface::IsRunning) &&
               !bound.hasExpired()) {
            QThread::msleep(10);
        }
        seen |= HTTPSession::machineHasNetwork() ? 2 : 0;
        // A carrier, and a route only to its own link: the name servers are out of reach.
        if (!ip("route del default")) {
            return kNoSetUp;
        }
        seen |= HTTPSession::machineHasNetwork() ? 4 : 0;
        // Its only default route in a table of its own, which a rule sends every lookup to, as VPNs and
        // machines with two links keep it.
        if (!ip("route add default via 192.0.2.1 dev veth0 table 100") || !ip("rule add lookup 100")) {
            return kNoSetUp;
        }
        seen |= HTTPSession::machineHasNetwork() ? 8 : 0;
        return seen;
    });
    if (outcome == kNoNamespace || outcome == kNoSetUp) {
        GTEST_SKIP() << "no network namespace of our own can be made here";
    }
    EXPECT_EQ(outcome, 2 | 8) << "bit 1: without a carrier, 2: with one, 4: without a route, 8: with one in "
                                 "another table";
}

TEST_F(RequestLayer, EachFailureGivesItsMessage) {
    ManualClock clock;
    session->setClock(clock);
    struct Case {
        const char *name;
        std::function<void()> prepare;
        QString message;
        bool envelope;
    };
    const Case cases[] = {
        {"status 500",
         [&] {
             standIn.script("passwordsVerification",
                            AccountStandIn::Answer::raw(500, "application/json", R"({"code":0})"));
         },
         QStringLiteral("Login failed!"), false},
        {"HTML",
         [&] {
             standIn.script("passwordsVerification",
                            AccountStandIn::Answer::raw(200, "text/html", "<html><body>Sorry</body></html>"));
         },
         QStringLiteral("Login failed!"), false},
        {"empty body",
         [&] {
             standIn.script("passwordsVerification",
                            AccountStandIn::Answer::raw(200, "application/json", ""));
         },
         QStringLiteral("Login failed!"), false},
        {"JSON of the wrong types",
         [&] {
             standIn.script(
                 "passwordsVerification",
                 AccountStandIn::Answer::raw(200, "application/json", R"({"code":"0","msg":7,"data":[]})"));
         },
         QStringLiteral("Login failed!"), true},
        {"a listed code",
         [&] {
             standIn.script("passwordsVerification",
                            AccountStandIn::Answer::envelope(10040, QStringLiteral("locked")));
         },
         QStringLiteral("Too Many Incorrect Password Attempts"), true},
        {"refused connection",
         [&] { setAccountServer(LoopbackHttpServer::deadUrl().adjusted(QUrl::RemovePath).toString()); },
         QStringLiteral("Unable to Connect to Server"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        Answered answered;
        AccountRequests::passwordsVerification(QStringLiteral("13800138000"), QStringLiteral("+86"),
                                               QStringLiteral("pw"), &owner, answered.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return answered.calls == 1; }, 30000));
        EXPECT_FALSE(answered.success);
        EXPECT_EQ(answered.response.has_value(), c.envelope);
        EXPECT_EQ(loginFailureText(answered), c.message);
    }

    // A server that takes the request and never answers: 30 s without progress end it.
    setAccountServer(standIn.address());
    standIn.script("passwordsVerification", AccountStandIn::Answer::never());
    standIn.clearRequests();
    Answered silent;
    AccountRequests::passwordsVerification(QStringLiteral("13800138000"), QStringLiteral("+86"),
                                           QStringLiteral("pw"), &owner, silent.callback());
    ASSERT_TRUE(standIn.waitForRequests(1));
    clock.advance(HTTPSession::kRequestTimeoutMs - 1);
    QTest::qWait(50); // kept fixed: what is shown is that no answer comes before the limit
    EXPECT_EQ(silent.calls, 0);
    clock.advance(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.calls == 1; }, 5000));
    ASSERT_TRUE(silent.response);
    EXPECT_EQ(silent.response->code, HTTPCode::timedOut);
    EXPECT_EQ(silent.response->msg, QStringLiteral("Network Error"));
    EXPECT_EQ(loginFailureText(silent), QStringLiteral("Request Timed Out"));
}

TEST_F(RequestLayer, CertificatesAreChecked) {
    const QString folder = freshFolder(QStringLiteral("tls"));
    const ProcessResult made =
        runProcess(QStringLiteral("openssl"),
                   {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", folder + "/key.pem", "-out",
                    folder + "/cert.pem", "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                    "subjectAltName=IP:127.0.0.1"},
                   60000);
    ASSERT_EQ(made.exitCode, 0) << made.errors.constData();
    QFile certificateFile(folder + QStringLiteral("/cert.pem"));
    QFile keyFile(folder + QStringLiteral("/key.pem"));
    ASSERT_TRUE(certificateFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    const QSslCertificate certificate(certificateFile.readAll());
    const QSslKey key(keyFile.readAll(), QSsl::Rsa);

    AccountStandIn secure;
    ASSERT_TRUE(secure.listenTls(certificate, key));
    setAccountServer(secure.address());
    Answered refused;
    AccountRequests::areaCodeList(&owner, refused.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.calls == 1; }, 30000));
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(loginFailureText(refused), QStringLiteral("Untrusted Server Certificate"));
    EXPECT_TRUE(secure.requests().isEmpty()) << "nothing went over an untrusted connection";

    // The same server is answered normally by a session that trusts its certificate.
    HTTPSession trusting;
    trusting.addTrustedCertificates({certificate});
    HTTP::useSession(&trusting);
    Answered trusted;
    AccountRequests::areaCodeList(&owner, trusted.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return trusted.calls == 1; }, 30000));
    EXPECT_TRUE(trusted.success) << loginFailureText(trusted).toStdString();
    EXPECT_EQ(secure.requests().size(), 1);
    HTTP::useSession(session.get());
}

TEST_F(RequestLayer, TheTokenFollowsNoRedirectToAnotherHost) {
    signIn();
    LoopbackHttpServer elsewhere;
    elsewhere.setResponseBody(R"({"code":0})");
    standIn.script("user/refresh",
                   AccountStandIn::Answer::redirect(307, elsewhere.url(QStringLiteral("/steal"))));
    Answered away;
    AccountRequests::userRefresh(&owner, away.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return away.calls == 1; }, 30000));
    EXPECT_FALSE(away.success);
    EXPECT_FALSE(away.response);
    settleTransfers(*session, *store);
    EXPECT_TRUE(elsewhere.requests().isEmpty());

    // Within the same server a redirect is followed, and the token goes along.
    standIn.clearRequests();
    standIn.script("user/refresh", AccountStandIn::Answer::redirect(
                                       307, QUrl(standIn.address() + QStringLiteral("/orbex27/api/exit"))));
    Answered same;
    AccountRequests::userRefresh(&owner, same.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return same.calls == 1; }, 30000));
    EXPECT_TRUE(same.success);
    ASSERT_EQ(standIn.requests().size(), 2);
    EXPECT_EQ(standIn.requests().last().endpoint, QStringLiteral("exit"));
    EXPECT_EQ(standIn.requests().last().token(), *store->token());
}

TEST_F(RequestLayer, ACallbackDiesWithItsContext) {
    standIn.script("areaCode/list", AccountStandIn::Answer::envelope(0));
    Answered answered;
    {
        QObject window;
        AccountRequests::areaCodeList(&window, answered.callback());
    }
    ASSERT_TRUE(standIn.waitForRequests(1));
    QTest::qWait(200); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(answered.calls, 0);
}

} // namespace
} // namespace velmora::test
