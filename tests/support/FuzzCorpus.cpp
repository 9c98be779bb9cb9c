#include "support/FuzzCorpus.h"

#include <QDir>
#include <QFile>

namespace velmora::test {

QList<std::pair<QString, QByteArray>> fuzzCorpus(const QString &target) {
    QList<std::pair<QString, QByteArray>> inputs;
    const QDir folder(QStringLiteral(VELMORA_SOURCE_DIR "/fuzz/corpus/") + target);
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            inputs.append({name, file.readAll()});
        }
    }
    return inputs;
}

} // namespace velmora::test
