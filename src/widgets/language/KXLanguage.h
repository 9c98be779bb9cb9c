#pragma once

#include "foundation/localization/KXLanguageModel.h"

#include <QList>

#include <functional>

class QWidget;

namespace velmora {

/// The in-application language switch. A choice is stored in the defaults as "AppleLanguages" (a list of one
/// code; no entry follows the system) and takes effect when the program starts again, which the restart
/// question offers.
class KXLanguage {
public:
    KXLanguage() = delete;

    /// The ten entries, types 0 to 9 in order.
    [[nodiscard]] static QList<KXLanguageModel> allLanguages();

    /// The type of the language in force in this run; 0 when it is none of the nine.
    [[nodiscard]] static KXLanguageType getCurrentLanguageType();

    /// Nothing at all when the model's type is `currentType` (the caller's stored setting). Otherwise stores
    /// the choice, runs the completion (so the caller's setting is stored first) and asks the restart
    /// question over `parent`.
    static void setAppLanguage(const KXLanguageModel &language, KXLanguageType currentType,
                               const std::function<void()> &completion = {}, QWidget *parent = nullptr);

    /// Stores the type's language, whatever is in force; asks the restart question when told to.
    static void setAppLanguageWithType(KXLanguageType type, bool showRestartAlert, QWidget *parent = nullptr);

    /// Writes "AppleLanguages" for the type, or removes it for type 0 and types without a code.
    static void storeLanguageType(KXLanguageType type);

    /// The restart question ("Kind tips", "Restart app tips", "Restart", "Cancel"), modal. "Restart" asks for
    /// a new instance and ends the event loops (see AppRelaunch); "Cancel" leaves the stored choice for the
    /// next start. True when "Restart" was chosen.
    static bool restartApp(QWidget *parent = nullptr);
};

} // namespace velmora
