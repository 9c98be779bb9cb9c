#pragma once

#include "foundation/localization/Localization.h"

#include <QString>

namespace velmora::test {

/// While it lives, the test's language is in force: the one it was made with, or any that the test loads
/// after it. The language in force before comes back when it goes, so that a test later in the same process
/// reads the texts it expects.
class FixedLanguage {
public:
    /// Loads one of our languages ("en", "de", "zh-Hans" ...).
    explicit FixedLanguage(const QString &code) : m_before(Localization::current()) {
        Localization::load(code);
    }
    ~FixedLanguage() { Localization::load(m_before); }
    FixedLanguage(const FixedLanguage &) = delete;
    FixedLanguage &operator=(const FixedLanguage &) = delete;

private:
    QString m_before;
};

} // namespace velmora::test
