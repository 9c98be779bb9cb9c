#include "reply/picker/ReplyViewController.h"

#include "foundation/bookkeeping/ObjectMonitors.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "platform/defaults/DefaultsStore.h"
#include "reply/ReplyHost.h"
#include "reply/ReplyNotifications.h"
#include "reply/insertion/ReplyInsertion.h"
#include "reply/picker/ReplyContentView.h"
#include "reply/picker/ReplyGroupButton.h"
#include "reply/picker/ReplyGroupsView.h"
#include "reply/picker/ReplyHeadView.h"
#include "reply/picker/ReplyKeys.h"
#include "reply/picker/ReplyPreview.h"
#include "reply/picker/ReplyReorder.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/store/KXCacheTools.h"
#include "settings/ConfigModel.h"
#include "usage/AppCenter.h"
#include "widgets/access/AccessibleControl.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/geometry/ViewGeometry.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace velmora {

namespace {

using namespace std::chrono_literals;

constexpr int kRowHeight = 30;
constexpr int kHeadHeight = 40;
// The window's own edges, where a drag resizes it.
constexpr int kEdge = 4;
// A size beyond this is damage, not a window.
constexpr double kLargestSide = 16384;

const QString kShownEvent = QStringLiteral("快捷回复>页面显示");

quint64 numberFlags() {
    return ReplyHost::isInstalled() ? ReplyHost::share().config().numberFlags : 0;
}

std::optional<quint16> triggerKey() {
    if (!ReplyHost::isInstalled()) {
        return std::nullopt;
    }
    const qint64 key = ReplyHost::share().config().shortcutFnHotkey;
    return key > 0 && key < VirtualKey::Unknown ? std::optional<quint16>(static_cast<quint16>(key))
                                                : std::nullopt;
}

} // namespace

QSize ReplyViewController::storedSize() {
    const std::optional<PlistValue::Dictionary> size = DefaultsStore::standard()->dictionary(kWindowSizeKey);
    if (!size) {
        return kMinimumSize;
    }
    // Read as the single-precision numbers they were; anything odd gives way to the smallest window.
    const auto side = [&](const QString &key, int least) {
        const float value = static_cast<float>(size->value(key).toReal());
        return std::isfinite(value)
                   ? static_cast<int>(std::clamp<double>(std::lround(value), least, kLargestSide))
                   : least;
    };
    return {side(QStringLiteral("width"), kMinimumSize.width()),
            side(QStringLiteral("height"), kMinimumSize.height())};
}

ReplyViewController::ReplyViewController(KXCacheTools &store, QWidget *parent)
    : BaseViewController(parent), m_store(store) {
    setMouseTracking(true);
    setAccessibleName(KXLocalizedString(QStringLiteral("Quick reply")));
    resize(storedSize());

    m_headView = new ReplyHeadView(store, this);
    m_tableView = new ReplyTableView(this);
    m_tableView->setRowHeight(kRowHeight);
    m_tableView->setDragType(kDragType);
    m_tableView->setCardConfigurer(
        [this](ReplyContentView *card, qsizetype row) { configureCard(card, row); });
    connect(m_tableView, &ReplyTableView::doubleClicked, this, &ReplyViewController::pasteRow);
    connect(m_tableView, &ReplyTableView::scrolledToEnd, this, &ReplyViewController::loadMoreIfAtEnd);
    connect(m_tableView, &ReplyTableView::rowDropped, this, &ReplyViewController::moveRow);
    // A tab tells of the selected row only as the group switches: the row itself speaks once it moves.
    connect(m_tableView, &ReplyTableView::selectionChanged, this, [this] { describeTab(nullptr); });

    const QPointer<ReplyViewController> self(this);
    m_headView->setSearchHandler([self](const QString &text) {
        if (self) {
            self->searchChanged(text);
        }
    });
    m_headView->setGroupChangedHandler([self](const ReplyGroupModel &group) {
        if (self) {
            self->groupChanged(group);
        }
    });
    m_headView->setAddHandler([self] {
        if (self) {
            Q_EMIT self->addReplyRequested(self->m_currentGroup);
            self->window()->close();
        }
    });
    m_headView->setEditHandler([self] {
        if (!self) {
            return;
        }
        const qsizetype row = self->m_tableView->selectedRow();
        Q_EMIT self->editReplyRequested(row >= 0 && row < self->m_dataArr.size()
                                            ? std::optional<ReplyModel>(self->m_dataArr.at(row))
                                            : std::nullopt);
        self->window()->close();
    });

    addNotificationName(this, ReplyNotifications::kReplyGroupsChanged,
                        [this](const Notification &) { m_headView->reloadGroups(); });
    // Our own reorder is shown already; every other change reloads, so that no row keeps an id that now
    // belongs to another reply.
    addNotificationName(this, ReplyNotifications::kReplyChanged, [this](const Notification &note) {
        if (note.sender() != this) {
            m_page = 1;
            getData();
        }
    });
    addLocalEventMonitor(this, EventMaskBits::KeyDown,
                         [this](const InputEvent &event) { return handleKey(event); });

    // The desktop's Find and Close chords; the key monitor lets F and W through for them.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &ReplyViewController::performFindPanelAction);
    auto *close = new QShortcut(QKeySequence::Close, this);
    connect(close, &QShortcut::activated, this, [this] { window()->close(); });

    // The first group's rows are read now, so that the first showing has them.
    m_headView->setDefaultGroup(std::nullopt);
    m_tableView->setFocus();
}

