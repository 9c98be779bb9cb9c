#pragma once

#include "platform/input/KeyboardLayout.h"
#include "support/Processes.h"

#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

/// Puts the desktop's keyboard under another layout ("fr", "de") for as long as it lives, and then the one
/// that was in force back. It waits each time until the X server's keymap types what the layout does.
class LayoutInForce {
public:
    explicit LayoutInForce(const QString &layout) {
        const ProcessResult query = runProcess(QStringLiteral("setxkbmap"), {QStringLiteral("-query")});
        for (const QString &line : QString::fromUtf8(query.output).split(QLatin1Char('\n'))) {
            const QString value = line.section(QLatin1Char(':'), 1).trimmed();
            if (line.startsWith(QLatin1String("layout:"))) {
                m_previous << QStringLiteral("-layout") << value;
            } else if (line.startsWith(QLatin1String("variant:"))) {
                m_previous << QStringLiteral("-variant") << value;
            }
        }
        if (m_previous.isEmpty()) {
            m_previous = {QStringLiteral("-layout"), QStringLiteral("us")};
        }
        m_ok = use({QStringLiteral("-layout"), layout});
    }
    ~LayoutInForce() { EXPECT_TRUE(use(m_previous)) << m_previous.join(QLatin1Char(' ')).toStdString(); }
    LayoutInForce(const LayoutInForce &) = delete;
    LayoutInForce &operator=(const LayoutInForce &) = delete;

    /// The layout is in force.
    [[nodiscard]] bool ok() const { return m_ok; }

private:
    static bool use(const QStringList &arguments) {
        if (runProcess(QStringLiteral("setxkbmap"), arguments).exitCode != 0) {
            return false;
        }
        const int layout = static_cast<int>(arguments.indexOf(QStringLiteral("-layout")));
        const int variant = static_cast<int>(arguments.indexOf(QStringLiteral("-variant")));
        QString names = arguments.value(layout + 1);
        if (const QString named = arguments.value(variant + 1); variant >= 0 && !named.isEmpty()) {
            if (named.contains(QLatin1Char(','))) {
                return true; // variants of several layouts: nothing here to compare with
            }
            names += QLatin1Char('(') + named + QLatin1Char(')');
        }
        // The letter row's keys, where the layouts differ.
        return QTest::qWaitFor(
            [&] {
                for (quint32 keycode = 24; keycode <= 58; ++keycode) {
                    if (KeyboardLayout::characterForKeycode(keycode) !=
                        KeyboardLayout::characterForKeycode(keycode, names, 0)) {
                        return false;
                    }
                }
                return true;
            },
            5000);
    }

    QStringList m_previous;
    bool m_ok = false;
};

} // namespace velmora::test
