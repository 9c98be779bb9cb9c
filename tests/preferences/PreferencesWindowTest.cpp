// The preferences window on the real X server, clicked through the server's pointer.
#include "RecordingHost.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/input/VirtualKey.h"
#include "preferences/pages/FreeAppsItem.h"
#include "preferences/pages/FreeAppsViewController.h"
#include "preferences/pages/GeneralViewController.h"
#include "preferences/window/MenuButton.h"
#include "preferences/window/MenuView.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "preferences/window/WindowOperateButton.h"
#include "preferences/window/WindowOperateView.h"
#include "shortcut/KXShortcutView.h"
#include "shortcut/ShortcutTitleButton.h"
#include "support/AccessibleTree.h"
#include "support/FixedLanguage.h"
#include "support/Keycodes.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherClient.h"
#include "support/RealKeyboard.h"
#include "support/RealPointer.h"
#include "support/RecordingOpener.h"
#include "support/ServicesFile.h"
#include "support/ShownHuds.h"
#include "support/TestHome.h"
#include "support/Windows.h"
#include "usage/AppCenter.h"
#include "widgets/collection/KXCollectionView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

/// The usage events sent while it lives, kept in the client's queue (which sends nothing for a day).
class SentEvents {
public:
    SentEvents() : m_client(options()) { AppCenter::setClient(&m_client); }
    ~SentEvents() { AppCenter::setClient(nullptr); }
    SentEvents(const SentEvents &) = delete;
    SentEvents &operator=(const SentEvents &) = delete;

    /// The property of the last event of that name; empty when none was sent.
    [[nodiscard]] QString lastProperty(const QString &event, const QString &property) const {
        QString value;
        for (const AnalyticsEvent &sent : m_client.queuedEvents()) {
            if (sent.name == event) {
                value = sent.properties.value(property);
            }
        }
        return value;
    }

private:
    static AnalyticsClient::Options options() {
        AnalyticsClient::Options options;
        options.endpoint = LoopbackHttpServer::deadUrl();
        options.flushDelay = std::chrono::hours(24);
        return options;
    }

    AnalyticsClient m_client;
};

class PreferencesWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<SettingWC>();
        controller->showWindow(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller->window(), 10000));
        static_cast<void>(QTest::qWaitForWindowActive(controller->window(), 2000));
    }

    void click(QWidget *target, QPoint at = {-1, -1}) {
        const QPoint local = at == QPoint(-1, -1) ? target->rect().center() : at;
        ASSERT_TRUE(RealPointer::click(target->mapToGlobal(local)));
        test::catchUpWithServer();
    }
    [[nodiscard]] SettingVC &vc() const { return *controller->settingVc(); }
    [[nodiscard]] GeneralViewController &general() const { return *vc().generalPage(); }
    [[nodiscard]] QList<qint64> menuTags() const {
        QList<qint64> tags;
        for (const MenuButton *button : vc().menuView()->buttons()) {
            tags << button->tag();
        }
        return tags;
    }

    RecordingHost host;
    std::unique_ptr<SettingWC> controller;
};

TEST_F(PreferencesWindowTest, PagesByIndexWithThePlaceOfBackupKept) {
    EXPECT_EQ(menuTags(), (QList<qint64>{0, 2, 3, 4}));
    EXPECT_EQ(vc().versionLabel()->text(), QStringLiteral("Velmora 1.0.0"));
    EXPECT_EQ(vc().headView(), nullptr);

    click(vc().menuView()->buttons()[2]);
    EXPECT_EQ(vc().currentIndex(), 3);
    EXPECT_TRUE(vc().page(3)->isVisible());
    EXPECT_TRUE(vc().menuView()->buttons()[2]->selected());
    // An index without a page changes nothing.
    for (const qint64 index : {1, 5, -1}) {
        vc().switchToIndex(index);
        EXPECT_EQ(vc().currentIndex(), 3);
    }

    int backups = 0;
    auto *backup = new QLabel(QStringLiteral("backup"));
    vc().setBackupPage(backup, [&] { ++backups; });
    EXPECT_EQ(menuTags(), (QList<qint64>{0, 1, 2, 3, 4}));
    vc().switchToIndex(1);
    EXPECT_TRUE(backup->isVisible());
    vc().iCloudBackup();
    EXPECT_EQ(backups, 1);
}

