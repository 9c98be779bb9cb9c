#pragma once

#include "reply/picker/TextSpan.h"
#include "widgets/appearance/ThemeColor.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QTextLayout;

namespace velmora {

/// A text field of the reply windows: one line of plain or styled text, centred vertically in its frame and
/// cut off at its end, or wrapped onto further lines. It draws the text itself (no document, no editor), so a
/// list of such fields stays light; an editable field opens its editor over the line where the text stands
/// when it is clicked.
class KXCTextField : public QWidget {
    Q_OBJECT
public:
    explicit KXCTextField(QWidget *parent = nullptr);
    ~KXCTextField() override;

    /// Plain text; replaces styled text.
    void setStringValue(const QString &text);
    [[nodiscard]] QString stringValue() const { return plainTextOf(m_line); }
    /// Styled text; the spans' fonts and colours, where absent the field's.
    void setAttributedStringValue(const StyledLine &line);
    [[nodiscard]] const StyledLine &attributedStringValue() const { return m_line; }

    /// The colour of text without its own; the label colour of the field's scheme by default.
    void setTextColor(const ThemeColor &color);
    /// Horizontal placement of the line (left by default).
    void setAlignment(Qt::Alignment alignment);

    /// Wraps the text onto further lines instead of cutting it off at the end of one.
    void setLineFeed(bool lineFeed);
    [[nodiscard]] bool lineFeed() const { return m_lineFeed; }
    /// Lets mouse clicks through to the view behind.
    void setIgnoresClick(bool ignores);
    [[nodiscard]] bool ignoresClick() const;
    /// A click opens an editor for the text (on by default; labels turn it off).
    void setEditable(bool editable);
    [[nodiscard]] bool isEditable() const { return m_editable; }

    /// Where the first line's box stands: centred in the height when the text is lower than the field.
    [[nodiscard]] QRectF drawingRect() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The user changed the text in the editor and left it.
    void textEdited(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    /// The laid-out text, made on first need and dropped when anything it depends on changes.
    QTextLayout &layout() const;
    void invalidate();
    void beginEditing();

    StyledLine m_line;
    std::optional<ThemeColor> m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    bool m_lineFeed = false;
    bool m_editable = true;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable double m_layoutWidth = -1;
    QPointer<QLineEdit> m_editor;
};

} // namespace velmora