ReplyViewController::~ReplyViewController() = default;

void ReplyViewController::viewDidAppear() {
    if (keepsFirstPage()) {
        // Nothing was written since the first page was read: back to its top without reading it again.
        m_page = 1;
        m_atEnd = m_firstPage->atEnd;
        if (m_dataArr.size() > m_firstPage->rows) {
            m_dataArr.resize(m_firstPage->rows);
            m_tableView->reloadData(m_dataArr.size());
        }
        m_tableView->scrollToTop();
    } else {
        m_page = 1;
        getData();
    }
    Q_EMIT didAppear();
    // Counted once the window is on its way: the count goes through the usage store, which takes a few
    // milliseconds that the showing need not wait for.
    QTimer::singleShot(0, this, [] {
        AppCenter::trackEvent(kShownEvent);
        AppCenter::trackEventFromGroup(kShownEvent, AppCenter::kReplyGroup);
    });
}

void ReplyViewController::getData() {
    m_firstPage.reset();
    if (!m_currentGroup) {
        m_dataArr.clear();
        m_tableView->reloadData(0);
        return;
    }
    if (m_page <= 1) {
        m_page = 1;
        m_dataArr.clear();
    }
    // Taken before the read: a write that lands in between makes the next showing read again.
    const KXCacheTools::Revision revision = m_store.revision();
    const QList<ReplyModel> rows = m_store.getReplysWithGroup(*m_currentGroup, m_page, m_searchTxt);
    m_atEnd = rows.size() < KXCacheTools::kPageSize;
    m_dataArr.append(rows);
    if (m_page == 1) {
        m_firstPage = FirstPage{revision, m_currentGroup->ID, m_searchTxt, rows.size(), m_atEnd};
    }
    m_tableView->reloadData(m_dataArr.size());
    if (m_page == 1) {
        m_tableView->scrollToTop();
    }
    QTimer::singleShot(100ms, this, [this] { m_loadMore = false; });
}

bool ReplyViewController::keepsFirstPage() const {
    // A later page read since keeps the first one valid; anything else that changed the rows dropped it.
    return m_firstPage && m_currentGroup && m_currentGroup->ID == m_firstPage->groupID &&
           m_searchTxt == m_firstPage->searchTxt && m_dataArr.size() >= m_firstPage->rows &&
           m_store.revision() == m_firstPage->revision;
}

void ReplyViewController::loadMoreIfAtEnd() {
    if (m_loadMore || m_atEnd || !m_currentGroup) {
        return;
    }
    m_loadMore = true;
    ++m_page;
    getData();
}