TEST_F(PreferencesWindowTest, ClosedByItsOwnButtonAndShownAgainOnTheGeneralPage) {
    vc().switchToIndex(4);
    WindowOperateView *strip = controller->operateView();
    click(strip->close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller->window()->isVisible(); }, 3000));
    controller->showWindow(0);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(controller->window(), 5000));
    EXPECT_EQ(vc().currentIndex(), 0);
    EXPECT_TRUE(general().isVisible());
}

// Ctrl+W while the hot key records ends recording without a change and still reaches the window, which it
// closes as its close button does.
TEST_F(PreferencesWindowTest, CtrlWEndsRecordingAndClosesTheWindow) {
    constexpr quint8 kW = 25;
    KXShortcutView *recorder = general().hotkeyView();
    const std::optional<KQSShortcut> before = recorder->shortcut();
    OtherClient keys;
    click(recorder->shortcutBtn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder->isRecording(); }, 3000));
    keys.focus(quint32(controller->window()->winId()));
    keys.chord({keycode::Control}, kW);
    keys.sync();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !controller->window()->isVisible(); }, 3000));
    EXPECT_FALSE(recorder->isRecording());
    EXPECT_EQ(recorder->shortcut(), before);
    EXPECT_EQ(host.hotkeyResets, 0);
}

// A screen reader says a button's name; a button that shows only a picture has no text to stand for one.
// Every page is looked at as it is shown.
TEST_F(PreferencesWindowTest, EveryButtonOnScreenHasAName) {
    QStringList unnamed;
    for (qint64 index = 0; index < 5; ++index) {
        vc().switchToIndex(index);
        for (QAbstractButton *button : controller->window()->findChildren<QAbstractButton *>()) {
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(read, nullptr);
            if (button->isVisible() && read->text(QAccessible::Name).isEmpty()) {
                unnamed << QString::fromLatin1(button->metaObject()->className()) + QLatin1Char('@') +
                               QString::fromLatin1(button->parentWidget()->metaObject()->className());
            }
        }
    }
    unnamed.removeDuplicates();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(controller->operateView()->close()->accessibleName(),
              KXLocalizedString(QStringLiteral("Close")));
    EXPECT_EQ(controller->operateView()->mini()->accessibleName(),
              KXLocalizedString(QStringLiteral("Minimize")));
}

