#pragma once

#include "account/centre/CardItem.h"
#include "account/centre/ShortcutFunctionModel.h"

#include <optional>

class QLabel;

namespace velmora {

class ImageView;

/// One row of the quick actions: a small card with the action's picture, title, description and an arrow.
class ShortcutFunctionButton : public CardItem {
    Q_OBJECT
public:
    using CardItem::CardItem;

    [[nodiscard]] const std::optional<ShortcutFunctionModel> &model() const { return m_model; }
    /// Shows the row.
    void setModel(const ShortcutFunctionModel &model);

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *descLabel() const { return m_descLabel; }

protected:
    void viewDidLoad(UserBoxView *card) override;
    void viewDidLayout(UserBoxView *card) override;

private:
    std::optional<ShortcutFunctionModel> m_model;
    ImageView *m_iconView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    ImageView *m_arrowView = nullptr;
};

} // namespace velmora
