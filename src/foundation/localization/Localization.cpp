#include "foundation/localization/Localization.h"

#include "foundation/localization/KXLanguageModel.h"
#include "platform/defaults/DefaultsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QThread>
#include <QTranslator>

#include <memory>

namespace velmora {

namespace {

constexpr const char *kEnglish = "en";

struct Tables {
    QString code;
    std::unique_ptr<QTranslator> own; // absent for English, which is always below it
    std::unique_ptr<QTranslator> english;
    std::unique_ptr<QTranslator> qtTexts;
};

struct State {
    QReadWriteLock lock;
    std::unique_ptr<Tables> tables;
    std::function<QStringList()> source;
};

State &state() {
    static State instance;
    return instance;
}

QString resourcePath(const QString &code) {
    QString suffix = code;
    suffix.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/translations/velmora_") + suffix + QStringLiteral(".qm");
}

// A lookup may be the first use and come from a worker thread; the tables belong to the main thread all the
// same, so that they can be replaced and deleted there.
std::unique_ptr<QTranslator> loadTranslator(const QString &path) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) {
        return nullptr;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        translator->moveToThread(app->thread());
    }
    return translator;
}

// Qt's own texts for the standard dialogs. Qt ships some languages for one country only (Portuguese as
// pt_BR): another country's texts are closer than English ones.
std::unique_ptr<QTranslator> loadQtTexts(const QString &code) {
    auto translator = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale locale(code);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
        const QStringList others =
            QDir(folder).entryList({QStringLiteral("qtbase_%1_*.qm").arg(language)}, QDir::Files, QDir::Name);
        if (others.isEmpty() || !translator->load(others.first(), folder)) {
            return nullptr;
        }
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
        translator->moveToThread(app->thread());
    }
    return translator;
}

QString codeForLocale(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalHanScript ? QStringLiteral("zh-Hant")
                                                                : QStringLiteral("zh-Hans");
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::Japanese:
        return QStringLiteral("ja");
    case QLocale::Korean:
        return QStringLiteral("ko");
    case QLocale::French:
        return QStringLiteral("fr");
    case QLocale::Spanish:
        return QStringLiteral("es");
    case QLocale::Portuguese:
        return QStringLiteral("pt-PT");
    case QLocale::German:
        return QStringLiteral("de");
    default:
        return {};
    }
}

bool isLoaded() {
    QReadLocker locker(&state().lock);
    return state().tables != nullptr;
}

// One first load only, even when lookups from several threads come first together: a second load would
// replace the tables from a thread that does not own them.
void ensureLoaded() {
    if (isLoaded()) {
        return;
    }
    static QMutex firstLoad;
    QMutexLocker locker(&firstLoad);
    if (!isLoaded()) {
        Localization::load(Localization::localizationFor(Localization::wantedLanguages()));
    }
}

} // namespace

namespace Localization {

QStringList availableLocalizations() {
    QStringList codes;
    for (KXLanguageType type = 1; !KXLanguageModel::codeForType(type).isEmpty(); ++type) {
        codes << KXLanguageModel::codeForType(type);
    }
    return codes;
}

QString localizationFor(const QStringList &wantedLanguages) {
    for (const QString &tag : wantedLanguages) {
        // QLocale reads both "zh-Hant-TW" and "zh_TW", and fills in the usual script of a region.
        const QString code = codeForLocale(QLocale(tag));
        if (!code.isEmpty()) {
            return code;
        }
    }
    return QString::fromLatin1(kEnglish);
}

void setWantedLanguagesSource(std::function<QStringList()> source) {
    QWriteLocker locker(&state().lock);
    state().source = std::move(source);
}

QStringList wantedLanguages() {
    std::function<QStringList()> source;
    {
        QReadLocker locker(&state().lock);
        source = state().source;
    }
    if (source) {
        return source();
    }
    // The language chosen in the program comes first; without one, the desktop's.
    QStringList wanted;
    for (const PlistValue &code :
         DefaultsStore::standard()->array(QStringLiteral("AppleLanguages")).value_or(PlistValue::Array())) {
        if (code.isString() && !code.toString().isEmpty()) {
            wanted << code.toString();
        }
    }
    return wanted.isEmpty() ? QLocale::system().uiLanguages() : wanted;
}

QString load(const QString &localization) {
    auto tables = std::make_unique<Tables>();
    tables->english = loadTranslator(resourcePath(QString::fromLatin1(kEnglish)));
    tables->code = QString::fromLatin1(kEnglish);
    if (availableLocalizations().contains(localization) && localization != QLatin1String(kEnglish)) {
        if (auto own = loadTranslator(resourcePath(localization))) {
            tables->own = std::move(own);
            tables->code = localization;
        }
    }
    tables->qtTexts = loadQtTexts(tables->code);

    QCoreApplication *app = QCoreApplication::instance();
    if (app && tables->qtTexts) {
        // Installing tells every widget of the change, which only the application's own thread may do.
        QPointer<QTranslator> qtTexts = tables->qtTexts.get();
        if (QThread::currentThread() == app->thread()) {
            QCoreApplication::installTranslator(qtTexts);
        } else {
            QMetaObject::invokeMethod(
                app,
                [qtTexts] {
                    if (qtTexts) {
                        QCoreApplication::installTranslator(qtTexts);
                    }
                },
                Qt::QueuedConnection);
        }
    }
    const QString code = tables->code;
    std::unique_ptr<Tables> old;
    {
        QWriteLocker locker(&state().lock);
        old = std::exchange(state().tables, std::move(tables));
    }
    // Deleting an installed translator takes it out of the application again.
    old.reset();
    return code;
}

QString current() {
    ensureLoaded();
    QReadLocker locker(&state().lock);
    return state().tables->code;
}

std::optional<QString> find(const char *table, const QString &key) {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    ensureLoaded();
    const QByteArray source = key.toUtf8();
    QReadLocker locker(&state().lock);
    const Tables &tables = *state().tables;
    for (const QTranslator *translator : {tables.own.get(), tables.english.get()}) {
        if (!translator) {
            continue;
        }
        // A translator answers a null text for a key it lacks; an entry that equals its key is kept.
        QString found = translator->translate(table, source.constData());
        if (!found.isNull()) {
            return found;
        }
    }
    return std::nullopt;
}

QString text(const char *table, const QString &key, const QString &missing) {
    return find(table, key).value_or(missing);
}

} // namespace Localization

QString KXLocalizedString(const QString &key) {
    return Localization::text(Localization::kDefaultTable, key, key);
}

QString KXTableLocalizedString(const char *table, const QString &key) {
    return Localization::text(table, key, key);
}

} // namespace velmora
