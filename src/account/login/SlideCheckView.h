#pragma once

#include "account/login/LoginBorderView.h"

#include <functional>

class QLabel;
class QVariantAnimation;

namespace velmora {

class GestureRecognizer;
class SlideArrowView;

/// The slide check before an SMS code is requested: the user drags a knob from the left end of the track to
/// the right end. Reaching the end once succeeds: the track turns green, says so, and the owner's handler
/// runs, once. A knob let go earlier slides back. Nothing is sent anywhere. From the keyboard (Right, End or
/// Space) and for a screen reader (a slider from 0 to 100, set to its end) the knob slides home at once.
class SlideCheckView : public LoginBorderView {
    Q_OBJECT
public:
    explicit SlideCheckView(QWidget *parent = nullptr);

    /// Whether the knob may be dragged; the owner allows it while the phone number is valid. Every write,
    /// whatever the old value, also puts the check back to its start.
    [[nodiscard]] bool isCheckEnabled() const { return m_isEnabled; }
    void setCheckEnabled(bool enabled);

    /// Called when the knob reaches the end.
    void setCheckSuccessHandler(std::function<void()> handler) { m_checkSuccessHandler = std::move(handler); }

    [[nodiscard]] bool checkSuccess() const { return m_checkSuccess; }
    /// Stores the flag and hides the knob on success; the title stays.
    void setCheckSuccess(bool success);

    void updateTitle();

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] SlideArrowView *slideView() const { return m_slideView; }
    [[nodiscard]] QWidget *bgView() const { return m_bgView; }
    /// The knob's resting place at the end of the track.
    [[nodiscard]] double endX() const;

    /// How far the knob has come: 0 at the start, 100 home.
    [[nodiscard]] double progress() const;
    /// What reaching the end by a drag does: succeeds and tells the owner, unless the check is disabled or
    /// has succeeded already.
    void slideHome();

protected:
    void layout() override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void handlePan(GestureRecognizer *recognizer);
    void succeed();
    void showFocus(bool focused);
    void notifyValue();
    void slideBack();

    bool m_isEnabled = false;
    std::function<void()> m_checkSuccessHandler;
    double m_dragStartX = 1;
    double m_dragStartPointer = 0;
    bool m_checkSuccess = false;
    QLabel *m_titleLabel;
    SlideArrowView *m_slideView;
    QWidget *m_bgView;
    QVariantAnimation *m_release;
};

} // namespace velmora
