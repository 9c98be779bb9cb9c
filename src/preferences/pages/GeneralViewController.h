#pragma once

#include "foundation/localization/KXLanguageModel.h"
#include "settings/DoubleHotkeyModel.h"
#include "settings/FnHotkeyModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;

namespace velmora {

class KXShortcutView;

/// The General page: the settings record in check boxes, pop-up menus and the hot-key recorder. Every change
/// goes straight into the record through the host, which stores it at once; changes with side effects also
/// switch the login item, the tray item, the language or the hot key. The controls show the record afresh
/// each time the page is shown.
class GeneralViewController : public QWidget {
    Q_OBJECT
public:
    /// Switches launch at login; false, with a reason, when it could not.
    using LoginItemSwitch = std::function<bool(bool enabled, QString *error)>;

    static inline const QString kNumberShortcutChanged =
        QStringLiteral("NSNotificationNameNumberShortcutChanged");

    explicit GeneralViewController(QWidget *parent = nullptr);

    /// Shows the record in every control.
    void loadConfig();
    void setLanguage();
    void setHotkey();
    void setDoubleHotkey();
    void setFnHotkey();
    void setNumberHotKey();

    // The controls' actions.
    void autoLogin();
    void autoClose();
    void autoFollow();
    void menuItem();
    void switchGroup();
    void chooseLanguage();
    void doubleClick();
    void fn();
    void numberFlags();
    void fnHelp();

    /// The login item by default; a test hands in its own.
    void setLoginItemSwitch(LoginItemSwitch loginItemSwitch) {
        m_loginItemSwitch = std::move(loginItemSwitch);
    }

    /// What a choice list's entry shows: its title, with what the modifier is called on this keyboard.
    [[nodiscard]] static QString displayTitle(const DoubleHotkeyModel &model);

    [[nodiscard]] QCheckBox *autoLoginBtn() const { return m_autoLoginBtn; }
    [[nodiscard]] QCheckBox *autoCloseBtn() const { return m_autoCloseBtn; }
    [[nodiscard]] QCheckBox *autoFollowBtn() const { return m_autoFollowBtn; }
    [[nodiscard]] QCheckBox *menuItemBtn() const { return m_menuItemBtn; }
    [[nodiscard]] QCheckBox *groupBtn() const { return m_groupBtn; }
    [[nodiscard]] QComboBox *languageBtn() const { return m_languageBtn; }
    [[nodiscard]] QComboBox *doubleClickBtn() const { return m_doubleClickBtn; }
    [[nodiscard]] QComboBox *fnBtn() const { return m_fnBtn; }
    [[nodiscard]] QComboBox *numberBtn() const { return m_numberBtn; }
    [[nodiscard]] KXShortcutView *hotkeyView() const { return m_hotkeyView; }
    [[nodiscard]] const QList<DoubleHotkeyModel> &doubleKeyArr() const { return m_doubleKeyArr; }
    [[nodiscard]] const QList<FnHotkeyModel> &fnKeyArr() const { return m_fnKeyArr; }
    [[nodiscard]] const QList<DoubleHotkeyModel> &numberArr() const { return m_numberArr; }
    [[nodiscard]] const QList<KXLanguageModel> &languageArr();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QCheckBox *m_autoLoginBtn;
    QCheckBox *m_autoCloseBtn;
    QCheckBox *m_autoFollowBtn;
    QCheckBox *m_menuItemBtn;
    QCheckBox *m_groupBtn;
    QComboBox *m_languageBtn;
    QComboBox *m_doubleClickBtn;
    QComboBox *m_fnBtn;
    KXShortcutView *m_hotkeyView;
    QComboBox *m_numberBtn;
    QList<DoubleHotkeyModel> m_doubleKeyArr;
    QList<FnHotkeyModel> m_fnKeyArr;
    QList<DoubleHotkeyModel> m_numberArr;
    QList<KXLanguageModel> m_languageArr;
    LoginItemSwitch m_loginItemSwitch;
};

} // namespace velmora
