#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>

#include <memory>

namespace velmora::test {

/// A clipboard manager of the desktop's kind on the test's X server, on a connection of its own: it owns the
/// CLIPBOARD_MANAGER selection, and when a program that ends asks it to SAVE_TARGETS it fetches each of those
/// targets from the clipboard's owner, answers, and from then on owns the clipboard and offers what it kept.
/// Its events are handled by this thread's event loop.
class ClipboardKeeper : public QObject {
    Q_OBJECT
public:
    ClipboardKeeper();
    ~ClipboardKeeper() override;

    /// False without a display, or when another client is the manager already.
    [[nodiscard]] bool isRunning() const;
    /// How many SAVE_TARGETS requests were answered, and what was kept by target name.
    [[nodiscard]] int saves() const { return m_saves; }
    [[nodiscard]] const QHash<QByteArray, QByteArray> &kept() const { return m_kept; }

private:
    struct Private;
    void onEvents();
    void fetchNext();
    std::unique_ptr<Private> d;
    int m_saves = 0;
    QHash<QByteArray, QByteArray> m_kept;
};

} // namespace velmora::test