// A screen reader finds the side menu's entries as tabs that open their pages, and every pop-up of the
// General page by the label beside it; built in each language, so that every name is seen to come from the
// tables.
TEST_F(PreferencesWindowTest, AScreenReaderSwitchesPagesAndFindsEveryPopUpByItsLabel) {
    const SavedFiles services({Folders::config() + QStringLiteral("/services.conf")});
    writeServices({{QStringLiteral("pages/fnHelp"), QStringLiteral("https://example.org/fn-key")}});
    const RecordingOpener opener;
    struct Named {
        QString english;
        QString german;
    };
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        const bool german = language == QStringLiteral("de");
        const auto in = [german](const Named &named) { return german ? named.german : named.english; };
        const FixedLanguage fixed(language);
        SettingWC made;
        made.settingVc()->setBackupPage(new QLabel(QStringLiteral("backup")), [] {});
        made.showWindow(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(made.window(), 10000));
        QWidget *window = made.window();
        SettingVC &shown = *made.settingVc();

        ASSERT_EQ(accessibleWithRole(window, QAccessible::PageTabList).size(), 1)
            << describeAccessibleTree(window).toStdString();
        const Named entries[] = {
            {QStringLiteral("General"), QStringLiteral("Allgemein")},
            {QStringLiteral("Backup"), QStringLiteral("Sicherung")},
            {QStringLiteral("Study tutorial"), QStringLiteral("Anleitung")},
            {QStringLiteral("Free Apps"), QStringLiteral("Freie Apps")},
            {QStringLiteral("Contact us"), QStringLiteral("Kontakt")},
        };
        ASSERT_EQ(accessibleWithRole(window, QAccessible::PageTab).size(), 5);
        // From the last to the first, so that every press moves the selection, back to General.
        for (qint64 index = 4; index >= 0; --index) {
            const QString name = in(entries[index]);
            QAccessibleInterface *tab = findAccessible(window, QAccessible::PageTab, name);
            ASSERT_NE(tab, nullptr) << name.toStdString() << '\n'
                                    << describeAccessibleTree(window).toStdString();
            EXPECT_TRUE(pressAccessible(tab));
            EXPECT_EQ(shown.currentIndex(), index);
            EXPECT_TRUE(shown.page(index)->isVisible());
            for (QAccessibleInterface *other : accessibleWithRole(window, QAccessible::PageTab)) {
                EXPECT_EQ(other->state().selected, other == tab)
                    << other->text(QAccessible::Name).toStdString();
            }
        }

        // Qt names a pop-up by its choice; the label it stands beside is its label relation.
        GeneralViewController *page = shown.generalPage();
        struct PopUp {
            Named label;
            QComboBox *box;
        };
        const PopUp popUps[] = {
            {{QStringLiteral("Double-tap to open"), QStringLiteral("Zum Öffnen doppelt tippen")},
             page->doubleClickBtn()},
            {{QStringLiteral("Function key to open"), QStringLiteral("Funktionstaste zum Öffnen")},
             page->fnBtn()},
            {{QStringLiteral("Pick a reply with 1–9 and"), QStringLiteral("Antwort mit 1–9 und")},
             page->numberBtn()},
            {{QStringLiteral("Language"), QStringLiteral("Sprache")}, page->languageBtn()},
        };
        const QList<QAccessibleInterface *> boxes = accessibleWithRole(window, QAccessible::ComboBox);
        for (const PopUp &popUp : popUps) {
            const QString label = in(popUp.label);
            SCOPED_TRACE(label.toStdString());
            QAccessibleInterface *found = nullptr;
            for (QAccessibleInterface *box : boxes) {
                for (const auto &[related, relation] : box->relations(QAccessible::Label)) {
                    if (related->text(QAccessible::Name) == label) {
                        found = box;
                    }
                }
            }
            ASSERT_NE(found, nullptr) << describeAccessibleTree(window).toStdString();
            EXPECT_EQ(found->object(), popUp.box);
            EXPECT_EQ(found->text(QAccessible::Name), popUp.box->currentText());
            // Its press opens the list, as a click does.
            EXPECT_TRUE(pressAccessible(found));
            EXPECT_TRUE(QTest::qWaitFor([&popUp] { return popUp.box->view()->isVisible(); }, 5000));
            popUp.box->hidePopup();
        }
        // The "?" is named by what it does, and opens the page about the function key.
        QAccessibleInterface *help = findAccessible(window, QAccessible::Button,
                                                    in({QStringLiteral("About the function-key trigger"),
                                                        QStringLiteral("Über die Funktionstaste")}));
        ASSERT_NE(help, nullptr) << describeAccessibleTree(window).toStdString();
        EXPECT_TRUE(pressAccessible(help));
        EXPECT_EQ(opener.waitForOpened(german ? 2 : 1).last(), QStringLiteral("https://example.org/fn-key"));
    }
}

/// Every visible element below `root` that takes the focus, in the order of the tree a screen reader sees.
QList<QObject *> focusableInTreeOrder(QWidget *root) {
    QList<QObject *> found;
    const std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *element) {
        if (element == nullptr || !element->isValid() || element->state().invisible) {
            return;
        }
        if (element->state().focusable && element->object() != root) {
            found << element->object();
        }
        for (int i = 0; i < element->childCount(); ++i) {
            walk(element->child(i));
        }
    };
    walk(QAccessible::queryAccessibleInterface(root));
    return found;
}

