#pragma once

#include <QIcon>
#include <QWidget>

#include <functional>

namespace velmora {

class MenuButton;

/// The side menu: one entry per page, 34 points high with 15 between them, the block centred vertically.
/// Exactly one entry is selected; a click on one (also on the selected one) tells `changedHandler` its index.
class MenuView : public QWidget {
    Q_OBJECT
public:
    using ChangedHandler = std::function<void(qint64 index)>;

    explicit MenuView(QWidget *parent = nullptr);

    void setChangedHandler(ChangedHandler handler) { m_changedHandler = std::move(handler); }
    /// Selects the entry with that index as a click would; nothing when there is none.
    void switchIndex(qint64 index);
    /// Adds an entry in index order among the others. The first entry added is selected.
    MenuButton *createBtnWithImage(const QIcon &image, const QString &title, qint64 index);

    [[nodiscard]] MenuButton *currentBtn() const { return m_currentBtn; }
    [[nodiscard]] QList<MenuButton *> buttons() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clicked(MenuButton *button);
    void layoutButtons();

    ChangedHandler m_changedHandler;
    MenuButton *m_currentBtn = nullptr;
};

} // namespace velmora
