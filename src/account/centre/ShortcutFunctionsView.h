#pragma once

#include "account/centre/ShortcutFunctionModel.h"
#include "account/centre/UserBoxView.h"

#include <QList>

class QLabel;

namespace velmora {

class KXCollectionView;

/// The quick actions of the user centre: a still panel with a list of two lifting rows, the account page
/// and sign-out. Sign-out asks first; after "Sure" a toast says so, then the user centre closes and the
/// token store signs out (telling the server and forgetting the stored sign-in).
class ShortcutFunctionsView : public UserBoxView {
    Q_OBJECT
public:
    explicit ShortcutFunctionsView(QWidget *parent = nullptr);

    /// The question before signing out, as a sheet of the panel's window.
    void confirmSignOut();

    [[nodiscard]] const QList<ShortcutFunctionModel> &dataArr() const { return m_dataArr; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] QLabel *subTitleLabel() const { return m_subTitleLabel; }
    [[nodiscard]] KXCollectionView *listView() const { return m_listView; }

protected:
    void layout() override;

private:
    void setupUI();
    void select(qint64 index);

    QList<ShortcutFunctionModel> m_dataArr;
    QLabel *m_titleLabel;
    QLabel *m_subTitleLabel;
    KXCollectionView *m_listView;
};

} // namespace velmora