std::string describe(const QList<QObject *> &objects) {
    QStringList lines;
    for (QObject *object : objects) {
        const QAccessibleInterface *element = QAccessible::queryAccessibleInterface(object);
        lines << QString::fromLatin1(object->metaObject()->className()) + QStringLiteral(" '") +
                     (element != nullptr ? element->text(QAccessible::Name) : QString()) + QLatin1Char('\'');
    }
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// The window's controls in the order they stand on screen: the side column from the top (the menu's
/// entries with Backup second), then the General page row by row, from left to right.
QList<QObject *> screenOrder(SettingVC &vc, QPushButton *backupButton) {
    QList<QObject *> order;
    for (MenuButton *entry : vc.menuView()->buttons()) {
        order << entry;
    }
    GeneralViewController *page = vc.generalPage();
    for (QWidget *inRecorder : page->hotkeyView()->findChildren<QWidget *>()) {
        if (inRecorder->focusPolicy() != Qt::NoFocus) {
            order << inRecorder;
        }
    }
    order << page->doubleClickBtn() << page->fnBtn();
    for (QWidget *help : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (help->accessibleName() == KXLocalizedString(QStringLiteral("About the function-key trigger"))) {
            order << help;
        }
    }
    order << page->numberBtn() << page->autoLoginBtn() << page->autoCloseBtn() << page->autoFollowBtn()
          << page->menuItemBtn() << page->groupBtn() << page->languageBtn();
    if (backupButton->isVisible()) {
        order << backupButton;
    }
    return order;
}

// A screen reader lists the window's controls in the order they stand on screen, in every language, and
// names the page area, which it calls a layered pane, by the page shown, and the side menu's tab list.
TEST_F(PreferencesWindowTest, AScreenReaderListsTheControlsInScreenOrderAndNamesThePageAndTheMenu) {
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
        SCOPED_TRACE(language.toStdString());
        const bool german = language == QStringLiteral("de");
        const FixedLanguage fixed(language);
        SettingWC made;
        auto *backup = new QWidget;
        auto *backupButton = new QPushButton(QStringLiteral("backup"), backup);
        made.settingVc()->setBackupPage(backup, [] {});
        made.showWindow(0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(made.window(), 10000));
        QWidget *window = made.window();
        SettingVC &shown = *made.settingVc();

        const QList<QObject *> focusable = focusableInTreeOrder(window);
        EXPECT_EQ(focusable, screenOrder(shown, backupButton)) << describe(focusable);
        ASSERT_EQ(shown.menuView()->buttons().size(), 5);
        EXPECT_EQ(shown.menuView()->buttons()[1]->accessibleName(),
                  german ? QStringLiteral("Sicherung") : QStringLiteral("Backup"));
        EXPECT_NE(findAccessible(window, QAccessible::PageTabList,
                                 german ? QStringLiteral("Einstellungen") : QStringLiteral("Preferences")),
                  nullptr)
            << describeAccessibleTree(window).toStdString();
        EXPECT_NE(findAccessible(window, QAccessible::LayeredPane,
                                 german ? QStringLiteral("Allgemein") : QStringLiteral("General")),
                  nullptr)
            << describeAccessibleTree(window).toStdString();

        // The side column from the top, the close and minimise buttons first, then the page area.
        QAccessibleInterface *content = QAccessible::queryAccessibleInterface(&shown);
        QList<QObject *> columnThenPage;
        for (int i = 0; i < content->childCount(); ++i) {
            QObject *child = content->child(i)->object();
            if (child == made.operateView() || child == shown.versionLabel() || child == shown.menuView() ||
                child == shown.page(0)->parentWidget()->parentWidget()) {
                columnThenPage << child;
            }
        }
        EXPECT_EQ(columnThenPage,
                  (QList<QObject *>{made.operateView(), shown.versionLabel(), shown.menuView(),
                                    shown.page(0)->parentWidget()->parentWidget()}))
            << describe(columnThenPage);

        // The General page's labels stand in the tree beside what they label: each element comes right of the
        // one before it in the same row, or in a row below it.
        QAccessibleInterface *page = QAccessible::queryAccessibleInterface(shown.generalPage());
        QRect before;
        for (int i = 0; i < page->childCount(); ++i) {
            const QRect at = page->child(i)->rect();
            const bool sameRow = std::abs(at.center().y() - before.center().y()) <= 4;
            EXPECT_TRUE(before.isNull() || at.top() >= before.bottom() - 4 ||
                        (sameRow && at.left() > before.left()))
                << page->child(i)->text(QAccessible::Name).toStdString() << " after "
                << describeAccessibleTree(shown.generalPage()).toStdString();
            before = at;
        }

        // Another page: its name, and the Backup page's control after the menu.
        shown.switchToIndex(1);
        QList<QObject *> menuThenBackup;
        for (MenuButton *entry : shown.menuView()->buttons()) {
            menuThenBackup << entry;
        }
        menuThenBackup << backupButton;
        EXPECT_EQ(focusableInTreeOrder(window), menuThenBackup) << describe(focusableInTreeOrder(window));
        shown.switchToIndex(3);
        EXPECT_NE(findAccessible(window, QAccessible::LayeredPane,
                                 german ? QStringLiteral("Freie Apps") : QStringLiteral("Free Apps")),
                  nullptr)
            << describeAccessibleTree(window).toStdString();
    }
}

