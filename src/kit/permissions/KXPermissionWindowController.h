#pragma once

#include "kit/common/MovableWindow.h"

namespace velmora {

class KXPermissionManager;
class KXPermissionViewController;

/// The floating guidance window, titled with the program's name: 600 wide, its height set by its rows,
/// above other windows, movable by its background, without a maximise button. Closing it only hides it.
class KXPermissionWindowController : public MovableWindow {
    Q_OBJECT
public:
    /// `manager` checks and opens the permissions of the rows; it must outlive the window.
    explicit KXPermissionWindowController(KXPermissionManager &manager);
    ~KXPermissionWindowController() override;

    [[nodiscard]] KXPermissionViewController *permissionVc() const { return m_permissionVc; }

private:
    KXPermissionViewController *m_permissionVc = nullptr;
};

} // namespace velmora
