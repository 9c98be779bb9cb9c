#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QStackedWidget;

namespace velmora {

class MenuView;
class GeneralViewController;

/// The preferences window's content: the background, the name and version, the side menu and the page area
/// that shows one page at a time. Pages by index: 0 General, 1 Backup (when the program has one), 2 Study
/// tutorial, 3 Free Apps, 4 Contact us. The account badge (bottom left) is a widget registered under the
/// name "velmora::UserHeadView*" with an invokable constructor taking its parent; without one there is no
/// badge.
class SettingVC : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 600;
    static constexpr int kRadius = 24;
    static constexpr int kBackupIndex = 1;

    explicit SettingVC(QWidget *parent = nullptr);

    /// Selects that entry and page as a click on the entry would; nothing for an index without a page.
    void switchToIndex(qint64 index);
    /// The index of the page shown.
    [[nodiscard]] qint64 currentIndex() const { return m_current; }
    /// The page at the index; null when there is none.
    [[nodiscard]] QWidget *page(qint64 index) const;

    /// Puts the Backup page in its place (index 1, with its menu entry); `iCloudBackup` is the page's
    /// automatic cloud backup.
    void setBackupPage(QWidget *page, std::function<void()> iCloudBackup);
    /// Asks the Backup page for its automatic cloud backup; nothing without one.
    void iCloudBackup();

    [[nodiscard]] QLabel *versionLabel() const { return m_versionLabel; }
    [[nodiscard]] MenuView *menuView() const { return m_menuView; }
    [[nodiscard]] QWidget *headView() const { return m_headView; }
    [[nodiscard]] GeneralViewController *generalPage() const;

    /// "Velmora 1.0.0": the program's name and version.
    [[nodiscard]] static QString versionText();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setTab(qint64 index, QWidget *page, const QString &image, const QString &title);
    void selectPage(qint64 index);
    /// Sets the order in which Tab goes through the window's controls; again whenever a page comes.
    void orderFocus();

    QLabel *m_versionLabel;
    MenuView *m_menuView;
    QWidget *m_pageArea;
    QStackedWidget *m_tabView;
    QPointer<QWidget> m_headView;
    QList<QPointer<QWidget>> m_pages;
    /// Each page's title, as its menu entry shows it.
    QStringList m_titles;
    std::function<void()> m_iCloudBackup;
    qint64 m_current = 0;
};

} // namespace velmora
