#include "preferences/pages/GeneralViewController.h"

#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "platform/input/ModifierFlags.h"
#include "platform/loginitem/LoginItem.h"
#include "preferences/PageLinks.h"
#include "preferences/PreferencesHost.h"
#include "settings/ConfigModel.h"
#include "shortcut/KXShortcutView.h"
#include "usage/AppCenter.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/hud/KXHud.h"
#include "widgets/language/KXLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

QString yesNo(const QCheckBox *box) {
    return box->checkState() == Qt::Checked ? QStringLiteral("yes") : QStringLiteral("no");
}

QLabel *label(const QString &key, const QFont &font, QWidget *parent, bool secondary = false) {
    auto *l = new QLabel(KXLocalizedString(key), parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setWordWrap(secondary);
    if (secondary) {
        l->setForegroundRole(QPalette::PlaceholderText);
    }
    return l;
}

/// Makes the label the pop-up's: a screen reader names a pop-up by its choice and relates it to its label.
QLabel *buddy(QLabel *label, QComboBox *box) {
    label->setBuddy(box);
    return label;
}

QCheckBox *checkBox(const QString &key, QWidget *parent) {
    auto *box = new QCheckBox(KXLocalizedString(key), parent);
    box->setFont(Font::system(13));
    return box;
}

QComboBox *popUp(QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setFont(Font::system(13));
    box->setMinimumWidth(220);
    return box;
}

/// The entry of the list that the pop-up shows; none for a choice outside it.
template <class Model> std::optional<Model> chosen(const QComboBox *box, const QList<Model> &list) {
    const int index = box->currentIndex();
    return index >= 0 && index < list.size() ? std::optional<Model>(list[index]) : std::nullopt;
}

/// Fills the pop-up with the list's titles and selects the first entry that `matches`, else the first one
/// ("Nothing"); the stored value is left as it is.
template <class Model, class Title, class Matches>
void fill(QComboBox *box, const QList<Model> &list, Title title, Matches matches) {
    box->clear();
    qsizetype selected = -1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        box->addItem(title(list[i]));
        if (selected < 0 && matches(list[i])) {
            selected = i;
        }
    }
    box->setCurrentIndex(selected >= 0 ? int(selected) : 0);
}

/// Puts the title and then the grid's widgets, row by row and from left to right, in the order they stand on
/// screen: a screen reader lists them in that order, and the preferences window has Tab follow it.
void orderAsShown(QWidget *title, const QGridLayout *grid) {
    title->raise();
    QList<QWidget *> placed;
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QLayoutItem *item = grid->itemAtPosition(row, column);
            QWidget *widget = item != nullptr ? item->widget() : nullptr;
            // A widget over several columns is met at each of them.
            if (widget != nullptr && !placed.contains(widget)) {
                placed << widget;
                widget->raise();
            }
        }
    }
}

} // namespace

