#pragma once

#include <QWidget>

namespace velmora {

class ReplyContentView;

/// A row of a reply list: the card inside it, with the row's selection and hover drawn behind, and the
/// selection handed on to the card.
class ReplyRowView : public QWidget {
    Q_OBJECT
public:
    explicit ReplyRowView(ReplyContentView *card, QWidget *parent = nullptr);

    [[nodiscard]] ReplyContentView *card() const { return m_card; }
    /// Draws the row as selected and tells the card.
    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// Whether the pointer is over the row, which then draws its hover highlight.
    [[nodiscard]] bool isHovered() const { return m_hovered; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ReplyContentView *m_card;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace velmora
