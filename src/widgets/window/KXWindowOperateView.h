#pragma once

#include "foundation/timing/Clock.h"
#include "widgets/window/KXWindowButton.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

namespace velmora {

/// A row of self-drawn window buttons that closes, minimizes or toggles full screen on its window. While the
/// pointer is anywhere over the row, every button shows its glyph. Buttons are 13 points square with 7.5
/// between them, centred in the row's height of 15. With a close button, Ctrl+W does what it does.
class KXWindowOperateView : public QWidget {
    Q_OBJECT
public:
    /// Told which button was handled, with the type it had when clicked. It may close or delete the window.
    using OperateHandler = std::function<void(KXWindowButtonType type)>;

    static constexpr double kButtonWH = 13;
    static constexpr double kButtonMargin = 7.5;
    static constexpr double kHeight = 15;

    explicit KXWindowOperateView(std::optional<QList<KXWindowButtonType>> buttonTypes = std::nullopt,
                                 QWidget *parent = nullptr);

    [[nodiscard]] const OperateHandler &operateHandler() const { return m_handler; }
    void setOperateHandler(OperateHandler handler) { m_handler = std::move(handler); }

    [[nodiscard]] const std::optional<QList<KXWindowButtonType>> &buttonTypes() const { return m_types; }
    /// Makes the buttons anew.
    void setButtonTypes(std::optional<QList<KXWindowButtonType>> types);

    [[nodiscard]] double buttonWH() const { return kButtonWH; }
    [[nodiscard]] double buttonMargin() const { return kButtonMargin; }

    /// The first button of the type; none when the row has no such button.
    [[nodiscard]] KXWindowButton *button(KXWindowButtonType type) const;
    [[nodiscard]] QList<KXWindowButton *> buttons() const;

    /// Removes the buttons and makes one for every entry but `exitFullScreen`, then sizes the row.
    void rebuildButtons();

    /// The delayed steps (a switch of the green button, a sheet's close) run on this clock.
    void setClock(Clock &clock) { m_clock = &clock; }

protected:
    /// Where the two families differ.
    struct Family {
        WindowButtonLook look;
        /// Account: the width counts every entry of the list, the origin stays. Kit: only the buttons made
        /// count, and the row moves to 0, 0.
        bool widthCountsEveryEntry = true;
        /// The close button of a sheet ends the sheet, then closes its window 0.2 s later.
        bool endsSheets = true;
        /// 0.5 s after the row arrives in a full-screen window, its green button leaves full screen.
        bool checksFullScreenOnArrival = true;
        bool disablesMinimizeInFullScreen = true;
    };
    KXWindowOperateView(std::optional<QList<KXWindowButtonType>> buttonTypes, Family family, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    /// The action of every button of the row.
    void opreateButtonClicked(KXWindowButton *sender);
    void layoutButtons();
    void setHover(bool hover);
    void applyFullScreenState();
    /// Switches the button's type once the window has had time to change.
    void switchLater(KXWindowButton *button, KXWindowButtonType to);

    Family m_family;
    std::optional<QList<KXWindowButtonType>> m_types;
    OperateHandler m_handler;
    Clock *m_clock = &Clock::system();
    QPointer<QWidget> m_arrivedIn;
};

/// The kit's row: the same row with the kit's buttons. Its close button always closes the window, a
/// full-screen window leaves its buttons as they are, and the row's size counts only the buttons it made.
class KXCWindowOperateView : public KXWindowOperateView {
    Q_OBJECT
public:
    explicit KXCWindowOperateView(QList<KXWindowButtonType> buttonTypes, QWidget *parent = nullptr)
        : KXWindowOperateView(std::move(buttonTypes), {WindowButtonLook::kit(), false, false, false, false},
                              parent) {}

    [[nodiscard]] static KXCWindowOperateView *opreateViewWithButtonTypes(QList<KXWindowButtonType> types,
                                                                          QWidget *parent = nullptr) {
        return new KXCWindowOperateView(std::move(types), parent);
    }

    [[nodiscard]] const OperateHandler &clickHandler() const { return operateHandler(); }
    void setClickHandler(OperateHandler handler) { setOperateHandler(std::move(handler)); }
    [[nodiscard]] KXWindowButton *buttonWithType(KXWindowButtonType type) const { return button(type); }
};

/// Whether the window is a sheet: modal to the window it belongs to.
[[nodiscard]] bool isSheet(const QWidget *window);

} // namespace velmora
