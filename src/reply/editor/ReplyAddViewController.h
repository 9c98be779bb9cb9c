#pragma once

#include "reply/editor/ReplySaving.h"
#include "reply/picker/BaseViewController.h"
#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velmora {

class AttributedTextEdit;
class KXCTextField;
class KXCacheTools;
class PlainButton;

/// The content of a reply editor window: the reply's group, the font size of its text, its title, its
/// styled text with pictures and its attached files, and Save. It writes a new reply (add mode) or changes
/// the one it was opened with (edit mode); after a save it is empty and in add mode, in the same group.
///
/// The fields are filled once, when it is made: a change of the groups while the user types only rebuilds
/// the group chooser. A save never writes over another reply: when the opened reply has moved to another row
/// (a reorder), it is saved there; when no row holds it any more, the text is added as a new reply. A save
/// the store refuses keeps everything in the fields and says so.
class ReplyAddViewController : public BaseViewController {
    Q_OBJECT
public:
    static constexpr QSize kSize = QSize(600, 400);
    /// The font sizes offered, and the one chosen by default.
    static constexpr int kSmallestFontSize = 5;
    static constexpr int kLargestFontSize = 30;
    static constexpr int kDefaultFontSize = 12;

    /// Add mode: a new reply in the group (none, or one that the store lacks: the first group).
    ReplyAddViewController(const std::optional<ReplyGroupModel> &group, KXCacheTools &store,
                           QWidget *parent = nullptr);
    /// Edit mode: the reply's fields, ready to change.
    ReplyAddViewController(const ReplyModel &reply, KXCacheTools &store, QWidget *parent = nullptr);
    ~ReplyAddViewController() override;

    /// "5" to "30".
    [[nodiscard]] static const QStringList &fontArr();
    /// The whole point size at the start of the text, when it is one of those offered.
    [[nodiscard]] static std::optional<int> offeredFontSize(const AttributedText &content);

    // What the controls do.
    void groupChoose(int index);
    void fontSizeChoose(int index);
    void addPic();
    void addEmoji();
    void addFile();
    void showFiles();
    void cancel();
    void save();
    /// Attaches every file beneath the folder; an alert says so when the folder cannot be read.
    void addFileFromFloderUrl(const QUrl &folder);
    /// Attaches files, in their order (a folder: every file beneath it).
    void addFiles(const QList<QUrl> &files);

    /// Rebuilds the group chooser from the store, keeping the chosen group (by ID) when it is still there.
    void getGroups();
    void showFileCount();

    [[nodiscard]] bool isEditing() const { return m_editModel.has_value(); }
    [[nodiscard]] const std::optional<ReplyModel> &editModel() const { return m_editModel; }
    [[nodiscard]] const std::optional<ReplyGroupModel> &selectGroup() const { return m_selectGroup; }
    [[nodiscard]] const QList<ReplyGroupModel> &groupsArr() const { return m_groupsArr; }
    [[nodiscard]] const QList<QUrl> &fileUrls() const { return m_fileUrls; }

    [[nodiscard]] QComboBox *groupBtn() const { return m_groupBtn; }
    [[nodiscard]] QComboBox *fontSizeBtn() const { return m_fontSizeBtn; }
    [[nodiscard]] QLineEdit *titleTextField() const { return m_titleTextField; }
    [[nodiscard]] AttributedTextEdit *textView() const { return m_textView; }
    [[nodiscard]] PlainButton *picBtn() const { return m_picBtn; }
    [[nodiscard]] PlainButton *emojiBtn() const { return m_emojiBtn; }
    [[nodiscard]] PlainButton *fileBtn() const { return m_fileBtn; }
    [[nodiscard]] PlainButton *fileListBtn() const { return m_fileListBtn; }
    [[nodiscard]] KXCTextField *fileCountLabel() const { return m_fileCountLabel; }
    [[nodiscard]] QPushButton *saveBtn() const { return m_saveBtn; }
    [[nodiscard]] QPushButton *cancelBtn() const { return m_cancelBtn; }
    /// The attached-files pop-up while it is open.
    [[nodiscard]] QWidget *filesPopover() const { return m_filesPopover; }

Q_SIGNALS:
    /// Edit mode began or ended (the window's title follows).
    void modeChanged(bool editing);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ReplyAddViewController(std::optional<ReplyModel> reply, const std::optional<ReplyGroupModel> &group,
                           KXCacheTools &store, QWidget *parent);
    void viewDidLoad();
    void getFontSize();
    void applyFontSize(double size, const std::optional<QString> &family);
    void addOrEditSuccess(ReplySaving::Result::Kind kind);
    void layoutSubviews();

    KXCacheTools &m_store;
    std::optional<ReplyModel> m_editModel;
    std::optional<ReplyGroupModel> m_selectGroup;
    QList<ReplyGroupModel> m_groupsArr;
    QList<QUrl> m_fileUrls;

    QComboBox *m_groupBtn = nullptr;
    QComboBox *m_fontSizeBtn = nullptr;
    QLineEdit *m_titleTextField = nullptr;
    AttributedTextEdit *m_textView = nullptr;
    PlainButton *m_picBtn = nullptr;
    PlainButton *m_emojiBtn = nullptr;
    PlainButton *m_fileBtn = nullptr;
    PlainButton *m_fileListBtn = nullptr;
    KXCTextField *m_fileCountLabel = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_saveBtn = nullptr;
    QPointer<QWidget> m_filesPopover;
};

} // namespace velmora
