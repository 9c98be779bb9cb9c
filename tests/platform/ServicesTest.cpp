#include "platform/core/Services.h"

#include "platform/core/Folders.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace velmora {
namespace {

void writeServices(const QByteArray &text) {
    QFile file(Folders::config() + QStringLiteral("/services.conf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST(Folders, AreTheUsersAlone) {
    const QFileInfo info(Folders::data());
    EXPECT_TRUE(info.isDir());
    EXPECT_TRUE(info.fileName() == QStringLiteral("app.velmora.Velmora"));
    EXPECT_EQ(info.permissions() &
                  (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
}

TEST(Services, UnsetAddressesAreAbsent) {
    QFile::remove(Folders::config() + QStringLiteral("/services.conf"));
    EXPECT_FALSE(Services::address(QStringLiteral("update/feed")).has_value());
    writeServices("[update]\nfeed=\n");
    EXPECT_FALSE(Services::address(QStringLiteral("update/feed")).has_value());
}

TEST(Services, OnlyHttpsOrLoopbackHttpIsUsed) {
    struct Case {
        const char *url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/feed.json", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.5.6.7/x", true},
        {"http://localhost:9/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.org/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const Case &c : cases) {
        writeServices(QByteArray("[update]\nfeed=") + c.url + "\n");
        EXPECT_EQ(Services::address(QStringLiteral("update/feed")).has_value(), c.allowed) << c.url;
    }
}

} // namespace
} // namespace velmora
