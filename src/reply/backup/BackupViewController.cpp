#include "reply/backup/BackupViewController.h"

#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "platform/cloud/CloudContainer.h"
#include "platform/core/Folders.h"
#include "reply/ReplyHost.h"
#include "reply/backup/PageHud.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/CloudSync.h"
#include "settings/ConfigModel.h"
#include "usage/AppCenter.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/panels/FilePanels.h"
#include "widgets/view/ViewAppearance.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

QString localized(const char *key) {
    return KXLocalizedString(QLatin1String(key));
}

/// The accent of the cloud copy's status lines.
const ThemeColor kAccent(QColor::fromRgbF(107 / 255.F, 181 / 255.F, 176 / 255.F, 1.F));

QIcon artwork(const QString &name) {
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QPushButton *pushButton(const QString &title, QWidget *parent, const QString &icon = {}) {
    auto *button = new QPushButton(title, parent);
    if (!icon.isEmpty()) {
        button->setIcon(artwork(icon));
        button->setIconSize(QSize(18, 18));
    }
    button->setAutoDefault(false);
    button->setCursor(Qt::PointingHandCursor);
    // Room around the title, in every language's length.
    button->setMinimumSize(button->sizeHint() + QSize(24, 8));
    return button;
}

/// A rounded card with a picture and a heading, whose body the caller fills.
QVBoxLayout *card(QVBoxLayout *page, const QString &icon, const QString &heading) {
    auto *box = new QWidget;
    setBgColor(box, SystemColors::color(SystemColor::ControlBackground));
    setCornerRadius(box, 10);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(18, 14, 18, 16);
    column->setSpacing(10);
    auto *head = new QHBoxLayout;
    head->setSpacing(8);
    auto *picture = new QLabel;
    picture->setPixmap(artwork(icon).pixmap(QSize(20, 20)));
    picture->setAccessibleName(heading);
    head->addWidget(picture);
    head->addWidget(TextField::label(heading, false, Font::semibold(14),
                                     SystemColors::color(SystemColor::Label),
                                     Qt::AlignLeft | Qt::AlignVCenter));
    head->addStretch();
    column->addLayout(head);
    page->addWidget(box);
    return column;
}

QHBoxLayout *buttonRow(QVBoxLayout *column, std::initializer_list<QWidget *> buttons) {
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    for (QWidget *button : buttons) {
        row->addWidget(button);
    }
    row->addStretch();
    column->addLayout(row);
    return row;
}

} // namespace

BackupViewController::BackupViewController(QWidget *parent)
    : BackupViewController(BackupEngine::share(), CloudSync::share(), parent) {}

