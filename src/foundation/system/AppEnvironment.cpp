#include "foundation/system/AppEnvironment.h"

#include "foundation/log/KXLog.h"

#include <QHashFunctions>
#include <QStringList>

namespace velmora {

namespace {
constexpr AppEnvironment kAll[] = {AppEnvironment::appStore,    AppEnvironment::testFlight,
                                   AppEnvironment::developerID, AppEnvironment::adHoc,
                                   AppEnvironment::development, AppEnvironment::other};
}

QString rawValue(AppEnvironment environment) {
    switch (environment) {
    case AppEnvironment::appStore:
        return QStringLiteral("App store");
    case AppEnvironment::testFlight:
        return QStringLiteral("TestFlight");
    case AppEnvironment::developerID:
        return QStringLiteral("Developer ID");
    case AppEnvironment::adHoc:
        return QStringLiteral("Ad Hoc");
    case AppEnvironment::development:
        return QStringLiteral("Development");
    case AppEnvironment::other:
        break;
    }
    return QStringLiteral("Other");
}

std::optional<AppEnvironment> appEnvironmentFromRawValue(const QString &text) {
    for (const AppEnvironment environment : kAll) {
        if (rawValue(environment) == text) {
            return environment;
        }
    }
    return std::nullopt;
}

size_t qHash(AppEnvironment environment, size_t seed) {
    return ::qHash(rawValue(environment), seed);
}

AppEnvironment appEnvironmentFromSigningReport(const QString &report) {
    AppEnvironment result = AppEnvironment::other;
    for (const QString &line : report.trimmed().split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("Authority"))) {
            continue;
        }
        const QString authority = line.split(QLatin1Char('=')).last();
        if (authority == QLatin1String("Apple Mac OS Application Signing")) {
            result = AppEnvironment::appStore;
        } else if (authority == QLatin1String("TestFlight Beta Distribution")) {
            result = AppEnvironment::testFlight;
        } else if (authority.startsWith(QStringLiteral("Developer ID Application"))) {
            result = AppEnvironment::developerID;
        } else if (authority.startsWith(QStringLiteral("Apple Distribution"))) {
            result = AppEnvironment::adHoc;
        } else if (authority.startsWith(QStringLiteral("Apple Development"))) {
            result = AppEnvironment::development;
        }
    }
    return result;
}

AppEnvironment AppRunningEnvironment() {
    static const AppEnvironment environment = [] {
        // Nothing signs a copy on this desktop, so there is no report to read.
        const AppEnvironment found = AppEnvironment::other;
        KXLog({QString(QStringLiteral("当前App的运行环境为：") + rawValue(found))});
        return found;
    }();
    return environment;
}

bool IsTesting() {
    const AppEnvironment environment = AppRunningEnvironment();
    return environment == AppEnvironment::testFlight || environment == AppEnvironment::development;
}

bool AppIsSanbox() {
    static const bool sandboxed = qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID");
    return sandboxed;
}

} // namespace velmora