// Tab goes as the screen reads: down the side menu, then through the page, and round again.
TEST_F(PreferencesWindowTest, TabWalksTheWindowInScreenOrder) {
    auto *backup = new QWidget;
    auto *backupButton = new QPushButton(QStringLiteral("backup"), backup);
    vc().setBackupPage(backup, [] {});
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window(), 5000));
    QList<QObject *> order = screenOrder(vc(), backupButton);
    click(vc().menuView()->buttons().first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == order.first(); }, 5000))
        << describe({QApplication::focusWidget()});
    order << order.first();
    QList<QObject *> reached{QApplication::focusWidget()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        ASSERT_TRUE(RealKeyboard::key(QStringLiteral("Tab")));
        static_cast<void>(QTest::qWaitFor([&] { return QApplication::focusWidget() == order[i]; }, 3000));
        reached << QApplication::focusWidget();
        if (reached.last() != order[i]) {
            break;
        }
    }
    EXPECT_EQ(reached, order) << describe(reached);
}

TEST_F(PreferencesWindowTest, RoundedWithoutACompositorThroughTheWindowsShape) {
    RoundedWindow *window = controller->window();
    ASSERT_FALSE(window->isComposited());
    const QRegion shape = window->mask();
    ASSERT_FALSE(shape.isEmpty());
    EXPECT_FALSE(shape.contains(QPoint(1, 1)));
    EXPECT_FALSE(shape.contains(QPoint(window->width() - 2, window->height() - 2)));
    EXPECT_TRUE(shape.contains(QPoint(window->width() / 2, 1)));
    EXPECT_TRUE(shape.contains(QPoint(24, 24)));
}

TEST_F(PreferencesWindowTest, EveryBoxIsStoredAtOnce) {
    struct Case {
        QCheckBox *box;
        std::function<bool(const ConfigModel &)> field;
    };
    const Case cases[] = {
        {general().autoCloseBtn(), [](const ConfigModel &c) { return c.shortcutAutoHidden; }},
        {general().autoFollowBtn(), [](const ConfigModel &c) { return c.shortcutFollow; }},
        {general().menuItemBtn(), [](const ConfigModel &c) { return c.showStatusItem; }},
        // On means: groups switch by pointing, not by clicking.
        {general().groupBtn(), [](const ConfigModel &c) { return !c.segmentClickToChange; }},
    };
    for (const Case &c : cases) {
        const bool before = c.box->isChecked();
        ASSERT_EQ(c.field(host.config()), before) << c.box->text().toStdString();
        click(c.box, QPoint(8, c.box->height() / 2));
        EXPECT_EQ(c.box->isChecked(), !before) << c.box->text().toStdString();
        EXPECT_EQ(c.field(host.config()), !before) << c.box->text().toStdString();
    }
    EXPECT_EQ(host.statusItemLoads, 1);
}

TEST_F(PreferencesWindowTest, AFailedLoginItemPutsTheBoxBackAndSaysSo) {
    general().setLoginItemSwitch([](bool, QString *error) {
        *error = QStringLiteral("read-only");
        return false;
    });
    QCheckBox *box = general().autoLoginBtn();
    ASSERT_FALSE(box->isChecked());
    click(box, QPoint(8, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(host.config().autoBoot);
    EXPECT_EQ(host.changes, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return shownHudTexts().contains(
                KXLocalizedString(QStringLiteral("Launch at login could not be turned on")));
        },
        3000));

    // The toast takes the window's clicks while it shows.
    ASSERT_TRUE(QTest::qWaitFor([] { return shownHudTexts().isEmpty(); }, 5000));
    bool asked = false;
    general().setLoginItemSwitch([&](bool enabled, QString *) { return asked = enabled; });
    click(box, QPoint(8, box->height() / 2));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(host.config().autoBoot);
}

