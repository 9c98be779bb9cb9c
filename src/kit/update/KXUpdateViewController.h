#pragma once

#include <QRectF>
#include <QSizeF>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QTextEdit;

namespace velmora {

class KXUpdateManager;

/// The new-version window's content: the release notes as plain text over the whole width, and under them
/// "Skip This Version" on the left, "Cancel" and "Update" on the right.
class KXUpdateViewController : public QWidget {
    Q_OBJECT
public:
    /// Where the parts go in a view of `view` size: the buttons 10 from the bottom, "Skip This Version" 20
    /// from the left, "Update" 20 from the right with "Cancel" 5 before it; the notes 20 from each side,
    /// from 40 below the top down to 10 above the buttons.
    struct Layout {
        QRectF scroll;
        QRectF skip;
        QRectF cancel;
        QRectF update;
    };
    [[nodiscard]] static Layout layoutFor(QSizeF view, QSizeF skip, QSizeF cancel, QSizeF update);
    /// The width the notes are laid out in.
    static constexpr double kTextWidth = 460;

    KXUpdateViewController(KXUpdateManager &manager, QWidget *parent = nullptr);

    /// Shows the notes ("" for none) and makes the window fit them: 500 wide, their height plus 100 high
    /// (no higher than the screen; beyond that the notes scroll).
    void setInfo(const QString &info);
    [[nodiscard]] QString info() const { return m_info; }
    void setShowSkipButton(bool show);
    void setLastVersion(const QString &version) { m_lastVersion = version; }
    [[nodiscard]] QString lastVersion() const { return m_lastVersion; }

    /// Closes the window and remembers the version as skipped.
    void skip();
    /// Opens the store page, when its address is set, and closes the window.
    void update();
    void cancel();

    [[nodiscard]] QTextEdit *infoView() const { return m_infoView; }
    [[nodiscard]] QScrollArea *scrollView() const { return m_scrollView; }
    [[nodiscard]] QPushButton *skipBtn() const { return m_skipBtn; }
    [[nodiscard]] QPushButton *cancelBtn() const { return m_cancelBtn; }
    [[nodiscard]] QPushButton *updateBtn() const { return m_updateBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    KXUpdateManager &m_manager;
    QString m_info;
    QString m_lastVersion;
    QScrollArea *m_scrollView = nullptr;
    QTextEdit *m_infoView = nullptr;
    QPushButton *m_skipBtn = nullptr;
    QPushButton *m_updateBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
};

} // namespace velmora
