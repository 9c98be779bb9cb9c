#pragma once

#include "foundation/timing/WeakTimer.h"
#include "platform/updater/UpdateCheck.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QDialog;

namespace velmora {

class Clock;

/// Update checking: reads the update feed, compares its version with ours and, when it is newer, shows what
/// is new with a button that opens the download page in the browser. It downloads and runs nothing.
///
/// A background check is silent unless there is a newer version; a check the user asked for always answers:
/// a newer version, up to date, the server cannot be reached, the feed cannot be read, or no feed address is
/// set. After the first check the manager checks in the background once a day.
class KXAutoUpdateManager : public QObject {
    Q_OBJECT
public:
    /// Once a day, in seconds.
    static constexpr double kAutomaticInterval = 24 * 60 * 60;

    struct Options {
        /// Where the feed is; by default "update/feed" of services.conf, read at each check.
        std::function<std::optional<QUrl>()> feedAddress;
        /// The version that runs; by default the program's.
        QString runningVersion;
        /// The clock of the daily checks.
        Clock *clock = nullptr;
        /// Opens the download page; by default in the browser.
        std::function<bool(const QUrl &)> openPage;
    };

    static KXAutoUpdateManager &share();
    explicit KXAutoUpdateManager(Options options, QObject *parent = nullptr);
    ~KXAutoUpdateManager() override;

    /// Starts the daily background checks, once.
    void updater();
    /// True: a background check; false: a check the user asked for, which always answers.
    void checkForUpdatesWithBackground(bool background);

    /// The answer on screen now; null when there is none.
    [[nodiscard]] QDialog *answer() const { return m_answer; }
    /// The daily timer; null before the first check.
    [[nodiscard]] WeakTimer *automaticTimer() const { return m_timer; }

    /// What the user reads for an answer: a headline and the text beneath; empty for a background check
    /// that has nothing to say.
    struct Answer {
        QString title;
        QString message;
        bool offersDownload = false;
    };
    [[nodiscard]] static Answer answerFor(const UpdateCheck::Result &result, const QString &runningVersion,
                                          bool background);

    /// Opens the feed's download page, when it is a web address; false otherwise.
    bool openDownloadPage(const UpdateFeed &feed);

Q_SIGNALS:
    /// After every check, with its result, once its answer (if any) is on screen.
    void checked(const velmora::UpdateCheck::Result &result, bool background);

private:
    void show(const UpdateCheck::Result &result, bool background);

    Options m_options;
    QPointer<WeakTimer> m_timer;
    QPointer<QDialog> m_answer;
};

} // namespace velmora
