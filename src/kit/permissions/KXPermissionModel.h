#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

/// A privacy permission by its stored number. Other numbers may occur; they name no permission: no check
/// passes for them and nothing opens for them.
enum class KXPermissionAuthType : qint64 {
    /// Posting keys and watching input: the X server has XTEST.
    Accessibility = 1,
    /// Reading the user's protected files: the file named in services.conf opens.
    FullDiskAccess = 2,
    /// Reading what the screen shows: the display can be read.
    ScreenCapture = 3,
};

/// One permission that a host needs, with its reason as the user reads it.
struct KXPermissionModel {
    KXPermissionAuthType authType = KXPermissionAuthType::Accessibility;
    /// Shown under the permission's name as it stands.
    QString desc;

    [[nodiscard]] static KXPermissionModel modelWithAuthType(KXPermissionAuthType authType,
                                                             const QString &desc) {
        return {authType, desc};
    }
    /// One of the three permissions.
    [[nodiscard]] bool isKnown() const {
        return authType == KXPermissionAuthType::Accessibility ||
               authType == KXPermissionAuthType::FullDiskAccess ||
               authType == KXPermissionAuthType::ScreenCapture;
    }
};

} // namespace velmora