void ReplyViewController::reloadLoadedPages() {
    const int pages = std::max(1, m_page);
    m_firstPage.reset();
    m_dataArr.clear();
    if (m_currentGroup) {
        for (int page = 1; page <= pages; ++page) {
            m_dataArr.append(m_store.getReplysWithGroup(*m_currentGroup, page, m_searchTxt));
        }
    }
    m_tableView->reloadData(m_dataArr.size());
}

QString ReplyViewController::sortStringForRow(qsizetype row) const {
    return ReplyPreview::sortStringForRow(row, numberFlags());
}

void ReplyViewController::configureCard(ReplyContentView *card, qsizetype row) {
    if (row < 0 || row >= m_dataArr.size()) {
        return;
    }
    card->setModel(m_dataArr.at(row));
    card->setStore(&m_store);
    card->setSort(sortStringForRow(row));
    const QPointer<ReplyViewController> self(this);
    card->setEditHandler([self](const ReplyModel &reply) {
        if (self) {
            Q_EMIT self->editReplyRequested(reply);
            self->window()->close();
        }
    });
    card->setDeleteHandler([self](const ReplyModel &reply) {
        if (self) {
            self->confirmDelete(reply);
        }
    });
}

void ReplyViewController::searchChanged(const QString &text) {
    m_searchTxt = text;
    const QList<ReplyGroupButton *> tabs = m_headView->groupsView()->tabs();
    const bool showingSearch = !tabs.isEmpty() && tabs.first()->group().ID < 0;
    const bool searching = !text.isEmpty();
    if (searching != showingSearch) {
        // The strip changes between the search and the groups; its group change must not load as well.
        m_holdLoads = true;
        if (searching) {
            m_headView->loadSearchGroup();
        } else {
            m_headView->reloadGroups();
        }
        m_holdLoads = false;
    }
    m_page = 1;
    getData();
}

void ReplyViewController::groupChanged(const ReplyGroupModel &group) {
    m_currentGroup = group;
    m_page = 1;
    if (!m_holdLoads) {
        getData();
    }
}

void ReplyViewController::confirmDelete(const ReplyModel &reply) {
    const QPointer<ReplyViewController> self(this);
    showForModalWindow(
        window(), KXLocalizedString(QStringLiteral("Kind tips")),
        KXLocalizedString(QStringLiteral("Sure to delete")),
        {KXLocalizedString(QStringLiteral("Sure")), KXLocalizedString(QStringLiteral("Cancel"))},
        [self, reply](qint64 index) {
            if (self && index == 0) {
                self->deleteReply(reply);
            }
        });
}

void ReplyViewController::deleteReply(const ReplyModel &reply) {
    if (m_store.deleteReply(reply)) {
        m_tableView->deselectAll();
        postNotificationWithName(ReplyNotifications::kReplyChanged);
    }
}

void ReplyViewController::pasteRow(qsizetype row) {
    if (row >= 0 && row < m_dataArr.size()) {
        pasteToPreActiveAPPWithCompletion(m_store.withPictures(m_dataArr.at(row)));
    }
}

