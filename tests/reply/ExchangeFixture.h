#pragma once

#include "platform/defaults/DefaultsStore.h"
#include "reply/exchange/ExchangeOutcome.h"
#include "reply/exchange/UserLibrary.h"
#include "reply/store/KXCacheTools.h"
#include "support/TestHome.h"

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace velmora::test {

/// A home of its own with a reply store and defaults in it, as the program lays them out. Making a second
/// one points the XDG folders at it; each keeps its own store and defaults.
class LibraryHome {
public:
    LibraryHome();

    [[nodiscard]] UserLibrary library() const { return {m_store.get(), m_defaults}; }
    [[nodiscard]] KXCacheTools &store() const { return *m_store; }
    [[nodiscard]] QString databasePath() const { return m_store->path(); }
    [[nodiscard]] QString defaultsPath() const { return m_defaults->path(); }
    [[nodiscard]] QString path() const { return m_home.path(); }
    /// A new empty folder in this home.
    [[nodiscard]] QString folder(const QString &name) const;

    /// Two groups (the second with a name that comes first by letters), four replies across them with
    /// styled text, a picture, files and texts that numbers or formulas would swallow; settings with a
    /// hot key other than the default one. `tag` goes into every title so two fillings differ.
    void fill(const QString &tag = QStringLiteral("A"));
    /// A reply whose picture makes the database larger than `bytes`.
    void addBulk(qint64 bytes);

private:
    TestHome m_home;
    std::unique_ptr<KXCacheTools> m_store;
    std::shared_ptr<DefaultsStore> m_defaults;
};

/// Everything the library holds, in listed order: groups, then each group's replies, then the settings
/// bytes, read afresh from the files.
struct LibrarySnapshot {
    QList<ReplyGroupModel> groups;
    QList<QList<ReplyModel>> replies;
    std::optional<QByteArray> config;

    friend bool operator==(const LibrarySnapshot &, const LibrarySnapshot &) = default;
};

/// Reads the database and defaults files as a fresh start of the program would.
[[nodiscard]] LibrarySnapshot snapshotOf(const QString &databasePath, const QString &defaultsPath);
[[nodiscard]] inline LibrarySnapshot snapshotOf(const LibraryHome &home) {
    return snapshotOf(home.databasePath(), home.defaultsPath());
}

/// Waits (on the event loop) for the completion of an asynchronous exchange.
class OutcomeWaiter {
public:
    [[nodiscard]] ExchangeCompletion completion();
    /// The outcome, once it came within the time; fails the test otherwise.
    [[nodiscard]] ExchangeOutcome wait(int timeoutMs = 30000);
    [[nodiscard]] int count() const { return *m_count; }

private:
    std::shared_ptr<std::optional<ExchangeOutcome>> m_outcome =
        std::make_shared<std::optional<ExchangeOutcome>>();
    std::shared_ptr<int> m_count = std::make_shared<int>(0);
};

/// What a killed child leaves: true when the file is an intact reply database (checked on a copy).
[[nodiscard]] bool isWholeDatabase(const QString &path);

} // namespace velmora::test
