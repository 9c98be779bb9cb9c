#pragma once

#include "account/centre/UserBoxView.h"
#include "account/service/UserInfo.h"

#include <optional>

class QLabel;

namespace velmora {

class AvatarView;
class PlainButton;

/// The user card at the top of the user centre: the avatar, the nickname, the account number in a small
/// pill, a line naming this computer and its system, and a pencil that opens the account page.
class UserInfoView : public UserBoxView {
    Q_OBJECT
public:
    explicit UserInfoView(QWidget *parent = nullptr);

    [[nodiscard]] const std::optional<UserInfo> &userInfo() const { return m_userInfo; }
    /// A record fills the card; none leaves it showing what it showed.
    void setUserInfo(const std::optional<UserInfo> &userInfo);

    /// "Current Device: <host name>, <the system's own name and version>".
    [[nodiscard]] static QString deviceLine();

    [[nodiscard]] AvatarView *avatarView() const { return m_avatarView; }
    [[nodiscard]] QLabel *nameLabel() const { return m_nameLabel; }
    [[nodiscard]] QLabel *idLabel() const { return m_idLabel; }
    [[nodiscard]] QLabel *dateLabel() const { return m_dateLabel; }
    [[nodiscard]] PlainButton *editBtn() const { return m_editBtn; }

protected:
    void layout() override;

private:
    void setupUI();

    std::optional<UserInfo> m_userInfo;
    AvatarView *m_avatarView;
    QLabel *m_nameLabel;
    QLabel *m_idLabel;
    QLabel *m_dateLabel;
    PlainButton *m_editBtn;
};

} // namespace velmora