void ReplyViewController::moveRow(qsizetype from, qsizetype to) {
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

void ReplyViewController::performFindPanelAction() {
    if (window()->isActiveWindow()) {
        m_headView->beginSearch();
    }
}

bool ReplyViewController::handleKey(const InputEvent &event) {
    // Only keys of this window: an alert or another window of ours gets its own.
    if (QApplication::activeWindow() != window() || !window()->isVisible()) {
        return true;
    }
    const ReplyKeyState state{numberFlags(), m_headView->isEditing(), m_dataArr.size(),
                              m_tableView->selectedRow(), triggerKey()};
    const ReplyKeyAction action = replyKeyAction(event, state);
    switch (action.kind) {
    case ReplyKeyAction::Kind::PassOn:
        return true;
    case ReplyKeyAction::Kind::Close:
        window()->close();
        return true;
    case ReplyKeyAction::Kind::Paste:
        pasteRow(action.row);
        return false;
    case ReplyKeyAction::Kind::NextGroup:
        m_headView->switchToNextGroup();
        announceGroup();
        return false;
    case ReplyKeyAction::Kind::PreviousGroup:
        m_headView->switchToPreviousGroup();
        announceGroup();
        return false;
    case ReplyKeyAction::Kind::Select:
        // Into view first, so that a screen reader hears of the row's own card.
        m_tableView->scrollRowToVisible(action.row);
        m_tableView->selectRow(action.row);
        // The keyboard reaches the next page too, as the wheel does.
        if (action.row == m_dataArr.size() - 1) {
            loadMoreIfAtEnd();
        }
        return false;
    case ReplyKeyAction::Kind::Swallow:
        return false;
    }
    return true;
}

void ReplyViewController::announceGroup() {
    // The keyboard stays on the list while the group changes: a screen reader hears of the new group as of
    // a move of the focus to its tab. One move only: a reader speaks the last of several that come at once,
    // so the row that stays selected in the new group goes with it as the tab's description, which a reader
    // speaks after the tab's name. Set before the move, so that the reader holds the new one when it asks.
    ReplyGroupButton *tab = m_headView->groupsView()->selectedTab();
    const ReplyContentView *card = m_tableView->cardForRow(m_tableView->selectedRow());
    describeTab(tab, card != nullptr ? card->accessibleName() : QString());
    notifyAccessibleFocus(tab);
}

void ReplyViewController::describeTab(ReplyGroupButton *tab, const QString &reply) {
    if (m_describedTab) {
        m_describedTab->setAccessibleDescription({});
    }
    m_describedTab = tab;
    if (tab != nullptr) {
        tab->setAccessibleDescription(reply);
    }
}

Qt::Edges ReplyViewController::edgesAt(QPoint position) const {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, position.x() < kEdge);
    edges.setFlag(Qt::RightEdge, position.x() >= width() - kEdge);
    edges.setFlag(Qt::TopEdge, position.y() < kEdge);
    edges.setFlag(Qt::BottomEdge, position.y() >= height() - kEdge);
    return edges;
}

void ReplyViewController::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || window()->windowHandle() == nullptr) {
        BaseViewController::mousePressEvent(event);
        return;
    }
    // The window has no frame: its edges resize it and its background moves it.
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    if (edges) {
        window()->windowHandle()->startSystemResize(edges);
    } else {
        window()->windowHandle()->startSystemMove();
    }
    event->accept();
}

void ReplyViewController::mouseMoveEvent(QMouseEvent *event) {
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (horizontal && vertical) {
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        setCursor(falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor);
    } else if (horizontal) {
        setCursor(Qt::SizeHorCursor);
    } else if (vertical) {
        setCursor(Qt::SizeVerCursor);
    } else {
        unsetCursor();
    }
    BaseViewController::mouseMoveEvent(event);
}

void ReplyViewController::mouseReleaseEvent(QMouseEvent *event) {
    BaseViewController::mouseReleaseEvent(event);
    m_headView->endSearch();
    m_tableView->setFocus(Qt::MouseFocusReason);
}

void ReplyViewController::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const WidgetTheme &appearance = WidgetTheme::share();
    painter.fillRect(rect(), appearance.resolve(SystemColors::color(SystemColor::ControlBackground), this));
    // A hairline under the head bar and round the window, which has no frame of its own.
    painter.setPen(appearance.resolve(SystemColors::color(SystemColor::Separator), this));
    painter.drawLine(QPointF(12, kHeadHeight + 5.5), QPointF(width() - 12, kHeadHeight + 5.5));
    painter.setPen(
        appearance.resolve(ThemeColor(QColor(0, 0, 0, 0x40), QColor(0xFF, 0xFF, 0xFF, 0x30)), this));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void ReplyViewController::resizeEvent(QResizeEvent *event) {
    BaseViewController::resizeEvent(event);
    ViewGeometry(m_headView).frame_is(12, kEdge + 1, width() - 24, kHeadHeight);
    const double listTop = kEdge + kHeadHeight + 3;
    ViewGeometry(m_tableView).frame_is(kEdge, listTop, width() - 2 * kEdge, height() - listTop - kEdge);
}

} // namespace velmora
