#include "reply/editor/ReplyAddViewController.h"

#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "platform/workspace/CharacterPalette.h"
#include "reply/ReplyHost.h"
#include "reply/ReplyNotifications.h"
#include "reply/editor/FilesEditViewController.h"
#include "reply/editor/ReplyButtons.h"
#include "reply/editor/ReplyWindows.h"
#include "reply/picker/KXCTextField.h"
#include "reply/store/KXCacheTools.h"
#include "usage/AppCenter.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/PlainButton.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/hud/KXHud.h"
#include "widgets/panels/FilePanels.h"
#include "widgets/text/AttributedTextEdit.h"
#include "widgets/view/ViewStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace velmora {

namespace {

using namespace std::chrono_literals;

const QString kAddEvent = QStringLiteral("快捷回复>新增快捷回复成功");
const QString kEditEvent = QStringLiteral("快捷回复>编辑快捷回复成功");
// The alert about a folder that cannot be read comes a moment after the choice.
constexpr auto kFolderAlertDelay = 500ms;
constexpr double kMargin = 20;
constexpr double kBadgeHeight = 14;

QFont textFontOf(double size, const std::optional<QString> &family) {
    QFont font = QApplication::font();
    if (family && !family->isEmpty()) {
        font.setFamilies({*family});
    }
    font.setPointSizeF(size);
    return font;
}

} // namespace

const QStringList &ReplyAddViewController::fontArr() {
    static const QStringList sizes = [] {
        QStringList list;
        for (int size = kSmallestFontSize; size <= kLargestFontSize; ++size) {
            list << QString::number(size);
        }
        return list;
    }();
    return sizes;
}

std::optional<int> ReplyAddViewController::offeredFontSize(const AttributedText &content) {
    const double size = content.styleAt(0).fontSize.value_or(kDefaultFontSize);
    if (!std::isfinite(size)) {
        return std::nullopt;
    }
    const double whole = std::trunc(size);
    if (whole < kSmallestFontSize || whole > kLargestFontSize) {
        return std::nullopt;
    }
    return static_cast<int>(whole);
}

ReplyAddViewController::ReplyAddViewController(const std::optional<ReplyGroupModel> &group,
                                               KXCacheTools &store, QWidget *parent)
    : ReplyAddViewController(std::nullopt, group, store, parent) {}

ReplyAddViewController::ReplyAddViewController(const ReplyModel &reply, KXCacheTools &store, QWidget *parent)
    : ReplyAddViewController(reply, std::nullopt, store, parent) {}

ReplyAddViewController::ReplyAddViewController(std::optional<ReplyModel> reply,
                                               const std::optional<ReplyGroupModel> &group,
                                               KXCacheTools &store, QWidget *parent)
    : BaseViewController(parent), m_store(store), m_editModel(std::move(reply)), m_selectGroup(group) {
    if (m_editModel) {
        m_fileUrls = m_editModel->files;
    }
    viewDidLoad();
}

ReplyAddViewController::~ReplyAddViewController() = default;

