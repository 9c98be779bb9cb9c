#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>
#include <optional>
#include <utility>

namespace velmora::test {

/// Environment variables as they were when it was made, set again (or unset, where they were unset) when it
/// goes: a test changes them freely and leaves the next test the environment it found.
class SavedEnvironment {
public:
    explicit SavedEnvironment(std::initializer_list<const char *> names);
    ~SavedEnvironment();
    SavedEnvironment(const SavedEnvironment &) = delete;
    SavedEnvironment &operator=(const SavedEnvironment &) = delete;

private:
    QList<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

/// Files as they were when it was made, put back when it goes: their bytes (a link: where it led), and those
/// that were missing removed again. For what a program under test stores in the home.
class SavedFiles {
public:
    explicit SavedFiles(const QStringList &paths);
    ~SavedFiles();
    SavedFiles(const SavedFiles &) = delete;
    SavedFiles &operator=(const SavedFiles &) = delete;

private:
    struct Saved {
        QString path;
        std::optional<QByteArray> bytes;
        QFileDevice::Permissions permissions;
        QString link;
    };
    QList<Saved> m_saved;
};

/// Points HOME and the XDG folders at a new temporary folder for as long as it lives; the folders in force
/// before come back afterwards.
class TestHome {
public:
    TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

    [[nodiscard]] QString path() const { return m_dir.path(); }

private:
    SavedEnvironment m_saved;
    QTemporaryDir m_dir;
};

/// A folder of its own below the current test home, made fresh: for tests that need an empty place.
[[nodiscard]] QString freshFolder(const QString &name);

} // namespace velmora::test