BackupViewController::BackupViewController(BackupEngine &engine, CloudSync &sync, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_sync(sync) {
    build();
    // An automatic upload writes the copy too: the lines follow it, whoever asked for it.
    connect(&m_sync, &CloudSync::backupDateChanged, this,
            [this](const QString &date) { showStatus(cloudStatusOf(true, date)); });
    connect(&m_sync, &CloudSync::downloadStarted, this,
            [this] { PageHud::showLoading(hudWindow(), localized("iCloud syncing")); });
    getiCloudBackupStatus();
}

BackupViewController::~BackupViewController() = default;

void BackupViewController::build() {
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(24, 20, 24, 20);
    page->setSpacing(14);

    QVBoxLayout *local = card(page, QStringLiteral("backup_archive"), localized("Local backup"));
    local->addWidget(buildItems());
    m_exportBtn = pushButton(localized("Export"), this);
    m_importBtn = pushButton(localized("Import"), this);
    buttonRow(local, {m_exportBtn, m_importBtn});

    QVBoxLayout *sheets = card(page, QStringLiteral("backup_sheet"), localized("Excel backup"));
    m_exportExcelBtn = pushButton(localized("Export to Excel"), this);
    m_importExcelBtn = pushButton(localized("Import from Excel"), this);
    buttonRow(sheets, {m_exportExcelBtn, m_importExcelBtn});

    QVBoxLayout *cloud = card(page, QStringLiteral("backup_cloud"), localized("iCloud backup"));
    cloud->addWidget(buildCloud());
    page->addStretch();

    connect(m_exportBtn, &QPushButton::clicked, this, &BackupViewController::exportBackup);
    connect(m_importBtn, &QPushButton::clicked, this, &BackupViewController::importBackup);
    connect(m_exportExcelBtn, &QPushButton::clicked, this, &BackupViewController::exportToExcel);
    connect(m_importExcelBtn, &QPushButton::clicked, this, &BackupViewController::importFormExcel);
    connect(m_uploadBtn, &QPushButton::clicked, this, &BackupViewController::upload);
    connect(m_downloadBtn, &QPushButton::clicked, this, &BackupViewController::download);
    // Clicks only: the page sets the box itself when it comes on screen, and that is no change of the user's.
    connect(m_autoBtn, &QCheckBox::clicked, this, &BackupViewController::autoCloud);
    connect(m_loginBtn, &QPushButton::clicked, this, &BackupViewController::login);
    connect(m_changeFolderBtn, &QToolButton::clicked, this, &BackupViewController::login);
}

QWidget *BackupViewController::buildItems() {
    auto *items = new QWidget(this);
    auto *row = new QHBoxLayout(items);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(20);
    m_configBox = new QCheckBox(localized("Configuration information"), items);
    m_databaseBox = new QCheckBox(localized("Quick reply database"), items);
    for (QCheckBox *box : {m_configBox, m_databaseBox}) {
        box->setChecked(true);
        row->addWidget(box);
    }
    row->addStretch();
    return items;
}

QWidget *BackupViewController::buildCloud() {
    auto *stack = new QWidget(this);
    auto *column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);

    m_cloudSyncView = new QWidget(stack);
    auto *sync = new QVBoxLayout(m_cloudSyncView);
    sync->setContentsMargins(0, 0, 0, 0);
    sync->setSpacing(10);
    auto *lines = new QHBoxLayout;
    m_stateLabel =
        TextField::label(QString(), false, Font::medium(13), SystemColors::color(SystemColor::Label),
                         Qt::AlignLeft | Qt::AlignVCenter, std::nullopt, m_cloudSyncView);
    m_timeLabel = TextField::label(QString(), false, Font::regular(13),
                                   SystemColors::color(SystemColor::SecondaryLabel),
                                   Qt::AlignLeft | Qt::AlignVCenter, true, m_cloudSyncView);
    m_changeFolderBtn = new QToolButton(m_cloudSyncView);
    m_changeFolderBtn->setIcon(artwork(QStringLiteral("backup_change_folder")));
    m_changeFolderBtn->setIconSize(QSize(20, 20));
    m_changeFolderBtn->setAutoRaise(true);
    m_changeFolderBtn->setCursor(Qt::PointingHandCursor);
    m_changeFolderBtn->setAccessibleName(localized("Change iCloud folder"));
    m_changeFolderBtn->setToolTip(localized("Change iCloud folder"));
    lines->addWidget(m_stateLabel);
    lines->addSpacing(12);
    lines->addWidget(m_timeLabel);
    lines->addStretch();
    lines->addWidget(m_changeFolderBtn);
    sync->addLayout(lines);
    m_uploadBtn = pushButton(localized("Upload to iCloud"), m_cloudSyncView, QStringLiteral("backup_upload"));
    m_downloadBtn =
        pushButton(localized("Sync from iCloud"), m_cloudSyncView, QStringLiteral("backup_download"));
    buttonRow(sync, {m_uploadBtn, m_downloadBtn});
    m_autoBtn = new QCheckBox(localized("Auto backup to iCloud"), m_cloudSyncView);
    sync->addWidget(m_autoBtn);
    column->addWidget(m_cloudSyncView);

    m_cloudLoginView = new QWidget(stack);
    auto *login = new QHBoxLayout(m_cloudLoginView);
    login->setContentsMargins(0, 0, 0, 0);
    login->setSpacing(14);
    auto *picture = new QLabel(m_cloudLoginView);
    picture->setPixmap(artwork(QStringLiteral("backup_cloud_folder")).pixmap(QSize(56, 56)));
    picture->setAccessibleName(localized("iCloud permissions are not turned on"));
    login->addWidget(picture, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(8);
    text->addWidget(TextField::label(localized("iCloud permissions are not turned on"), false,
                                     Font::medium(13), SystemColors::color(SystemColor::Label),
                                     Qt::AlignLeft));
    text->addWidget(TextField::label(localized("iCloud login tips"), true, Font::regular(12),
                                     SystemColors::color(SystemColor::SecondaryLabel), Qt::AlignLeft));
    m_loginBtn = pushButton(localized("Log in iCloud"), m_cloudLoginView);
    buttonRow(text, {m_loginBtn});
    login->addLayout(text, 1);
    column->addWidget(m_cloudLoginView);
    return stack;
}

QWidget *BackupViewController::hudWindow() const {
    return window();
}

// Items.

BackupItems BackupViewController::items() const {
    return {.configuration = m_configBox->isChecked(), .database = m_databaseBox->isChecked()};
}

QCheckBox *BackupViewController::itemBox(int row) const {
    return row == 0 ? m_configBox : row == 1 ? m_databaseBox : nullptr;
}

bool BackupViewController::checkSelect() {
    if (items().any()) {
        return true;
    }
    showForModalWindow(window(), localized("Please select at least one"), {localized("Sure")}, {});
    return false;
}

// Showing the work.

void BackupViewController::runWithLoading(const std::function<void(ExchangeCompletion)> &start,
                                          const std::function<void()> &started) {
    PageHud::showLoading(hudWindow(), {});
    runShowingOutcome(start, started);
}

void BackupViewController::runShowingOutcome(const std::function<void(ExchangeCompletion)> &start,
                                             const std::function<void()> &started) {
    QPointer<BackupViewController> self(this);
    auto answered = std::make_shared<bool>(false);
    start([self, answered](const ExchangeOutcome &outcome) {
        *answered = true;
        if (self) {
            PageHud::showOutcome(self->hudWindow(), outcome);
        }
    });
    if (!*answered && started) {
        started();
    }
}

void BackupViewController::choosePath(const OpenPanelSettings &settings, const PathChosen &chosen) {
    QPointer<BackupViewController> self(this);
    OpenPanel::present(window(), settings,
                       [self, chosen](PanelResponse response, std::optional<QList<QUrl>> urls) {
                           if (self && response == kPanelOK && urls && !urls->isEmpty()) {
                               chosen(*self, urls->first().toLocalFile());
                           }
                       });
}

OpenPanelSettings BackupViewController::folderPanel(const QString &prompt, const QString &message) {
    OpenPanelSettings settings;
    settings.canChooseFiles = false;
    settings.canChooseDirectories = true;
    settings.canCreateDirectories = true;
    settings.prompt = prompt;
    settings.message = message;
    settings.directory = QUrl::fromLocalFile(Folders::desktopOrHome());
    return settings;
}

OpenPanelSettings BackupViewController::filePanel(const QString &prompt, const QString &message) {
    OpenPanelSettings settings;
    settings.canChooseFiles = true;
    settings.canChooseDirectories = false;
    settings.canCreateDirectories = false;
    settings.prompt = prompt;
    settings.message = message;
    return settings;
}

// Archive and spreadsheets.

void BackupViewController::exportBackup() {
    if (!checkSelect()) {
        return;
    }
    choosePath(folderPanel(localized("Export"), localized("Export to current folder")),
               [](BackupViewController &page, const QString &folder) {
                   AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>导出备份"));
                   // The ticks are read now, when the work starts.
                   page.runWithLoading([&page, folder, items = page.items()](ExchangeCompletion done) {
                       page.m_engine.exportFilesToUrl(folder, items, std::move(done));
                   });
               });
}

void BackupViewController::importBackup() {
    if (!checkSelect()) {
        return;
    }
    choosePath(filePanel(localized("Import"), localized("Please select backup file")),
               [](BackupViewController &page, const QString &file) {
                   AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>导入备份"));
                   page.runWithLoading([&page, file, items = page.items()](ExchangeCompletion done) {
                       page.m_engine.importFromUrl(file, items, std::move(done));
                   });
               });
}

void BackupViewController::exportToExcel() {
    choosePath(folderPanel(localized("Export"), localized("Export to current folder")),
               [](BackupViewController &page, const QString &folder) {
                   AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>导出Tressal到excel"));
                   page.runWithLoading([&page, folder](ExchangeCompletion done) {
                       page.m_engine.exportDataToExcel(folder, std::move(done));
                   });
               });
}

void BackupViewController::importFormExcel() {
    QPointer<BackupViewController> self(this);
    showForModalWindow(window(), localized("Kind tips"), QString(),
                       {localized("Direct import"), localized("Download template"), localized("Cancel")},
                       [self](qint64 index) {
                           if (self && index == 0) {
                               self->importExcelFile();
                           } else if (self && index == 1) {
                               self->downloadTemplate();
                           }
                       });
}

void BackupViewController::importExcelFile() {
    OpenPanelSettings settings = filePanel(localized("Import"), localized("Please select excel file"));
    settings.allowedFileTypes = QStringList{QStringLiteral("xlsx")};
    settings.directory = QUrl::fromLocalFile(Folders::desktopOrHome());
    choosePath(settings, [](BackupViewController &page, const QString &file) {
        AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>从excel导入Tressal"));
        // The engine tells the reply windows to reload after an import that succeeded.
        page.runWithLoading([&page, file](ExchangeCompletion done) {
            page.m_engine.importDataFromExcel(file, std::move(done));
        });
    });
}

void BackupViewController::downloadTemplate() {
    choosePath(folderPanel(localized("Download"), localized("Download to current floder")),
               [](BackupViewController &page, const QString &folder) {
                   page.runWithLoading([&page, folder](ExchangeCompletion done) {
                       page.m_engine.exportExcelTemplateToDir(folder, std::move(done));
                   });
               });
}

// The cloud copy.

void BackupViewController::getiCloudBackupStatus() {
    const bool available = m_sync.iCloudIsAvailable();
    showStatus(cloudStatusOf(available, available ? m_sync.getiCloudBackupDate() : std::nullopt));
}

void BackupViewController::showStatus(const CloudStatus &status) {
    m_cloudSyncView->setVisible(status.signedIn);
    m_cloudLoginView->setVisible(!status.signedIn);
    if (!status.signedIn) {
        return;
    }
    m_stateLabel->setText(KXLocalizedString(status.stateKey));
    m_timeLabel->setText(status.timeText);
    TextField::setTextColor(m_stateLabel,
                            status.backedUp ? kAccent : SystemColors::color(SystemColor::Label));
    TextField::setTextColor(m_timeLabel,
                            status.backedUp ? kAccent : SystemColors::color(SystemColor::SecondaryLabel));
}

void BackupViewController::upload() {
    runWithLoading([this](ExchangeCompletion done) { m_sync.upload(std::move(done)); },
                   [] { AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>点击上传到iCloud")); });
}

void BackupViewController::download() {
    // The spinner comes with the sync's downloadStarted, once the download is under way.
    runShowingOutcome([this](ExchangeCompletion done) { m_sync.download(std::move(done)); },
                      [] { AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>点击从iCloud同步")); });
}

void BackupViewController::iCloudBackup() {
    auto answered = std::make_shared<bool>(false);
    // Silent whatever happens; the status lines follow backupDateChanged.
    m_sync.iCloudBackup([answered](const ExchangeOutcome &) { *answered = true; });
    if (!*answered) {
        AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>iCloud自动云备份开始备份"));
    }
}

void BackupViewController::autoCloud(bool on) {
    ReplyHost::share().changeConfig([on](ConfigModel &config) { config.autoCloud = on; });
    AppCenter::trackEvent(QStringLiteral("偏好设置>数据备份>设置自动备份"),
                          {{QStringLiteral("status"), on ? QStringLiteral("yes") : QStringLiteral("no")}});
    postNotificationWithName(kAutoCloudChangedName);
}

void BackupViewController::login() {
    OpenPanelSettings settings = folderPanel(localized("Choose"), localized("iCloud login tips"));
    settings.title = localized("Choose iCloud folder");
    const QString current = CloudContainer::fromServices().root();
    settings.directory =
        QUrl::fromLocalFile(!current.isEmpty() && QDir(current).exists() ? current : QDir::homePath());
    choosePath(settings, [](BackupViewController &page, const QString &folder) {
        if (!CloudContainer::chooseFolder(folder)) {
            PageHud::hide(page.hudWindow());
            PageHud::show(page.hudWindow(), PageHud::Kind::Error, localized("iCloud folder not saved"));
            return;
        }
        page.getiCloudBackupStatus();
    });
}

void BackupViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) {
        return; // the window came back from being minimised; the page itself did not come on screen
    }
    getiCloudBackupStatus();
    m_autoBtn->setChecked(ReplyHost::share().config().autoCloud);
    AppCenter::trackEvent(QStringLiteral("打开数据备份页面"));
}

} // namespace velmora
