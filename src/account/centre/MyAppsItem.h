#pragma once

#include "account/catalogue/MyAppModel.h"
#include "account/centre/CardItem.h"

#include <optional>

class QLabel;

namespace velmora {

class ImageView;

/// One tile of the "My Apps" grid: the application's icon and name, and "Installed" (with "Purchased"
/// beside it for a paid edition) or "Not Installed".
class MyAppsItem : public CardItem {
    Q_OBJECT
public:
    using CardItem::CardItem;

    [[nodiscard]] const std::optional<MyAppModel> &model() const { return m_model; }
    /// Shows the row as the folders hold it now.
    void setModel(const MyAppModel &model);

    [[nodiscard]] QLabel *nameLabel() const { return m_nameLabel; }
    [[nodiscard]] QLabel *installedLabel() const { return m_installedLabel; }
    [[nodiscard]] QLabel *purchasedLabel() const { return m_purchasedLabel; }
    [[nodiscard]] QLabel *noneLabel() const { return m_noneLabel; }

protected:
    void viewDidLoad(UserBoxView *card) override;
    void viewDidLayout(UserBoxView *card) override;

private:
    std::optional<MyAppModel> m_model;
    ImageView *m_iconView = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_installedLabel = nullptr;
    QLabel *m_purchasedLabel = nullptr;
    QLabel *m_noneLabel = nullptr;
};

} // namespace velmora
