#include "platform/archive/AttributedText.h"

namespace velmora {

namespace {

bool sameColour(const std::optional<QColor> &a, const std::optional<QColor> &b) {
    if (a.has_value() != b.has_value()) {
        return false;
    }
    return !a || a->rgba() == b->rgba();
}

} // namespace

bool TextStyle::isPlain() const {
    return *this == TextStyle{};
}

bool operator==(const TextStyle &a, const TextStyle &b) {
    return a.fontFamily == b.fontFamily && a.fontSize == b.fontSize && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.strike == b.strike &&
           sameColour(a.foreground, b.foreground) && sameColour(a.background, b.background) &&
           a.link == b.link;
}

AttributedText::AttributedText(QString text, QList<TextRun> runs, QList<TextPicture> pictures)
    : m_text(std::move(text)), m_runs(std::move(runs)), m_pictures(std::move(pictures)) {}

QString AttributedText::textWithoutPictures() const {
    QString text = m_text;
    text.remove(QChar(kPictureCharacter));
    return text;
}

void AttributedText::append(const QString &text, const TextStyle &style) {
    if (!style.isPlain() && !text.isEmpty()) {
        m_runs.append(TextRun{m_text.size(), text.size(), style});
    }
    m_text += text;
}

void AttributedText::appendPicture(const QByteArray &bytes, const QString &fileName) {
    m_pictures.append(TextPicture{m_text.size(), bytes, fileName});
    m_text += QChar(kPictureCharacter);
}

TextStyle AttributedText::styleAt(qsizetype position) const {
    for (const TextRun &run : m_runs) {
        if (position >= run.start && position < run.end()) {
            return run.style;
        }
    }
    return {};
}

std::optional<TextPicture> AttributedText::pictureAt(qsizetype position) const {
    for (const TextPicture &picture : m_pictures) {
        if (picture.position == position) {
            return picture;
        }
    }
    return std::nullopt;
}

bool AttributedText::isValid() const {
    qsizetype end = 0;
    for (const TextRun &run : m_runs) {
        if (run.start < end || run.length <= 0 || run.length > m_text.size() - run.start) {
            return false;
        }
        end = run.end();
    }
    qsizetype next = 0;
    for (const TextPicture &picture : m_pictures) {
        if (picture.position < next || picture.position >= m_text.size() ||
            m_text.at(picture.position) != QChar(kPictureCharacter)) {
            return false;
        }
        next = picture.position + 1;
    }
    return true;
}

} // namespace velmora
