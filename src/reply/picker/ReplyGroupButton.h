#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QColor>
#include <QWidget>

#include <functional>

namespace velmora {

/// One coloured tab of the group strip. Moving the pointer onto it, or clicking it (as the settings say),
/// runs its switch block; a tab that appears under a resting pointer waits for the pointer to move.
class ReplyGroupButton : public QWidget {
    Q_OBJECT
public:
    using SwitchBlock = std::function<void(ReplyGroupButton *tab, const ReplyGroupModel &group)>;

    explicit ReplyGroupButton(QWidget *parent = nullptr);

    /// Shows the group's name; the tab becomes as wide as the name plus 10, and 20 high.
    void setGroup(const ReplyGroupModel &group);
    [[nodiscard]] const ReplyGroupModel &group() const { return m_group; }
    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const { return m_color; }
    /// Selected: the full colour with white text; otherwise faded.
    void setSelect(bool select);
    [[nodiscard]] bool select() const { return m_select; }
    void setIndex(qint64 index) { m_index = index; }
    [[nodiscard]] qint64 index() const { return m_index; }
    /// Despite the name it serves the click as well as the hover.
    void setHoverBlock(SwitchBlock block) { m_hoverBlock = std::move(block); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void runSwitch();

    bool m_select = false;
    QColor m_color;
    qint64 m_index = 0;
    SwitchBlock m_hoverBlock;
    ReplyGroupModel m_group;
    bool m_pressed = false;
    bool m_entered = false;
};

} // namespace velmora
