#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace velmora {

/// How a stretch of text looks. Absent fields take the look of the place the text is shown in.
struct TextStyle {
    std::optional<QString> fontFamily;
    std::optional<double> fontSize; // in points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    std::optional<QColor> foreground;
    std::optional<QColor> background;
    std::optional<QUrl> link;

    /// No field set: such a run says nothing and is not kept.
    [[nodiscard]] bool isPlain() const;
    /// Colours compare by their 8-bit RGBA value (what is stored), whatever spec they were made in.
    friend bool operator==(const TextStyle &a, const TextStyle &b);
};

/// A stretch of the text with one style. Positions count UTF-16 code units, like QString.
struct TextRun {
    qsizetype start = 0;
    qsizetype length = 0;
    TextStyle style;

    [[nodiscard]] qsizetype end() const { return start + length; }
    friend bool operator==(const TextRun &, const TextRun &) = default;
};

/// A picture in the text: it stands at `position`, where the text holds U+FFFC. Its bytes are kept exactly
/// as they came (any image format); the file name is the one it had, used when it is pasted as a file.
struct TextPicture {
    qsizetype position = 0;
    QByteArray bytes;
    QString fileName;

    friend bool operator==(const TextPicture &, const TextPicture &) = default;
};

/// Styled text with pictures: the content of a reply. A plain value; it knows nothing of editors or
/// documents. Text without runs is unstyled.
class AttributedText {
public:
    /// The character that stands for a picture in the text.
    static constexpr char16_t kPictureCharacter = 0xFFFC;

    AttributedText() = default;
    explicit AttributedText(QString text, QList<TextRun> runs = {}, QList<TextPicture> pictures = {});

    /// The text, with U+FFFC where a picture stands.
    [[nodiscard]] const QString &plainText() const { return m_text; }
    /// The text without the picture characters: what is offered as plain text.
    [[nodiscard]] QString textWithoutPictures() const;
    [[nodiscard]] const QList<TextRun> &runs() const { return m_runs; }
    [[nodiscard]] const QList<TextPicture> &pictures() const { return m_pictures; }
    [[nodiscard]] bool isEmpty() const { return m_text.isEmpty(); }
    [[nodiscard]] qsizetype length() const { return m_text.size(); }

    void setPlainText(const QString &text) { m_text = text; }
    void setRuns(const QList<TextRun> &runs) { m_runs = runs; }
    void setPictures(const QList<TextPicture> &pictures) { m_pictures = pictures; }
    /// Appends text in one style (a plain style adds no run).
    void append(const QString &text, const TextStyle &style = {});
    /// Appends U+FFFC and the picture that it stands for.
    void appendPicture(const QByteArray &bytes, const QString &fileName);

    /// The style at a position; plain where no run covers it.
    [[nodiscard]] TextStyle styleAt(qsizetype position) const;
    /// The picture at a position, if one stands there.
    [[nodiscard]] std::optional<TextPicture> pictureAt(qsizetype position) const;

    /// Runs are non-empty, in order, do not overlap and lie inside the text; each picture stands on its own
    /// U+FFFC, in order. Decoding accepts only a valid text.
    [[nodiscard]] bool isValid() const;

    friend bool operator==(const AttributedText &, const AttributedText &) = default;

private:
    QString m_text;
    QList<TextRun> m_runs;
    QList<TextPicture> m_pictures;
};

} // namespace velmora
