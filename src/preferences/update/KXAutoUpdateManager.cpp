#include "preferences/update/KXAutoUpdateManager.h"

#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "foundation/timing/Clock.h"
#include "foundation/timing/WeakTimer.h"
#include "platform/core/BundleInfo.h"
#include "widgets/alert/AlertDialog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace velmora {

KXAutoUpdateManager &KXAutoUpdateManager::share() {
    static QPointer<KXAutoUpdateManager> manager;
    if (manager.isNull()) {
        manager = new KXAutoUpdateManager({}, QCoreApplication::instance());
    }
    return *manager;
}

KXAutoUpdateManager::KXAutoUpdateManager(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)) {
    if (!m_options.feedAddress) {
        m_options.feedAddress = [] { return UpdateCheck::feedAddress(); };
    }
    if (m_options.runningVersion.isEmpty()) {
        m_options.runningVersion = BundleInfo::version();
    }
    if (m_options.clock == nullptr) {
        m_options.clock = &Clock::system();
    }
    if (!m_options.openPage) {
        m_options.openPage = [](const QUrl &url) { return ext::OpenUrl(url); };
    }
}

KXAutoUpdateManager::~KXAutoUpdateManager() {
    delete m_answer;
}

void KXAutoUpdateManager::updater() {
    if (!m_timer.isNull()) {
        return;
    }
    m_timer = new WeakTimer(
        kAutomaticInterval, this, true, [this](WeakTimer &) { checkForUpdatesWithBackground(true); }, {},
        *m_options.clock);
    m_timer->schedule();
}

void KXAutoUpdateManager::checkForUpdatesWithBackground(bool background) {
    updater();
    UpdateCheck::run(m_options.feedAddress(), m_options.runningVersion, this,
                     [this, background](const UpdateCheck::Result &result) {
                         show(result, background);
                         Q_EMIT checked(result, background);
                     });
}

KXAutoUpdateManager::Answer KXAutoUpdateManager::answerFor(const UpdateCheck::Result &result,
                                                           const QString &runningVersion, bool background) {
    using UpdateCheck::Outcome;
    if (result.outcome == Outcome::Newer && result.feed) {
        return {KXLocalizedString(QStringLiteral("New version found")),
                KXLocalizedString(QStringLiteral("Velmora %1 is available; you have %2."))
                    .arg(result.feed->version, runningVersion),
                true};
    }
    if (background) {
        return {};
    }
    const QString title = KXLocalizedString(QStringLiteral("Kind tips"));
    switch (result.outcome) {
    case Outcome::UpToDate:
        return {title,
                KXLocalizedString(QStringLiteral("Velmora %1 is the latest version.")).arg(runningVersion)};
    case Outcome::Unreachable:
        return {title, KXLocalizedString(QStringLiteral("The update server cannot be reached."))};
    case Outcome::Malformed:
        return {title, KXLocalizedString(QStringLiteral("The update information cannot be read."))};
    case Outcome::NoAddress:
    case Outcome::Newer:
        break;
    }
    return {title, KXLocalizedString(QStringLiteral("No address for update checks is set."))};
}

bool KXAutoUpdateManager::openDownloadPage(const UpdateFeed &feed) {
    // Only a web page is ever opened: a file, a program or a script named here would run on this machine.
    if (!UpdateFeed::isWebAddress(feed.download)) {
        return false;
    }
    return m_options.openPage(feed.download);
}

void KXAutoUpdateManager::show(const UpdateCheck::Result &result, bool background) {
    if (!result.detail.isEmpty()) {
        qInfo("Velmora: update check: %s", qUtf8Printable(result.detail));
    }
    const Answer answer = answerFor(result, m_options.runningVersion, background);
    if (answer.title.isEmpty()) {
        return;
    }
    delete m_answer;
    AlertDialog::Content content{answer.title, answer.message, nullptr, {}, {}};
    if (answer.offersDownload) {
        if (!result.feed->notes.isEmpty()) {
            auto *notes = new QPlainTextEdit();
            // What the feed says is shown as it stands, never as markup.
            notes->setPlainText(result.feed->notes);
            notes->setReadOnly(true);
            notes->setAccessibleName(KXLocalizedString(QStringLiteral("Release notes")));
            notes->setMinimumSize(420, 160);
            content.accessory = notes;
        }
        content.buttons = {KXLocalizedString(QStringLiteral("Download")),
                           KXLocalizedString(QStringLiteral("Later"))};
    } else {
        content.buttons = {KXLocalizedString(QStringLiteral("Sure"))};
    }
    auto *dialog = new AlertDialog(content);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_answer = dialog;
    const std::optional<UpdateFeed> feed = result.feed;
    connect(dialog, &QDialog::finished, this, [this, feed, offers = answer.offersDownload](int index) {
        if (offers && index == 0 && feed) {
            openDownloadPage(*feed);
        }
    });
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

} // namespace velmora