GeneralViewController::GeneralViewController(QWidget *parent)
    : QWidget(parent), m_autoLoginBtn(checkBox(QStringLiteral("Start Velmora when you log in"), this)),
      m_autoCloseBtn(checkBox(QStringLiteral("Hide the quick-reply window after a reply is inserted"), this)),
      m_autoFollowBtn(checkBox(QStringLiteral("Open the quick-reply window where you last clicked"), this)),
      m_menuItemBtn(checkBox(QStringLiteral("Show Velmora in the system tray"), this)),
      m_groupBtn(checkBox(QStringLiteral("Switch reply groups by pointing at their tabs"), this)),
      m_languageBtn(popUp(this)), m_doubleClickBtn(popUp(this)), m_fnBtn(popUp(this)),
      m_hotkeyView(new KXShortcutView(this)), m_numberBtn(popUp(this)),
      m_loginItemSwitch([](bool enabled, QString *error) {
          return LoginItem::setEnabled(enabled, LoginItem::Programs::besideExecutable(), error);
      }) {
    setObjectName(QStringLiteral("GeneralViewController"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 24);
    layout->setSpacing(6);
    QLabel *title = label(QStringLiteral("General"), Font::semibold(22), this);
    layout->addWidget(title);
    layout->addSpacing(8);

    auto *keys = new QGridLayout();
    keys->setHorizontalSpacing(16);
    keys->setVerticalSpacing(6);
    keys->setColumnStretch(2, 1);
    m_hotkeyView->setFixedSize(240, 30);
    m_hotkeyView->setAccessibleName(KXLocalizedString(QStringLiteral("Quick-reply hot key")));
    keys->addWidget(label(QStringLiteral("Quick-reply hot key"), Font::medium(13), this), 0, 0);
    keys->addWidget(m_hotkeyView, 0, 1);
    QLabel *explanation = label(QStringLiteral("Hot key explanation"), Font::system(11), this, true);
    // Room under the two lines, so they read as belonging to the hot key above them.
    explanation->setContentsMargins(0, 0, 0, 6);
    keys->addWidget(explanation, 1, 0, 1, 3);
    keys->addWidget(
        buddy(label(QStringLiteral("Double-tap to open"), Font::medium(13), this), m_doubleClickBtn), 2, 0);
    keys->addWidget(m_doubleClickBtn, 2, 1);
    keys->addWidget(buddy(label(QStringLiteral("Function key to open"), Font::medium(13), this), m_fnBtn), 3,
                    0);
    keys->addWidget(m_fnBtn, 3, 1);
    PlainButton *help = buttonWithTitle(QStringLiteral("?"), [this](QWidget *) { fnHelp(); });
    help->setParent(this);
    help->setToolTip(KXLocalizedString(QStringLiteral("About the function-key trigger")));
    // Named by what it does: its "?" says nothing read aloud.
    help->setAccessibleName(help->toolTip());
    keys->addWidget(help, 3, 2, Qt::AlignLeft);
    keys->addWidget(
        buddy(label(QStringLiteral("Digit keys 1 to 9 with"), Font::medium(13), this), m_numberBtn), 4, 0);
    keys->addWidget(m_numberBtn, 4, 1);
    keys->addWidget(label(QStringLiteral("Modifier keys explanation"), Font::system(11), this, true), 5, 0, 1,
                    3);
    // The check boxes and the language share the grid, so that the language's pop-up lines up with the
    // others.
    int row = 6;
    keys->setRowMinimumHeight(row++, 4);
    for (QCheckBox *box : {m_autoLoginBtn, m_autoCloseBtn, m_autoFollowBtn, m_menuItemBtn, m_groupBtn}) {
        keys->addWidget(box, row++, 0, 1, 3);
    }
    keys->setRowMinimumHeight(row++, 4);
    keys->addWidget(buddy(label(QStringLiteral("Language"), Font::medium(13), this), m_languageBtn), row, 0);
    keys->addWidget(m_languageBtn, row, 1);
    layout->addLayout(keys);
    layout->addStretch(1);
    orderAsShown(title, keys);

    connect(m_autoLoginBtn, &QCheckBox::clicked, this, &GeneralViewController::autoLogin);
    connect(m_autoCloseBtn, &QCheckBox::clicked, this, &GeneralViewController::autoClose);
    connect(m_autoFollowBtn, &QCheckBox::clicked, this, &GeneralViewController::autoFollow);
    connect(m_menuItemBtn, &QCheckBox::clicked, this, &GeneralViewController::menuItem);
    connect(m_groupBtn, &QCheckBox::clicked, this, &GeneralViewController::switchGroup);
    connect(m_languageBtn, &QComboBox::activated, this, &GeneralViewController::chooseLanguage);
    connect(m_doubleClickBtn, &QComboBox::activated, this, &GeneralViewController::doubleClick);
    connect(m_fnBtn, &QComboBox::activated, this, &GeneralViewController::fn);
    connect(m_numberBtn, &QComboBox::activated, this, &GeneralViewController::numberFlags);

    // The language list is made once.
    m_languageBtn->clear();
    for (const KXLanguageModel &model : languageArr()) {
        m_languageBtn->addItem(model.title());
    }
}

const QList<KXLanguageModel> &GeneralViewController::languageArr() {
    if (m_languageArr.isEmpty()) {
        m_languageArr = KXLanguage::allLanguages();
    }
    return m_languageArr;
}

QString GeneralViewController::displayTitle(const DoubleHotkeyModel &model) {
    switch (model.flags) {
    case ModifierFlag::Command:
        return KXLocalizedString(QStringLiteral("⌘ Command (the Super key)"));
    case ModifierFlag::Option:
        return KXLocalizedString(QStringLiteral("⌥ Option (the Alt key)"));
    case ModifierFlag::Control:
        return KXLocalizedString(QStringLiteral("⌃ Control (the Ctrl key)"));
    case ModifierFlag::Shift:
        return KXLocalizedString(QStringLiteral("⇧ Shift"));
    default:
        return model.title;
    }
}

void GeneralViewController::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    loadConfig();
    AppCenter::trackEvent(QStringLiteral("打开通用设置页面"));
}

