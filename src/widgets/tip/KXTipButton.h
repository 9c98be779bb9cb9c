#pragma once

#include "widgets/appearance/ThemeColor.h"
#include "widgets/tip/KXTipWindow.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPointer>

#include <optional>

namespace velmora {

/// An image button that shows a small tip of its own as soon as the pointer enters it or it takes the
/// focus, and hides it when the pointer leaves, the focus goes, or the button hides or goes. With an
/// alternate image or tip it is a two-state button whose tip follows its state. While hovered its image can
/// take the accent colour.
class KXTipButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KXTipButton(QWidget *parent = nullptr);
    KXTipButton(const std::optional<QIcon> &image, std::optional<QString> tip,
                const std::optional<QIcon> &alternateImage, std::optional<QString> alternateTip,
                bool adjustAlternateImage, bool bordered, QWidget *parent = nullptr);
    ~KXTipButton() override;

    /// Whether this button shows its tip; none follows `defaultIsShowTip`.
    [[nodiscard]] std::optional<bool> isShowTip() const { return m_isShowTip; }
    void setIsShowTip(std::optional<bool> show) { m_isShowTip = show; }
    [[nodiscard]] static bool defaultIsShowTip();
    static void setDefaultIsShowTip(bool show);

    [[nodiscard]] const std::optional<QString> &tip() const { return m_tip; }
    void setTip(std::optional<QString> tip) { m_tip = std::move(tip); }
    [[nodiscard]] const std::optional<QString> &alternateTip() const { return m_alternateTip; }
    void setAlternateTip(std::optional<QString> tip) { m_alternateTip = std::move(tip); }
    /// On: the image takes the accent colour while the tip shows, the secondary label colour otherwise. Off:
    /// it keeps its own colours.
    [[nodiscard]] bool adjustAlternateImage() const { return m_adjust; }
    void setAdjustAlternateImage(bool adjust) { m_adjust = adjust; }
    [[nodiscard]] KXTipWindow *tipWindow() const { return m_tipWindow; }

    [[nodiscard]] const QIcon &alternateImage() const { return m_alternateImage; }
    void setAlternateImage(const QIcon &image);
    [[nodiscard]] bool isBordered() const { return m_bordered; }
    void setBordered(bool bordered);
    /// The colour the image is drawn in; none: its own colours.
    [[nodiscard]] const std::optional<ThemeColor> &contentTintColor() const { return m_tint; }
    void setContentTintColor(std::optional<ThemeColor> color);

    /// The alternate tip in the on state when the button has an alternate image or tip, the tip otherwise:
    /// so in the on state with an alternate image but no alternate tip there is none.
    [[nodiscard]] std::optional<QString> currentTip() const;
    void showTip();
    void hideTip();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;

private:
    void stateChanged();
    /// The tip goes when the pointer is no longer over the button after it moved or changed size.
    void hideTipUnlessHovered();

    std::optional<bool> m_isShowTip;
    std::optional<QString> m_tip;
    std::optional<QString> m_alternateTip;
    bool m_adjust = true;
    QPointer<KXTipWindow> m_tipWindow;
    QIcon m_alternateImage;
    bool m_bordered = false;
    std::optional<ThemeColor> m_tint;
};

} // namespace velmora
