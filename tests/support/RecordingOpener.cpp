#include "support/RecordingOpener.h"

#include "support/TestHome.h"

#include <QFile>
#include <QTest>
#include <QUuid>

namespace velmora::test {

RecordingOpener::RecordingOpener() : m_oldPath(qgetenv("PATH")) {
    const QString bin = freshFolder(QStringLiteral("opener-") + QUuid::createUuid().toString(QUuid::Id128));
    m_record = bin + QStringLiteral("/opened");
    QFile opener(bin + QStringLiteral("/xdg-open"));
    if (opener.open(QIODevice::WriteOnly)) {
        opener.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" +
                     QFile::encodeName(m_record) + "'; done\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(bin) + ':' + m_oldPath);
}

RecordingOpener::~RecordingOpener() {
    qputenv("PATH", m_oldPath);
}

QStringList RecordingOpener::opened() const {
    QFile file(m_record);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList RecordingOpener::waitForOpened(int count, int timeoutMs) const {
    (void)QTest::qWaitFor([&] { return opened().size() >= count; }, timeoutMs);
    return opened();
}

} // namespace velmora::test
