#pragma once

#include "platform/archive/AttributedText.h"

#include <QList>
#include <QTextEdit>
#include <QUrl>

namespace velmora {

/// A rich-text editor whose content is styled text with pictures (undo, input methods and the desktop's
/// editing keys are the text edit's own). Pictures keep the bytes and file names they came with, however
/// they arrive: set, inserted, pasted or dropped.
///
/// Its clipboard: a copy offers plain text, HTML with the pictures embedded, a lone picture under its own
/// type, and the exact styled text under kFragmentType, so a copy pastes back into any such editor
/// unchanged. A paste takes, in this order, that exact text, local files (pictures among them become
/// pictures, the rest go to `filesDropped`), a picture in the bytes it was offered in, HTML, plain text.
class AttributedTextEdit : public QTextEdit {
    Q_OBJECT
public:
    static inline const QString kFragmentType = QStringLiteral("application/x-velmora-attributed-text");

    explicit AttributedTextEdit(QWidget *parent = nullptr);

    /// The content; text without a font of its own is given the editor's font, as it is shown.
    [[nodiscard]] AttributedText attributedText() const;
    /// Replaces the content; undo starts from it.
    void setAttributedText(const AttributedText &text);
    /// The styled text of the selection (empty without one).
    [[nodiscard]] AttributedText selectedAttributedText() const;

    /// Puts a picture in place of the selection. False, changing nothing, for bytes that are no picture.
    bool insertPicture(const QByteArray &bytes, const QString &fileName);
    /// Inserts styled text in place of the selection, as one undo step.
    void insertAttributedText(const AttributedText &text);

    /// Gives the whole text, what is typed next and an empty editor this font's family and point size.
    void setTextFont(const QFont &font);
    [[nodiscard]] QFont textFont() const;

    /// No character at all, not even a line break.
    [[nodiscard]] bool isEmpty() const;

    /// The widest that a picture is shown: the width of the text area.
    [[nodiscard]] double maxPictureWidth() const;

    /// The exact styled text that a copy carries, and back; absent for bytes that are no such text.
    [[nodiscard]] static QByteArray fragmentBytes(const AttributedText &text);
    [[nodiscard]] static std::optional<AttributedText> fragmentOf(const QByteArray &bytes);

Q_SIGNALS:
    /// Files or folders that were pasted or dropped and are no pictures, in their order.
    void filesDropped(const QList<QUrl> &files);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    [[nodiscard]] TextStyle baseStyle() const;
};

} // namespace velmora
