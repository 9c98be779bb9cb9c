#include "reply/manager/ReplyManagerViewController.h"

#include "foundation/bookkeeping/ObjectMonitors.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "reply/ReplyHost.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/ReplyAddWindowController.h"
#include "reply/editor/ReplySaving.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/manager/ReplyManagerHeadView.h"
#include "reply/manager/ReplyManagerKeys.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/ReplyIcons.h"
#include "reply/picker/ReplyReorder.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/store/KXCacheTools.h"
#include "usage/AppCenter.h"
#include "widgets/alert/Alert.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/hud/KXHud.h"
#include "widgets/panels/FilePanels.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

using namespace std::chrono_literals;

const QString kImportEvent = QStringLiteral("快捷回复>批量导入>从excel导入");
const QString kExportEvent = QStringLiteral("快捷回复>批量导出>导出到excel");
// A scroll gesture reports its end many times; one page is loaded per gesture.
constexpr auto kLoadMorePause = 100ms;
constexpr double kMargin = 20;

QPushButton *actionButton(QWidget *parent, const QString &artwork, const QString &title) {
    auto *button = new QPushButton(ReplyIcons::icon(artwork), title, parent);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

OpenPanelSettings folderPanel(const QString &prompt, const QString &message) {
    OpenPanelSettings settings;
    settings.canChooseFiles = false;
    settings.canChooseDirectories = true;
    settings.canCreateDirectories = true;
    settings.prompt = KXLocalizedString(prompt);
    settings.message = KXLocalizedString(message);
    return settings;
}

} // namespace

ReplyManagerViewController::ReplyManagerViewController(KXCacheTools &store, BackupEngine &engine,
                                                       QWidget *parent)
    : BaseViewController(parent), m_store(store), m_engine(engine) {
    resize(kSize);
    setAccessibleName(KXLocalizedString(QStringLiteral("Manage replies")));

    m_headView = new ReplyManagerHeadView(store, this);
    m_headView->setEditHandler([] {
        if (ReplyHost::isInstalled()) {
            ReplyHost::share().showReplyGroupManager();
        }
    });
    const QPointer<ReplyManagerViewController> self(this);
    m_headView->setGroupChangedHandler([self](const ReplyGroupModel &group) {
        if (self) {
            self->m_currentGroup = group;
            self->m_page = 1;
            self->getData();
        }
    });

    m_tableView = new ReplyTableView(this);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setDragType(kDragType);
    m_tableView->setAccessibleName(KXLocalizedString(QStringLiteral("Replies")));
    m_tableView->setCardMaker([] {
        auto *card = new ReplyContentView;
        card->setEditable(true);
        return card;
    });
    m_tableView->setCardConfigurer(
        [this](ReplyContentView *card, qsizetype row) { configureCard(card, row); });
    connect(m_tableView, &ReplyTableView::scrolledToEnd, this, &ReplyManagerViewController::loadMore);
    connect(m_tableView, &ReplyTableView::rowDropped, this, &ReplyManagerViewController::moveRow);

    m_addBtn =
        actionButton(this, QStringLiteral("add_white"), KXLocalizedString(QStringLiteral("Add reply")));
    connect(m_addBtn, &QPushButton::clicked, this, &ReplyManagerViewController::addReply);
    m_importBtn =
        actionButton(this, QStringLiteral("reply_import"), KXLocalizedString(QStringLiteral("Import")));
    connect(m_importBtn, &QPushButton::clicked, this, &ReplyManagerViewController::importReplies);
    m_exportBtn =
        actionButton(this, QStringLiteral("reply_export"), KXLocalizedString(QStringLiteral("Export")));
    connect(m_exportBtn, &QPushButton::clicked, this, &ReplyManagerViewController::exportReplies);

    addNotificationName(this, ReplyNotifications::kReplyGroupsChanged,
                        [this](const Notification &) { m_headView->reloadGroups(); });
    // Our own reorder is shown already; every other change (an editor, the quick-reply list, a deletion)
    // reloads, so that no row keeps an id that now belongs to another reply.
    addNotificationName(this, ReplyNotifications::kReplyChanged, [this](const Notification &note) {
        if (note.sender() != this) {
            m_page = 1;
            getData();
        }
    });
    addLocalEventMonitor(this, EventMaskBits::KeyDown,
                         [this](const InputEvent &event) { return handleKey(event); });
    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, [this] { window()->close(); });

    m_headView->setDefaultGroup(std::nullopt);
}

ReplyManagerViewController::~ReplyManagerViewController() = default;

