#include "widgets/language/KXLanguage.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "foundation/localization/Localization.h"
#include "foundation/process/AppRelaunch.h"

#include <QMessageBox>
#include <QPushButton>

namespace velmora {

namespace {

const QString kAppleLanguages = QStringLiteral("AppleLanguages");

QString languageText(const char *key) {
    return KXTableLocalizedString("KXLanguage", QString::fromLatin1(key));
}

} // namespace

QList<KXLanguageModel> KXLanguage::allLanguages() {
    QList<KXLanguageModel> languages;
    for (KXLanguageType type = 0; type <= 9; ++type) {
        languages << KXLanguageModel::languageWithType(type);
    }
    return languages;
}

KXLanguageType KXLanguage::getCurrentLanguageType() {
    return KXLanguageModel::typeForCode(Localization::current());
}

void KXLanguage::setAppLanguage(const KXLanguageModel &language, KXLanguageType currentType,
                                const std::function<void()> &completion, QWidget *parent) {
    if (language.type() == currentType) {
        return;
    }
    storeLanguageType(language.type());
    if (completion) {
        completion();
    }
    restartApp(parent);
}

void KXLanguage::setAppLanguageWithType(KXLanguageType type, bool showRestartAlert, QWidget *parent) {
    storeLanguageType(type);
    if (showRestartAlert) {
        restartApp(parent);
    }
}

void KXLanguage::storeLanguageType(KXLanguageType type) {
    const QString code = KXLanguageModel::codeForType(type);
    if (code.isEmpty()) {
        KXCUserDefaults::share().removeObjectForKey(kAppleLanguages);
    } else {
        KXCUserDefaults::share().setObject(PlistValue(PlistValue::Array{PlistValue(code)}), kAppleLanguages);
    }
}

bool KXLanguage::restartApp(QWidget *parent) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setTextFormat(Qt::PlainText);
    box.setText(languageText("Kind tips"));
    box.setInformativeText(languageText("Restart app tips"));
    // One role for both keeps the buttons in the order given, whatever the desktop's button order.
    QPushButton *restart = box.addButton(languageText("Restart"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(languageText("Cancel"), QMessageBox::ActionRole);
    box.setDefaultButton(restart);
    box.setEscapeButton(cancel);
    if (parent) {
        box.setWindowModality(Qt::WindowModal);
    }
    box.exec();
    if (box.clickedButton() != restart) {
        return false;
    }
    AppRelaunch::request();
    return true;
}

} // namespace velmora
