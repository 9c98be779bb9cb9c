#pragma once

#include <QAbstractButton>

namespace velmora {

class WindowOperateImageView;

/// One round button of the preferences window's own title strip: 0 close (red), 1 minimise (yellow), 2 full
/// screen (green). It shows its coloured disc until told `deactive`, when it turns grey, and its glyph only
/// while `showTitle` is on. Drawn by the same painter as the other window buttons; its accessible name says
/// what the drawn type does ("Close", "Minimize", "Full Screen").
class WindowOperateButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit WindowOperateButton(QWidget *parent = nullptr);
    [[nodiscard]] static WindowOperateButton *operateButtonWithType(qint64 type, QWidget *parent = nullptr);

    [[nodiscard]] qint64 operateType() const { return m_operateType; }
    /// Stores any value; only 0, 1 and 2 change the drawing.
    void setOperateType(qint64 type);
    [[nodiscard]] bool showTitle() const { return m_showTitle; }
    void setShowTitle(bool show);
    /// The coloured disc again (types 0 to 2 only).
    void active();
    /// A grey disc, whatever the type.
    void deactive();
    [[nodiscard]] bool isShowingColour() const { return m_colour; }

    [[nodiscard]] WindowOperateImageView *bgView() const { return m_bgView; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void redraw();

    bool m_showTitle = false;
    WindowOperateImageView *m_bgView;
    qint64 m_operateType = -1;
    /// The drawing's type: the last of 0 to 2 that was set.
    qint64 m_drawnType = 0;
    bool m_colour = true;
};

} // namespace velmora