void GeneralViewController::loadConfig() {
    const PreferencesHost *host = PreferencesHost::share();
    if (host == nullptr) {
        return;
    }
    const ConfigModel &config = host->config();
    m_autoLoginBtn->setChecked(config.autoBoot);
    m_autoCloseBtn->setChecked(config.shortcutAutoHidden);
    m_autoFollowBtn->setChecked(config.shortcutFollow);
    m_menuItemBtn->setChecked(config.showStatusItem);
    m_groupBtn->setChecked(!config.segmentClickToChange);
    setLanguage();
    setHotkey();
    setDoubleHotkey();
    setFnHotkey();
    setNumberHotKey();
}

void GeneralViewController::setLanguage() {
    const qint64 type = PreferencesHost::share()->config().languageType;
    const QList<KXLanguageModel> &languages = languageArr();
    for (qsizetype i = 0; i < languages.size(); ++i) {
        if (languages[i].type() == type) {
            m_languageBtn->setCurrentIndex(int(i));
            return;
        }
    }
}

void GeneralViewController::setHotkey() {
    const std::optional<HotkeyModel> &hotKey = PreferencesHost::share()->config().shortcutHotKey;
    m_hotkeyView->setShortcut(hotKey ? std::optional(hotKey->toShortCut()) : std::nullopt);
    // The block captures nothing of the page: the host does the work.
    m_hotkeyView->setChangedHandler([](KXShortcutView *, const std::optional<KQSShortcut> &shortcut) {
        PreferencesHost *host = PreferencesHost::share();
        if (host == nullptr) {
            return;
        }
        const std::optional<HotkeyModel> model = HotkeyModel::hotkeyWithShortcut(shortcut);
        host->changeConfig([&](ConfigModel &config) { config.shortcutHotKey = model; });
        host->resetHotkey();
        // The modifier in words ("Control + s"), empty for a combination of several.
        const QString described = model ? QStringLiteral("%1 + %2").arg(model->modifierFlagsString(),
                                                                        model->keyString.value_or(QString()))
                                        : QStringLiteral("none");
        AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置快捷键"),
                              {{QStringLiteral("hot_key"), described}});
    });
}

void GeneralViewController::setDoubleHotkey() {
    const quint64 flags = PreferencesHost::share()->config().shortcutDoubleFlags;
    m_doubleKeyArr = DoubleHotkeyModel::modelsWithoutFlags(~quint64(0));
    fill(m_doubleClickBtn, m_doubleKeyArr, &displayTitle,
         [flags](const DoubleHotkeyModel &m) { return m.flags == flags; });
}

void GeneralViewController::setFnHotkey() {
    const qint64 code = PreferencesHost::share()->config().shortcutFnHotkey;
    m_fnKeyArr = FnHotkeyModel::modelsWithoutFnCodes({});
    fill(
        m_fnBtn, m_fnKeyArr, [](const FnHotkeyModel &m) { return m.title; },
        [code](const FnHotkeyModel &m) { return m.code == code; });
}

void GeneralViewController::setNumberHotKey() {
    const quint64 flags = PreferencesHost::share()->config().numberFlags;
    m_numberArr = DoubleHotkeyModel::modelsWithoutFlags(0);
    fill(m_numberBtn, m_numberArr, &displayTitle,
         [flags](const DoubleHotkeyModel &m) { return m.flags == flags; });
}

