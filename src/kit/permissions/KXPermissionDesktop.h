#pragma once

#include "kit/permissions/KXPermissionModel.h"

#include <QString>

#include <functional>

namespace velmora {

/// What the permissions ask of the desktop: one check per permission, and what opening a permission's
/// setting does. A host or a test hands in its own.
struct KXPermissionDesktop {
    std::function<bool()> accessibility;
    std::function<bool()> fullDiskAccess;
    std::function<bool()> screenCapture;
    std::function<void(KXPermissionAuthType)> openSetting;

    /// This desktop's own:
    /// - Accessibility: the X server has XTEST.
    /// - Full Disk Access: the file that services.conf names under permissions/fullDiskFile (a path, taken
    ///   from the home folder when relative) opens for reading; false while it is unset.
    /// - Screen Recording: a pixel of the screen can be read.
    /// - Opening a setting: no settings pane grants these here, so a window explains what is missing and
    ///   how to get it.
    [[nodiscard]] static KXPermissionDesktop system();

    /// Why this desktop lacks the permission and how the user gets it, in the language in force; the one
    /// text for it, also where posting keys fails outside this kit.
    [[nodiscard]] static QString explanation(KXPermissionAuthType authType);

    static inline const char *const kFullDiskFileSetting = "permissions/fullDiskFile";
};

} // namespace velmora