void ReplyManagerViewController::getData() {
    if (!m_currentGroup) {
        m_dataArr.clear();
        m_tableView->reloadData(0);
        return;
    }
    if (m_page <= 1) {
        m_page = 1;
        m_dataArr.clear();
    }
    m_dataArr.append(m_store.getReplysWithGroup(*m_currentGroup, m_page, QString()));
    m_tableView->reloadData(m_dataArr.size());
    if (m_page == 1) {
        m_tableView->scrollToTop();
    }
    QTimer::singleShot(kLoadMorePause, this, [this] { m_loadMore = false; });
}

void ReplyManagerViewController::loadMore() {
    if (m_loadMore || !m_currentGroup) {
        return;
    }
    m_loadMore = true;
    ++m_page;
    getData();
}

void ReplyManagerViewController::reloadLoadedPages() {
    const int pages = std::max(1, m_page);
    m_dataArr.clear();
    if (m_currentGroup) {
        for (int page = 1; page <= pages; ++page) {
            m_dataArr.append(m_store.getReplysWithGroup(*m_currentGroup, page, QString()));
        }
    }
    m_tableView->reloadData(m_dataArr.size());
}

void ReplyManagerViewController::configureCard(ReplyContentView *card, qsizetype row) {
    if (row < 0 || row >= m_dataArr.size()) {
        return;
    }
    card->setModel(m_dataArr.at(row));
    const QPointer<ReplyManagerViewController> self(this);
    card->setEditHandler([self](const ReplyModel &reply) {
        if (self) {
            self->editReply(reply);
        }
    });
    card->setDeleteHandler([self](const ReplyModel &reply) {
        if (self) {
            self->deleteReply(reply);
        }
    });
}

void ReplyManagerViewController::addReply() {
    ReplyAddWindowController::initWithSelectGroup(m_currentGroup, m_store)->showWindow();
}

void ReplyManagerViewController::editReply(const ReplyModel &reply) {
    ReplyAddWindowController::initWithEditReply(reply, m_store)->showWindow();
}

void ReplyManagerViewController::deleteReply(const ReplyModel &reply) {
    if (ReplySaving::deleteHeldReply(m_store, reply)) {
        m_tableView->deselectAll();
        postNotificationWithName(ReplyNotifications::kReplyChanged);
        return;
    }
    // No row holds what this card showed: the list was behind the store, and now shows what is stored.
    m_page = 1;
    getData();
}

void ReplyManagerViewController::moveRow(qsizetype from, qsizetype to) {
    const ReplyMove move = moveReply(m_dataArr, from, to, [this](const QList<ReplyModel> &changed) {
        return m_store.editReplys(changed);
    });
    if (!move.saved) {
        // Nothing was saved: show the order that is stored.
        reloadLoadedPages();
    } else if (move.row) {
        m_tableView->reloadData(m_dataArr.size());
        m_tableView->selectRow(*move.row);
        // The rows' ids now hold other replies: every other list must read them again.
        postNotification(this, ReplyNotifications::kReplyChanged);
    }
}

void ReplyManagerViewController::importReplies() {
    const QPointer<ReplyManagerViewController> self(this);
    showForModalWindow(window(), KXLocalizedString(QStringLiteral("Kind tips")), QString(),
                       {KXLocalizedString(QStringLiteral("Direct import")),
                        KXLocalizedString(QStringLiteral("Download template")),
                        KXLocalizedString(QStringLiteral("Cancel"))},
                       [self](qint64 index) {
                           if (!self) {
                               return;
                           }
                           if (index == 0) {
                               self->importWorkbook();
                           } else if (index == 1) {
                               self->downloadTemplate();
                           }
                       });
}

void ReplyManagerViewController::importWorkbook() {
    OpenPanelSettings settings;
    settings.allowedFileTypes = QStringList{QStringLiteral("xlsx")};
    settings.prompt = KXLocalizedString(QStringLiteral("Import"));
    settings.message = KXLocalizedString(QStringLiteral("Please select excel file"));
    settings.identifier = QStringLiteral("ReplyImportWorkbook");
    const QPointer<ReplyManagerViewController> self(this);
    OpenPanel::present(nullptr, settings, [self](PanelResponse response, std::optional<QList<QUrl>> urls) {
        if (!self || response != kPanelOK || !urls || urls->isEmpty()) {
            return;
        }
        AppCenter::trackEvent(kImportEvent);
        // The engine announces the new groups itself once the import is stored.
        self->m_engine.importDataFromExcel(urls->first().toLocalFile(),
                                           [self](const ExchangeOutcome &outcome) {
                                               if (self) {
                                                   self->showOutcome(outcome);
                                               }
                                           });
    });
}