void GeneralViewController::autoLogin() {
    const bool enabled = m_autoLoginBtn->checkState() == Qt::Checked;
    QString error;
    if (!m_loginItemSwitch(enabled, &error)) {
        // The box goes back to what is in force, and the user is told: a box left as clicked would look
        // like success.
        m_autoLoginBtn->setChecked(!enabled);
        KXHud::showError(KXLocalizedString(enabled
                                               ? QStringLiteral("Launch at login could not be turned on")
                                               : QStringLiteral("Launch at login could not be turned off")),
                         window());
        qWarning("Velmora: launch at login: %s", qUtf8Printable(error));
        return;
    }
    PreferencesHost::share()->changeConfig([enabled](ConfigModel &config) { config.autoBoot = enabled; });
    AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置开机自启动"),
                          {{QStringLiteral("status"), yesNo(m_autoLoginBtn)}});
}

void GeneralViewController::autoClose() {
    const bool on = m_autoCloseBtn->checkState() == Qt::Checked;
    PreferencesHost::share()->changeConfig([on](ConfigModel &config) { config.shortcutAutoHidden = on; });
    AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置输入完成后自动关闭窗口"),
                          {{QStringLiteral("status"), yesNo(m_autoCloseBtn)}});
}

void GeneralViewController::autoFollow() {
    const bool on = m_autoFollowBtn->checkState() == Qt::Checked;
    PreferencesHost::share()->changeConfig([on](ConfigModel &config) { config.shortcutFollow = on; });
    AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置自动跟随输入光标"),
                          {{QStringLiteral("status"), yesNo(m_autoFollowBtn)}});
}

void GeneralViewController::menuItem() {
    const bool on = m_menuItemBtn->checkState() == Qt::Checked;
    PreferencesHost *host = PreferencesHost::share();
    host->changeConfig([on](ConfigModel &config) { config.showStatusItem = on; });
    host->loadStatusItem();
    AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置显示菜单栏图标"),
                          {{QStringLiteral("status"), yesNo(m_menuItemBtn)}});
}

void GeneralViewController::switchGroup() {
    const bool clickToChange = m_groupBtn->checkState() != Qt::Checked;
    PreferencesHost::share()->changeConfig(
        [clickToChange](ConfigModel &config) { config.segmentClickToChange = clickToChange; });
    AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置光标悬浮切换分组"),
                          {{QStringLiteral("status"), yesNo(m_groupBtn)}});
}

void GeneralViewController::chooseLanguage() {
    const int index = m_languageBtn->currentIndex();
    const QList<KXLanguageModel> &languages = languageArr();
    if (index < 0 || index >= languages.size()) {
        return;
    }
    const KXLanguageModel chosen = languages[index];
    const qint64 stored = PreferencesHost::share()->config().languageType;
    KXLanguage::setAppLanguage(
        chosen, stored,
        [type = chosen.type()] {
            if (PreferencesHost *host = PreferencesHost::share()) {
                host->changeConfig([type](ConfigModel &config) { config.languageType = type; });
            }
        },
        window());
}

void GeneralViewController::doubleClick() {
    if (const std::optional<DoubleHotkeyModel> entry = chosen(m_doubleClickBtn, m_doubleKeyArr)) {
        PreferencesHost::share()->changeConfig(
            [&](ConfigModel &config) { config.shortcutDoubleFlags = entry->flags; });
        AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置双击快捷键"),
                              {{QStringLiteral("flags"), entry->title}});
    }
}

void GeneralViewController::fn() {
    if (const std::optional<FnHotkeyModel> entry = chosen(m_fnBtn, m_fnKeyArr)) {
        PreferencesHost::share()->changeConfig(
            [&](ConfigModel &config) { config.shortcutFnHotkey = entry->code; });
        AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置Fn快捷键"),
                              {{QStringLiteral("fn"), entry->title}});
    }
}

void GeneralViewController::numberFlags() {
    if (const std::optional<DoubleHotkeyModel> entry = chosen(m_numberBtn, m_numberArr)) {
        PreferencesHost::share()->changeConfig(
            [&](ConfigModel &config) { config.numberFlags = entry->flags; });
        postNotificationWithName(kNumberShortcutChanged);
        AppCenter::trackEvent(QStringLiteral("偏好设置>通用设置>设置快速输入快捷键"),
                              {{QStringLiteral("flags"), entry->title}});
    }
}

void GeneralViewController::fnHelp() {
    PageLinks::open(QStringLiteral("fnHelp"), this);
}

} // namespace velmora
