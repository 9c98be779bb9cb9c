#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// How the running copy was distributed. This desktop has no code signatures, so the running copy is always
/// `other`; the reader of a signing report is kept for reports that come from elsewhere.
enum class AppEnvironment { appStore, testFlight, developerID, adHoc, development, other };

/// "App store", "TestFlight", "Developer ID", "Ad Hoc", "Development", "Other".
[[nodiscard]] QString rawValue(AppEnvironment environment);
/// The case whose raw text is exactly the given one (case and blanks count).
[[nodiscard]] std::optional<AppEnvironment> appEnvironmentFromRawValue(const QString &text);
[[nodiscard]] size_t qHash(AppEnvironment environment, size_t seed = 0);

/// The channel named by a signing report: its lines beginning with "Authority", the name after the last
/// "=", matched against the known authorities; the last line that matches decides. `other` without one.
[[nodiscard]] AppEnvironment appEnvironmentFromSigningReport(const QString &report);

/// The running copy's channel, found once and logged.
[[nodiscard]] AppEnvironment AppRunningEnvironment();
/// True for a test-flight or development copy.
[[nodiscard]] bool IsTesting();
/// True when the environment has APP_SANDBOX_CONTAINER_ID, whatever its value; read once.
[[nodiscard]] bool AppIsSanbox();

} // namespace velmora