TEST_F(PreferencesWindowTest, ChoicesAreStoredAndTheDigitModifierIsAnnounced) {
    int announced = 0;
    QObject observer;
    addNotificationName(&observer, GeneralViewController::kNumberShortcutChanged,
                        [&](const Notification &) { ++announced; });
    host.record().shortcutFnHotkey = 12345; // no entry has it
    general().loadConfig();
    EXPECT_EQ(general().fnBtn()->currentIndex(), 0);
    EXPECT_EQ(host.config().shortcutFnHotkey, 12345);

    general().fnBtn()->setCurrentIndex(5);
    general().fn();
    EXPECT_EQ(host.config().shortcutFnHotkey, general().fnKeyArr()[5].code);
    general().doubleClickBtn()->setCurrentIndex(2);
    general().doubleClick();
    EXPECT_EQ(host.config().shortcutDoubleFlags, 0x80000U);
    EXPECT_TRUE(general().doubleClickBtn()->currentText().contains(QStringLiteral("Alt")));
    general().numberBtn()->setCurrentIndex(0);
    general().numberFlags();
    EXPECT_EQ(host.config().numberFlags, 0U);
    EXPECT_EQ(announced, 1);

    // The language in force again: nothing stored, nothing asked.
    const int changes = host.changes;
    general().languageBtn()->setCurrentIndex(0);
    general().chooseLanguage();
    EXPECT_EQ(host.changes, changes);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(PreferencesWindowTest, ARecordedHotKeyIsStoredAndRegisteredAfresh) {
    const SentEvents sent;
    const auto lastHotKeyEvent = [&] {
        return sent.lastProperty(QStringLiteral("偏好设置>通用设置>设置快捷键"), QStringLiteral("hot_key"));
    };

    KXShortcutView *recorder = general().hotkeyView();
    EXPECT_EQ(recorder->shortcut(), KQSShortcut(VirtualKey::S, 0x40000));
    recorder->changedHandler()(recorder, KQSShortcut(VirtualKey::K, 0x40000 | 0x20000));
    ASSERT_TRUE(host.config().shortcutHotKey);
    EXPECT_EQ(host.config().shortcutHotKey->keyCode, VirtualKey::K);
    EXPECT_EQ(host.config().shortcutHotKey->keyString, QStringLiteral("k"));
    EXPECT_EQ(host.hotkeyResets, 1);
    // The modifier is named only when it is one alone.
    EXPECT_EQ(lastHotKeyEvent(), QStringLiteral(" + k"));
    recorder->changedHandler()(recorder, KQSShortcut(VirtualKey::S, 0x40000));
    EXPECT_EQ(lastHotKeyEvent(), QStringLiteral("Control + s"));
    recorder->changedHandler()(recorder, std::nullopt);
    EXPECT_FALSE(host.config().shortcutHotKey);
    EXPECT_EQ(host.hotkeyResets, 3);
    EXPECT_EQ(lastHotKeyEvent(), QStringLiteral("none"));
}

TEST_F(PreferencesWindowTest, FreeAppsRowsOpenTheirPageOnceAndARowWithoutOneOpensNothing) {
    // A recording opener stands in for the desktop's, so no browser starts.
    const test::RecordingOpener opener;

    vc().switchToIndex(3);
    static_cast<void>(QTest::qWaitFor(
        [&] {
            auto *apps = qobject_cast<FreeAppsViewController *>(vc().page(3));
            return apps != nullptr && apps->item(1) != nullptr && apps->item(1)->view()->isVisible();
        },
        5000));
    auto *page = qobject_cast<FreeAppsViewController *>(vc().page(3));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->item(1), nullptr);
    EXPECT_EQ(page->collectionView()->collectionView()->numberOfItems(0), page->appArr().size());
    EXPECT_EQ(page->item(0)->model().name, QStringLiteral("Velmora"));
    EXPECT_TRUE(page->item(0)->model().link.isEmpty());
    EXPECT_EQ(page->item(1)->nameView()->text(), page->appArr()[1].name);
    EXPECT_EQ(page->item(1)->descView()->text(), page->appArr()[1].desc);
    EXPECT_FALSE(page->item(1)->iconView()->pixmap().isNull());

    // The row under the pointer is lit, and only that one.
    RealPointer::moveTo(page->item(0)->view()->mapToGlobal(page->item(0)->view()->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->item(0)->isHovered(); }, 3000));
    RealPointer::moveTo(page->item(1)->view()->mapToGlobal(page->item(1)->view()->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->item(1)->isHovered(); }, 3000));
    EXPECT_FALSE(page->item(0)->isHovered());

    click(page->item(0)->view());
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_TRUE(page->item(0)->isSelected());
    click(page->item(1)->view());
    EXPECT_EQ(page->selectedIndex(), 1);
    EXPECT_FALSE(page->item(0)->isSelected());
    ASSERT_EQ(opener.waitForOpened(1, 5000).size(), 1);
    EXPECT_TRUE(opener.opened().first().contains(QStringLiteral("gimp.org")))
        << opener.opened().first().toStdString();
    click(page->item(1)->view());
    QTest::qWait(300); // kept fixed: what is shown is that the page is not opened again
    EXPECT_EQ(opener.opened().size(), 1) << opener.opened().join(QLatin1Char(' ')).toStdString();
}

