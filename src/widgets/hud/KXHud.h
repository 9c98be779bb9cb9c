#pragma once

#include "widgets/hud/KXHudContentView.h"
#include "widgets/hud/KXHudImageView.h"
#include "widgets/hud/KXHudLoadingIndicator.h"
#include "widgets/hud/KXHudProgressView.h"
#include "widgets/hud/KXHudStyle.h"

#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

namespace velmora {

/// A toast or progress overlay centred over one of the program's windows: a text, a success or error mark
/// with a text, a spinner, a progress ring, or any view of the caller's. Text and result toasts hide after a
/// delay (1.0 s unless told otherwise) and then run their completion; spinners and rings stay until hidden.
///
/// The toast is a window of its own that takes no focus and no activation, drawn opaque with a rounded shape,
/// so that it looks right without a compositor. While it shows, the window beneath takes no clicks, and a
/// drag on either moves that window, the toast with it. A HUD hides once: its completion runs once, after it
/// has left the screen, and may close or delete the window it was shown over. The HUD then deletes itself;
/// hold it in a QPointer. Main thread only.
class KXHud : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void()>;
    static constexpr double kDefaultDelay = 1.0;

    /// A HUD shown nowhere yet, in the shared configuration's style.
    explicit KXHud(QObject *parent = nullptr);
    ~KXHud() override;

    // Showing. The window is the one to show over (none: the program's frontmost window); a negative delay
    // never hides. The text is shown as it stands, never as markup.
    static KXHud *showText(const QString &text, QWidget *window, double delay = kDefaultDelay,
                           Completion completion = {});
    static KXHud *showText(const QString &text, QWidget *window, Completion completion) {
        return showText(text, window, kDefaultDelay, std::move(completion));
    }
    static KXHud *showSuccess(const QString &text, QWidget *window, double delay = kDefaultDelay,
                              Completion completion = {});
    static KXHud *showSuccess(const QString &text, QWidget *window, Completion completion) {
        return showSuccess(text, window, kDefaultDelay, std::move(completion));
    }
    static KXHud *showError(const QString &text, QWidget *window, double delay = kDefaultDelay,
                            Completion completion = {});
    static KXHud *showError(const QString &text, QWidget *window, Completion completion) {
        return showError(text, window, kDefaultDelay, std::move(completion));
    }
    /// A spinner with the text (an empty text: the spinner alone); it stays until hidden.
    static KXHud *showLoading(const QString &text, QWidget *window);
    /// A ring at the progress, with its percentage (or the text) beneath; it stays until hidden.
    static KXHud *showProgress(double progress, QWidget *window) {
        return showProgress(progress, std::nullopt, window);
    }
    static KXHud *showProgress(double progress, const std::optional<QString> &text, QWidget *window);
    /// The engine of all the above. The HUD owns the view from now on.
    static KXHud *showCustomView(QWidget *view, const QString &text, QWidget *window, double delay,
                                 Completion completion);

    /// Hides the HUD and runs its completion; nothing for a HUD already hidden.
    static void hideHUD(KXHud *hud);
    /// Hides every HUD shown over the window or over its child windows.
    static void hideHUDForWindow(QWidget *window);

    // The shown views, in the shared configuration's style where none is given.
    [[nodiscard]] static KXHudImageView *createSuccessViewWithStyle(KXHudStyle style);
    [[nodiscard]] static KXHudImageView *createErrorViewWithStyle(KXHudStyle style);
    /// Gives a mark its picture for the style, by its tag; a view of another tag stays as it is.
    static void setImageView(KXHudImageView *view, KXHudStyle style);
    [[nodiscard]] static KXHudLoadingIndicator *createLoadingIndicator();
    /// The one colour that spinners and marks of the style are drawn in.
    [[nodiscard]] static QColor createColorFilterWithStyle(KXHudStyle style);
    [[nodiscard]] static KXHudProgressView *createProgressViewWithStyle(KXHudStyle style);
    /// One of the HUD's pictures by its file name ("success_white@2x.png"); null when there is none.
    [[nodiscard]] static QImage bundleImage(const QString &name);

    // Changing a HUD that is on screen. Each replaces the completion and shows at once; a delay of 0 or more
    // (1.0 by default) schedules a hide. Hides scheduled before stay: the earliest one hides the HUD.
    void showText(const QString &text, double delay = kDefaultDelay, Completion completion = {});
    void showText(const QString &text, Completion completion) {
        showText(text, kDefaultDelay, std::move(completion));
    }
    void showSuccess(const QString &text, double delay = kDefaultDelay, Completion completion = {});
    void showSuccess(const QString &text, Completion completion) {
        showSuccess(text, kDefaultDelay, std::move(completion));
    }
    void showError(const QString &text, double delay = kDefaultDelay, Completion completion = {});
    void showError(const QString &text, Completion completion) {
        showError(text, kDefaultDelay, std::move(completion));
    }
    /// Sets the text alone; the view and the completion stay, and nothing is scheduled.
    void showLoading(const QString &text);
    /// Moves the ring (making one when another view shows); the completion stays, nothing is scheduled.
    void showProgress(double progress, const std::optional<QString> &text = std::nullopt);
    /// Hides after 1.0 s, without a completion.
    void hide();
    void hideWithCompletionHandler(Completion completion);
    /// Replaces the completion (none clears it); schedules a hide only for a delay above 0.
    void hideAfterDelay(double delay, Completion completion);

    [[nodiscard]] KXHudStyle style() const { return m_style; }
    /// The automatic style is decided here, against the window beneath.
    void setStyle(KXHudStyle style);
    [[nodiscard]] KXHudContentView *hudView() const { return m_hudView; }
    /// The mark, spinner, ring or caller's view now shown; none for a text alone.
    [[nodiscard]] QWidget *customView() const { return m_customView; }
    [[nodiscard]] QLabel *textLabel() const { return m_textLabel; }
    [[nodiscard]] const Completion &completionHandler() const { return m_completion; }
    void setCompletionHandler(Completion completion) { m_completion = std::move(completion); }

    /// The toast's own window.
    [[nodiscard]] QWidget *hudWindow() const { return m_window; }
    /// The window it is shown over; none when shown over no window.
    [[nodiscard]] QWidget *targetWindow() const { return m_target; }
    [[nodiscard]] bool isHidden() const { return m_hidden; }

    /// Sizes the HUD to its content and centres it over its window.
    void layoutUI();

private:
    KXHud(QWidget *target, QWidget *host, QObject *parent);
    void setCustomView(QWidget *view);
    void scheduleHide(double delay);
    void showResult(QWidget *mark, const QString &text, double delay, Completion completion);
    static KXHud *showMark(qint64 tag, const QString &text, QWidget *window, double delay,
                           Completion completion);
    [[nodiscard]] QRectF area() const;

    KXHudStyle m_style = KXHudStyleDark;
    QPointer<QWidget> m_target;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_window;
    KXHudContentView *m_hudView = nullptr;
    QPointer<QWidget> m_customView;
    QLabel *m_textLabel = nullptr;
    Completion m_completion;
    bool m_hidden = false;
};

} // namespace velmora
