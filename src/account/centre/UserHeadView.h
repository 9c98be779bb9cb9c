#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXControl.h"

class QLabel;

namespace velmora {

class AvatarView;

/// The account badge of the preferences window: the user's avatar and nickname, or the placeholder and
/// "Login" while nobody is signed in. A click opens the user centre when signed in and the login window
/// otherwise (through the application controller). It follows every change of the user record. Drawn dark
/// whatever the desktop's scheme, so its picture and name come out light.
class UserHeadView : public FrameLayout<KXControl> {
    Q_OBJECT
public:
    Q_INVOKABLE explicit UserHeadView(QWidget *parent = nullptr);
    ~UserHeadView() override;

    /// Makes the badge known by its type name "velmora::UserHeadView*", under which the preferences window
    /// makes one; once at start-up, before that window is built.
    static void registerType();

    /// Shows the application controller's user record, or the signed-out look without one.
    void updateUserInfo();

    [[nodiscard]] AvatarView *headView() const { return m_headView; }
    [[nodiscard]] QLabel *nameLabel() const { return m_nameLabel; }

protected:
    void layout() override;

private:
    void setupUI();

    AvatarView *m_headView;
    QLabel *m_nameLabel;
    /// The whole name; the label may show it cut short.
    QString m_name;
};

} // namespace velmora
