#pragma once

#include <QLineEdit>

#include <functional>
#include <optional>

namespace velmora {

/// An input field of one line (of several to show, with lineFeed) that tells its owner of the user's edits
/// through handlers, and can refuse characters by a pattern. Its text stands in the middle of a frame taller
/// than one line, and a click anywhere in the frame edits.
///
/// The change handler runs after each edit the user makes (typing, deleting, pasting, undoing), once the
/// filter has run; a text set in code runs nothing.
class KXTextField : public QLineEdit {
    Q_OBJECT
public:
    using BeginEditHandler = std::function<void()>;
    using TextHandler = std::function<void(const QString &text)>;

    explicit KXTextField(QWidget *parent = nullptr);

    /// On: the text wraps onto further lines of the field's width, centred in its height while they fit, and
    /// the field asks for the height of its lines. Typing still goes on one scrolling line while the field
    /// has the focus; a password or an empty field (with its placeholder) keeps one line.
    [[nodiscard]] bool lineFeed() const { return m_lineFeed; }
    void setLineFeed(bool lineFeed);

    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

    /// Each character of an edit is kept only where the pattern (ICU syntax) finds a match in it alone: with
    /// "[0-9]", pasting "12ab34" leaves "1234". A pattern that does not compile filters nothing.
    [[nodiscard]] const std::optional<QString> &matchesRegexString() const { return m_pattern; }
    void setMatchesRegexString(std::optional<QString> pattern) { m_pattern = std::move(pattern); }

    /// Runs each time the field takes the keyboard focus.
    [[nodiscard]] const BeginEditHandler &beginEditHandler() const { return m_begin; }
    void setBeginEditHandler(BeginEditHandler handler) { m_begin = std::move(handler); }
    /// Runs after each of the user's edits, with the text as it stands after the filter.
    [[nodiscard]] const TextHandler &changedHandler() const { return m_changed; }
    void setChangedHandler(TextHandler handler) { m_changed = std::move(handler); }
    /// Runs when editing ends: Return, or the focus leaving after a change.
    [[nodiscard]] const TextHandler &endEditHandler() const { return m_end; }
    void setEndEditHandler(TextHandler handler) { m_end = std::move(handler); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void edited();
    /// Whether the text is drawn wrapped now, rather than by the line edit.
    [[nodiscard]] bool drawsWrapped() const;
    /// Where the text may stand: inside the frame and the text margins.
    [[nodiscard]] QRect textArea(const QRect &bounds) const;

    bool m_lineFeed = false;
    std::optional<QString> m_pattern;
    BeginEditHandler m_begin;
    TextHandler m_changed;
    TextHandler m_end;
};

/// The password field: the same field, its text shown as dots.
class KXSecureTextField : public KXTextField {
    Q_OBJECT
public:
    explicit KXSecureTextField(QWidget *parent = nullptr) : KXTextField(parent) {
        setEchoMode(QLineEdit::Password);
    }
};

} // namespace velmora