void ReplyAddViewController::viewDidLoad() {
    resize(kSize);
    setAccessibleName(KXLocalizedString(QStringLiteral("Reply editor")));

    m_groupBtn = new QComboBox(this);
    m_groupBtn->setAccessibleName(KXLocalizedString(QStringLiteral("Category")));
    connect(m_groupBtn, &QComboBox::activated, this, &ReplyAddViewController::groupChoose);

    m_fontSizeBtn = new QComboBox(this);
    m_fontSizeBtn->setAccessibleName(KXLocalizedString(QStringLiteral("Font size")));
    m_fontSizeBtn->setToolTip(m_fontSizeBtn->accessibleName());
    connect(m_fontSizeBtn, &QComboBox::activated, this, &ReplyAddViewController::fontSizeChoose);

    m_picBtn =
        ReplyButtons::imageButton(this, QStringLiteral("reply_picture"),
                                  KXLocalizedString(QStringLiteral("Insert picture")), [this] { addPic(); });
    m_emojiBtn =
        ReplyButtons::imageButton(this, QStringLiteral("reply_emoji"),
                                  KXLocalizedString(QStringLiteral("Emoji")), [this] { addEmoji(); });
    m_emojiBtn->setToolTip(KXLocalizedString(QStringLiteral("Emoji Accessibility Tips")));
    m_fileBtn =
        ReplyButtons::imageButton(this, QStringLiteral("reply_file"),
                                  KXLocalizedString(QStringLiteral("Attach files")), [this] { addFile(); });
    m_fileListBtn = ReplyButtons::imageButton(this, QStringLiteral("reply_file_list"),
                                              KXLocalizedString(QStringLiteral("Attached files")),
                                              [this] { showFiles(); });

    m_titleTextField = new QLineEdit(this);
    m_titleTextField->setPlaceholderText(KXLocalizedString(QStringLiteral("Title")));
    m_titleTextField->setAccessibleName(KXLocalizedString(QStringLiteral("Title")));

    m_textView = new AttributedTextEdit(this);
    m_textView->setAccessibleName(KXLocalizedString(QStringLiteral("Content")));
    m_textView->setPlaceholderText(KXLocalizedString(QStringLiteral("Content")));
    connect(m_textView, &AttributedTextEdit::filesDropped, this, &ReplyAddViewController::addFiles);

    m_cancelBtn = new QPushButton(KXLocalizedString(QStringLiteral("Cancel")), this);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ReplyAddViewController::cancel);
    m_saveBtn = new QPushButton(KXLocalizedString(QStringLiteral("Save")), this);
    m_saveBtn->setDefault(true);
    connect(m_saveBtn, &QPushButton::clicked, this, &ReplyAddViewController::save);

    m_fileCountLabel = new KXCTextField(this);
    m_fileCountLabel->setEditable(false);
    m_fileCountLabel->setIgnoresClick(true);
    m_fileCountLabel->setFont(Font::system(8));
    m_fileCountLabel->setAlignment(Qt::AlignHCenter);
    m_fileCountLabel->setTextColor(SystemColors::color(SystemColor::White));
    m_fileCountLabel->hide();

    auto *saveKey = new QShortcut(QKeySequence::Save, this);
    connect(saveKey, &QShortcut::activated, this, &ReplyAddViewController::save);
    auto *closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &ReplyAddViewController::cancel);

    layoutSubviews();
    getGroups();
    // The fields are filled here, once: what the user types is never put back by anything that follows.
    if (m_editModel) {
        m_titleTextField->setText(m_editModel->title.value_or(QString()));
        m_textView->setAttributedText(m_editModel->content);
    }
    getFontSize();
    m_textView->document()->clearUndoRedoStacks();
    showFileCount();

    addNotificationName(this, ReplyNotifications::kReplyGroupsChanged,
                        [this](const Notification &) { getGroups(); });
    setTabOrder(m_titleTextField, m_textView);
}

void ReplyAddViewController::getGroups() {
    m_groupsArr = m_store.getReplyGroups();
    const QSignalBlocker blocker(m_groupBtn);
    m_groupBtn->clear();
    for (const ReplyGroupModel &group : std::as_const(m_groupsArr)) {
        m_groupBtn->addItem(group.name, group.ID);
    }
    m_groupBtn->addItem(KXLocalizedString(QStringLiteral("New category")));

    // By ID, since names may repeat: the group chosen, else the edited reply's own, else the first.
    const auto indexOf = [this](qint64 id) {
        const auto found = std::find_if(m_groupsArr.cbegin(), m_groupsArr.cend(),
                                        [id](const ReplyGroupModel &group) { return group.ID == id; });
        return found == m_groupsArr.cend() ? qsizetype(-1) : qsizetype(found - m_groupsArr.cbegin());
    };
    qsizetype index = m_selectGroup ? indexOf(m_selectGroup->ID) : -1;
    if (index < 0 && m_editModel) {
        index = indexOf(m_editModel->groupId);
    }
    if (index < 0 && !m_groupsArr.isEmpty()) {
        index = 0;
    }
    if (index >= 0) {
        m_groupBtn->setCurrentIndex(int(index));
        m_selectGroup = m_groupsArr.at(index);
    } else {
        m_groupBtn->setCurrentIndex(0);
    }
}

void ReplyAddViewController::groupChoose(int index) {
    if (index >= 0 && index < m_groupsArr.size()) {
        m_selectGroup = m_groupsArr.at(index);
        return;
    }
    // "New category": the chooser goes back to the group in force, and the group editor comes up; new groups
    // arrive through the groups-changed notification.
    getGroups();
    if (ReplyHost::isInstalled()) {
        ReplyHost::share().showReplyGroupManager();
    }
}

