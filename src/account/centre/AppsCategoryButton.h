#pragma once

#include "account/catalogue/AppCategoryType.h"
#include "account/centre/UserBoxView.h"

#include <functional>

class QLabel;

namespace velmora {

/// One tab of the catalogue's filter bar: a small card with the filter's name and count, blue while selected.
class AppsCategoryButton : public UserBoxView {
    Q_OBJECT
public:
    using ClickedHandler = std::function<void(AppsCategoryButton *tab)>;

    explicit AppsCategoryButton(AppCategoryType type, QWidget *parent = nullptr);

    [[nodiscard]] AppCategoryType type() const { return m_type; }
    [[nodiscard]] qint64 appCount() const { return m_appCount; }
    /// Shows "<the filter's name> <count>".
    void setAppCount(qint64 count);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    /// Runs after each press on the tab.
    void setClickedHandler(ClickedHandler handler) { m_clickedHandler = std::move(handler); }

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    /// The size the tab takes for its title: 20 wider and 10 higher than the text.
    [[nodiscard]] QSizeF fittingSize() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void layout() override;

private:
    /// What a press on the tab does: tells the handler.
    void press();

    AppCategoryType m_type;
    qint64 m_appCount = 0;
    bool m_selected = false;
    ClickedHandler m_clickedHandler;
    QLabel *m_titleLabel;
};

} // namespace velmora