void ReplyManagerViewController::downloadTemplate() {
    OpenPanelSettings settings =
        folderPanel(QStringLiteral("Download"), QStringLiteral("Download to current floder"));
    settings.identifier = QStringLiteral("ReplyTemplateFolder");
    const QPointer<ReplyManagerViewController> self(this);
    OpenPanel::present(nullptr, settings, [self](PanelResponse response, std::optional<QList<QUrl>> urls) {
        if (!self || response != kPanelOK || !urls || urls->isEmpty()) {
            return;
        }
        self->m_engine.exportExcelTemplateToDir(urls->first().toLocalFile(),
                                                [self](const ExchangeOutcome &outcome) {
                                                    if (self) {
                                                        self->showOutcome(outcome);
                                                    }
                                                });
    });
}

void ReplyManagerViewController::exportReplies() {
    OpenPanelSettings settings =
        folderPanel(QStringLiteral("Export"), QStringLiteral("Export to current folder"));
    settings.identifier = QStringLiteral("ReplyExportFolder");
    const QPointer<ReplyManagerViewController> self(this);
    OpenPanel::present(nullptr, settings, [self](PanelResponse response, std::optional<QList<QUrl>> urls) {
        if (!self || response != kPanelOK || !urls || urls->isEmpty()) {
            return;
        }
        AppCenter::trackEvent(kExportEvent);
        self->m_engine.exportDataToExcel(urls->first().toLocalFile(), [self](const ExchangeOutcome &outcome) {
            if (self) {
                self->showOutcome(outcome);
            }
        });
    });
}

void ReplyManagerViewController::showOutcome(const ExchangeOutcome &outcome) {
    switch (outcome.style) {
    case ExchangeOutcome::Style::Success:
        KXHud::showSuccess(outcome.message(), window());
        break;
    case ExchangeOutcome::Style::Error:
        KXHud::showError(outcome.message(), window(), 2.0);
        break;
    case ExchangeOutcome::Style::Note:
        KXHud::showText(outcome.message(), window(), 2.0);
        break;
    case ExchangeOutcome::Style::Silent:
        break;
    }
}

bool ReplyManagerViewController::handleKey(const InputEvent &event) {
    // Only keys of this window: an alert, a panel or another window of ours gets its own.
    if (QApplication::activeWindow() != window() || !window()->isVisible()) {
        return true;
    }
    const ReplyManagerKeyAction action =
        replyManagerKeyAction(event, m_dataArr.size(), m_tableView->selectedRow());
    switch (action.kind) {
    case ReplyManagerKeyAction::Kind::PassOn:
        return true;
    case ReplyManagerKeyAction::Kind::NextGroup:
        m_headView->groupsView()->switchToNextGroup();
        return false;
    case ReplyManagerKeyAction::Kind::PreviousGroup:
        m_headView->groupsView()->switchToPreviousGroup();
        return false;
    case ReplyManagerKeyAction::Kind::Select:
        m_tableView->selectRow(action.row);
        m_tableView->scrollRowToVisible(action.row);
        return false;
    case ReplyManagerKeyAction::Kind::Swallow:
    // The manager's keys neither close nor paste.
    case ReplyManagerKeyAction::Kind::Close:
    case ReplyManagerKeyAction::Kind::Paste:
        return false;
    }
    return true;
}

void ReplyManagerViewController::resizeEvent(QResizeEvent *event) {
    BaseViewController::resizeEvent(event);
    const double inner = width() - 2 * kMargin;
    ViewGeometry(m_headView).frame_is(kMargin, 14, inner, 30);
    const double buttonsTop = height() - kMargin - 30;
    ViewGeometry(m_tableView).frame_is(kMargin - 4, 54, inner + 8, buttonsTop - 12 - 54);
    // The stated widths, or wider where a translation needs it.
    const auto fit = [](const QWidget *button, double stated) {
        return std::max(stated, double(button->sizeHint().width()));
    };
    ViewGeometry(m_addBtn).size_is(fit(m_addBtn, 120), 30).x_is(kMargin).y_is(buttonsTop);
    ViewGeometry(m_exportBtn).size_is(fit(m_exportBtn, 100), 30).right_is(width() - kMargin).y_is(buttonsTop);
    ViewGeometry(m_importBtn)
        .size_is(fit(m_importBtn, 100), 30)
        .right_is(m_exportBtn->x() - 10)
        .y_is(buttonsTop);
}

} // namespace velmora
