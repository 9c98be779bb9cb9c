#pragma once

#include <QString>
#include <QTemporaryDir>

namespace velmora::test {

/// Points HOME and the XDG folders at a new temporary folder for as long as it lives.
class TestHome {
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};

/// A folder of its own below the current test home, made fresh: for tests that need an empty place.
[[nodiscard]] QString freshFolder(const QString &name);

} // namespace velmora::test
