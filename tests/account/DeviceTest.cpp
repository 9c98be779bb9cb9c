// What the account server learns of this computer.
#include "account/service/Device.h"

#include "account/service/HTTP.h"
#include "support/TestHome.h"

#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace velmora {
namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Device, DmiValuesAreTrimmedAndMissingOnesEmpty) {
    const QString folder = test::freshFolder(QStringLiteral("dmi"));
    writeFile(folder + QStringLiteral("/product_name"), QByteArray("  ThinkPad X1 Carbon Gen 9\n\0", 29));
    EXPECT_EQ(Device::dmiValue(folder, QStringLiteral("product_name")),
              QStringLiteral("ThinkPad X1 Carbon Gen 9"));
    EXPECT_EQ(Device::dmiValue(folder, QStringLiteral("product_family")), QString());
}

TEST(Device, TheUuidIsAKeyedHashNeverTheMachineId) {
    const QString folder = test::freshFolder(QStringLiteral("ids"));
    const QByteArray id = "4c4c4544004a3610804cb8c04f4e4a32";
    writeFile(folder + QStringLiteral("/machine-id"), id + '\n');
    writeFile(folder + QStringLiteral("/broken"), "not-an-id\n");
    EXPECT_EQ(Device::machineId({folder + QStringLiteral("/missing"), folder + QStringLiteral("/broken"),
                                 folder + QStringLiteral("/machine-id")}),
              id);
    EXPECT_EQ(Device::machineId({folder + QStringLiteral("/broken")}), QByteArray());

    QString uuid = Device::applicationSpecificUuid(id, "app.velmora.Velmora");
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$"))
                    .match(uuid)
                    .hasMatch())
        << uuid.toStdString();
    EXPECT_FALSE(uuid.remove(QLatin1Char('-')).contains(QString::fromLatin1(id), Qt::CaseInsensitive));
    EXPECT_EQ(Device::applicationSpecificUuid(id, "app.velmora.Velmora"),
              Device::applicationSpecificUuid(id, "app.velmora.Velmora"));
    EXPECT_NE(Device::applicationSpecificUuid(id, "app.velmora.Velmora"),
              Device::applicationSpecificUuid(id, "another.program"));
    EXPECT_EQ(Device::applicationSpecificUuid("", "app.velmora.Velmora"), QString());
    EXPECT_EQ(Device::applicationSpecificUuid("zz4c4544004a3610804cb8c04f4e4a32", "app.velmora.Velmora"),
              QString());
}

TEST(Device, TheAddressIsOfAnInterfaceThatIsUpAndNotLoopback) {
    using Entry = Device::InterfaceAddress;
    const QHostAddress lan(QStringLiteral("192.0.2.7"));
    const QHostAddress wifi(QStringLiteral("198.51.100.9"));
    struct Case {
        QList<Entry> entries;
        QString address;
    };
    const Case cases[] = {
        {{Entry{"lo", true, true, QHostAddress::LocalHost}, Entry{"eth0", true, false, lan}}, "192.0.2.7"},
        {{Entry{"eth0", false, false, lan}, Entry{"wlan0", true, false, wifi}}, "198.51.100.9"},
        {{Entry{"eth0", true, false, QHostAddress(QStringLiteral("2001:db8::1"))}}, ""},
        {{Entry{"lo", true, true, QHostAddress::LocalHost}}, ""},
        {{}, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(Device::localIPv4(c.entries), c.address);
    }
}

TEST(Device, TheDescriptionHasElevenTextsAndNamesThisSystem) {
    const QVariantMap device = HTTP::userDevice();
    EXPECT_EQ(device.keys(), (QStringList{"appVersion", "city", "clientType", "country", "deviceModel",
                                          "deviceModelIdentifier", "deviceName", "deviceUuid", "lastIp",
                                          "osVersion", "serialNumber"}));
    for (const QVariant &value : device) {
        EXPECT_EQ(value.metaType().id(), QMetaType::QString);
    }
    // The system as it names itself, as the user card shows it; no request claims one that this is not.
    EXPECT_EQ(device.value(QStringLiteral("osVersion")).toString(), QSysInfo::prettyProductName());
    EXPECT_FALSE(device.value(QStringLiteral("osVersion")).toString().contains(QStringLiteral("MacOS")));
    EXPECT_EQ(device.value(QStringLiteral("clientType")), QStringLiteral("app"));
    EXPECT_EQ(device.value(QStringLiteral("deviceUuid")), Device::uuid());
    EXPECT_NE(Device::deviceName(), QString());
    const QByteArray machine = Device::machineId({QStringLiteral("/etc/machine-id")});
    if (!machine.isEmpty()) {
        EXPECT_FALSE(QString(Device::uuid())
                         .remove(QLatin1Char('-'))
                         .contains(QString::fromLatin1(machine), Qt::CaseInsensitive));
    }
}

} // namespace
} // namespace velmora