void ReplyAddViewController::getFontSize() {
    const QSignalBlocker blocker(m_fontSizeBtn);
    m_fontSizeBtn->clear();
    m_fontSizeBtn->addItems(fontArr());
    const std::optional<int> offered = m_editModel ? offeredFontSize(m_editModel->content) : std::nullopt;
    if (offered) {
        const TextStyle start = m_editModel->content.styleAt(0);
        m_fontSizeBtn->setCurrentIndex(*offered - kSmallestFontSize);
        applyFontSize(start.fontSize.value_or(kDefaultFontSize), start.fontFamily);
    } else {
        m_fontSizeBtn->setCurrentIndex(kDefaultFontSize - kSmallestFontSize);
        applyFontSize(kDefaultFontSize, std::nullopt);
    }
}

void ReplyAddViewController::applyFontSize(double size, const std::optional<QString> &family) {
    m_textView->setTextFont(textFontOf(size, family));
}

void ReplyAddViewController::fontSizeChoose(int index) {
    if (index >= 0 && index < fontArr().size()) {
        applyFontSize(fontArr().at(index).toInt(), std::nullopt);
    }
}

void ReplyAddViewController::addPic() {
    OpenPanelSettings settings;
    settings.allowedFileTypes =
        QStringList{QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("jpg")};
    settings.identifier = QStringLiteral("ReplyPicture");
    const QPointer<ReplyAddViewController> self(this);
    OpenPanel::present(window(), settings, [self](PanelResponse response, std::optional<QList<QUrl>> urls) {
        if (!self || response != kPanelOK || !urls || urls->isEmpty()) {
            return;
        }
        QFile file(urls->first().toLocalFile());
        if (!file.open(QIODevice::ReadOnly)) {
            return;
        }
        const QByteArray bytes = file.readAll();
        if (!bytes.isEmpty()) {
            self->m_textView->insertPicture(bytes, QFileInfo(file.fileName()).fileName());
            self->m_textView->setFocus();
        }
    });
}

void ReplyAddViewController::addEmoji() {
    m_textView->setFocus();
    if (!CharacterPalette::open()) {
        KXHud::showText(KXLocalizedString(QStringLiteral("No character picker")), window(), 2.0);
    }
}

void ReplyAddViewController::addFile() {
    OpenPanelSettings settings;
    settings.allowsMultipleSelection = true;
    settings.identifier = QStringLiteral("ReplyFiles");
    const QPointer<ReplyAddViewController> self(this);
    OpenPanel::present(window(), settings, [self](PanelResponse response, std::optional<QList<QUrl>> urls) {
        if (self && response == kPanelOK && urls) {
            self->m_fileUrls.append(*urls);
            self->showFileCount();
        }
    });
}

void ReplyAddViewController::addFiles(const QList<QUrl> &files) {
    for (const QUrl &url : files) {
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir()) {
            addFileFromFloderUrl(url);
        } else {
            m_fileUrls.append(url);
        }
    }
    showFileCount();
}

void ReplyAddViewController::addFileFromFloderUrl(const QUrl &folder) {
    const QFileInfo info(folder.toLocalFile());
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        const QPointer<ReplyAddViewController> self(this);
        QTimer::singleShot(kFolderAlertDelay, this, [self] {
            if (self) {
                showForModalWindow(self->window(), KXLocalizedString(QStringLiteral("Kind tips")),
                                   KXLocalizedString(QStringLiteral("Function need full disk access")),
                                   {KXLocalizedString(QStringLiteral("OK"))}, {});
            }
        });
        return;
    }
    QDirIterator files(info.filePath(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        m_fileUrls.append(QUrl::fromLocalFile(files.next()));
    }
    showFileCount();
}

void ReplyAddViewController::showFiles() {
    auto *list = new FilesEditViewController;
    list->setFilesArr(m_fileUrls);
    const QPointer<ReplyAddViewController> self(this);
    list->setFileChangedHandler([self](const QList<QUrl> &files) {
        if (self) {
            self->m_fileUrls = files;
            self->showFileCount();
        }
    });
    m_filesPopover = ReplyWindows::showPopover(list, m_fileListBtn);
}

void ReplyAddViewController::showFileCount() {
    const qsizetype count = m_fileUrls.size();
    m_fileCountLabel->setStringValue(QString::number(count));
    const double textWidth =
        QFontMetricsF(m_fileCountLabel->font()).horizontalAdvance(QString::number(count));
    const double width = std::max(kBadgeHeight, std::ceil(textWidth) + 8);
    ViewGeometry(m_fileCountLabel)
        .size_is(width, kBadgeHeight)
        .center_is(ViewGeometry(m_fileListBtn).right(), ViewGeometry(m_fileListBtn).top());
    ViewStyle::change(m_fileCountLabel, [](LayerStyle &style) {
        style.wantsLayer = true;
        style.background = SystemColors::color(SystemColor::Red);
        style.cornerRadius = kBadgeHeight / 2;
    });
    m_fileCountLabel->setVisible(count > 0);
    m_fileCountLabel->raise();
}