// A screen reader finds each Free Apps row as a list item named by its application, and its press does what a
// click does: it opens the row's page, once, and a row without one opens nothing.
TEST_F(PreferencesWindowTest, AScreenReaderPressesFreeAppsRowsAsAClickDoes) {
    const test::RecordingOpener opener;
    vc().switchToIndex(3);
    auto *page = qobject_cast<FreeAppsViewController *>(vc().page(3));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->item(2) != nullptr && page->item(2)->view()->isVisible(); }, 5000));
    QWidget *window = controller->window();
    QAccessibleInterface *list =
        QAccessible::queryAccessibleInterface(page->collectionView()->collectionView());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    const auto row = [&](qsizetype index) {
        QAccessibleInterface *found =
            findAccessible(window, QAccessible::ListItem, page->appArr()[index].name);
        EXPECT_NE(found, nullptr) << describeAccessibleTree(window).toStdString();
        if (found != nullptr) {
            EXPECT_EQ(found->object(), page->item(index)->view());
            EXPECT_EQ(found->parent()->object(), list->object());
            EXPECT_EQ(found->text(QAccessible::Description), page->appArr()[index].desc);
        }
        return found;
    };
    ASSERT_TRUE(page->appArr()[0].link.isEmpty());
    // Past the side menu, Tab and the reader come to the list, not to the frame around it first.
    QList<QObject *> stops = focusableInTreeOrder(window).mid(vc().menuView()->buttons().size());
    stops.removeAll(page->webBtn());
    EXPECT_EQ(stops, QList<QObject *>{page->collectionView()->collectionView()}) << describe(stops);

    // The row without a page: chosen, nothing opened.
    QAccessibleInterface *own = row(0);
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(pressAccessible(own));
    EXPECT_EQ(page->selectedIndex(), 0);
    EXPECT_TRUE(own->state().selected);
    // A row's page opens; pressed again while chosen, it opens nothing, and another row's opens after it.
    for (const qsizetype index : {1, 1, 2}) {
        QAccessibleInterface *pressed = row(index);
        ASSERT_NE(pressed, nullptr);
        EXPECT_TRUE(pressAccessible(pressed));
        EXPECT_EQ(page->selectedIndex(), index);
        EXPECT_TRUE(pressed->state().selected);
        EXPECT_FALSE(own->state().selected);
    }
    EXPECT_EQ(opener.waitForOpened(2, 5000), (QStringList{page->appArr()[1].link, page->appArr()[2].link}));
}

// An arrow key in the list moves the selection while the keyboard stays on the list: a screen reader hears
// the row it came to, as a move of the focus to a row that says it has it.
TEST_F(PreferencesWindowTest, AnArrowKeyInTheFreeAppsListIsHeardAsTheRowItComesTo) {
    const test::RecordingOpener opener;
    const AccessibleEvents heard;
    vc().switchToIndex(3);
    auto *page = qobject_cast<FreeAppsViewController *>(vc().page(3));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return page->item(1) != nullptr && page->item(1)->view()->isVisible(); }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window(), 5000));
    QWidget *list = page->collectionView()->collectionView();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 3000));
    const auto rowsHeard = [&] { return heard.names(QAccessible::Focus, QAccessible::ListItem); };
    const QStringList names{page->appArr()[0].name, page->appArr()[1].name};
    for (qsizetype moves = 1; moves <= names.size(); ++moves) {
        ASSERT_TRUE(RealKeyboard::key(QStringLiteral("Down")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return rowsHeard() == names.mid(0, moves); }, 3000))
            << heard.describe().toStdString();
    }
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(page->item(1)->view());
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->state().focused);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(page->item(0)->view())->state().focused);
}

} // namespace
} // namespace velmora