void ReplyAddViewController::cancel() {
    window()->close();
}

void ReplyAddViewController::save() {
    if (m_fileUrls.isEmpty() && m_textView->isEmpty()) {
        showForModalWindow(window(), KXLocalizedString(QStringLiteral("Content can not be empty")),
                           {KXLocalizedString(QStringLiteral("OK"))}, {});
        return;
    }
    const ReplySaving::Draft draft{m_titleTextField->text(), m_textView->attributedText(), m_fileUrls,
                                   m_selectGroup};
    const bool editing = m_editModel.has_value();
    const ReplySaving::Result result = ReplySaving::saveReply(m_store, m_editModel, draft);
    switch (result.kind) {
    case ReplySaving::Result::Kind::NoGroup:
        KXHud::showError(KXLocalizedString(QStringLiteral("Please choose a category")), window(), 2.0);
        return;
    case ReplySaving::Result::Kind::Refused:
        KXHud::showError(KXLocalizedString(QStringLiteral("Save failed")), window(), 2.0);
        return;
    case ReplySaving::Result::Kind::Added:
    case ReplySaving::Result::Kind::Edited:
    case ReplySaving::Result::Kind::AddedAsNew:
        break;
    }
    addOrEditSuccess(result.kind);
    AppCenter::trackEvent(editing && result.kind == ReplySaving::Result::Kind::Edited ? kEditEvent
                                                                                      : kAddEvent);
}

void ReplyAddViewController::addOrEditSuccess(ReplySaving::Result::Kind kind) {
    m_titleTextField->clear();
    const QFont font = m_textView->textFont();
    m_textView->clear();
    m_textView->setTextFont(font);
    m_textView->document()->clearUndoRedoStacks();
    const bool wasEditing = m_editModel.has_value();
    m_editModel.reset();
    m_fileUrls.clear();
    showFileCount();
    // The next reply starts in its title, as in a fresh editor: the focus left on Save would take the first
    // space typed as another save.
    m_titleTextField->setFocus();
    if (wasEditing) {
        Q_EMIT modeChanged(false);
    }
    postNotificationWithName(ReplyNotifications::kReplyChanged);
    if (kind == ReplySaving::Result::Kind::AddedAsNew) {
        KXHud::showSuccess(KXLocalizedString(QStringLiteral("Saved as a new reply")), window(), 2.5);
    } else {
        KXHud::showSuccess(KXLocalizedString(QStringLiteral("Save succeed")), window());
    }
}

void ReplyAddViewController::layoutSubviews() {
    const double right = width() - kMargin;
    ViewGeometry(m_groupBtn).frame_is(kMargin, 18, 170, 28);
    ViewGeometry(m_fontSizeBtn).frame_is(kMargin + 180, 18, 72, 28);
    constexpr double kIcon = 22;
    constexpr double kIconGap = 14;
    ViewGeometry(m_fileListBtn).size_is(kIcon, kIcon).right_is(right).centerY_is(32);
    ViewGeometry(m_fileBtn).size_is(kIcon, kIcon).right_is(m_fileListBtn->x() - kIconGap).centerY_is(32);
    ViewGeometry(m_emojiBtn).size_is(kIcon, kIcon).right_is(m_fileBtn->x() - kIconGap).centerY_is(32);
    ViewGeometry(m_picBtn).size_is(kIcon, kIcon).right_is(m_emojiBtn->x() - kIconGap).centerY_is(32);
    ViewGeometry(m_titleTextField).frame_is(kMargin, 56, right - kMargin, 30);
    const double buttonsTop = height() - kMargin - 30;
    ViewGeometry(m_textView).frame_is(kMargin, 96, right - kMargin, buttonsTop - 10 - 96);
    ViewGeometry(m_saveBtn).size_is(96, 30).right_is(right).y_is(buttonsTop);
    ViewGeometry(m_cancelBtn).size_is(96, 30).right_is(m_saveBtn->x() - 10).y_is(buttonsTop);
    showFileCount();
}

void ReplyAddViewController::resizeEvent(QResizeEvent *event) {
    BaseViewController::resizeEvent(event);
    layoutSubviews();
}

void ReplyAddViewController::showEvent(QShowEvent *event) {
    BaseViewController::showEvent(event);
    showFileCount();
    if (m_editModel) {
        m_textView->setFocus();
    } else {
        m_titleTextField->setFocus();
    }
}

} // namespace velmora
