#include "shortcut/KQSValueTransformer.h"

#include "shortcut/KQSArchiveTransformer.h"
#include "shortcut/KQSDictionaryTransformer.h"

#include <QHash>
#include <QMutex>

namespace velmora {
namespace {

QMutex registryMutex;

QHash<QString, std::shared_ptr<const KQSValueTransformer>> &registry() {
    static QHash<QString, std::shared_ptr<const KQSValueTransformer>> transformers{
        {KQSValueTransformer::kArchiveTransformerName, std::make_shared<KQSArchiveTransformer>()},
        {KQSDictionaryTransformer::kName, std::make_shared<KQSDictionaryTransformer>()},
    };
    return transformers;
}

} // namespace

void KQSValueTransformer::setValueTransformer(const std::shared_ptr<const KQSValueTransformer> &transformer,
                                              const QString &name) {
    QMutexLocker lock(&registryMutex);
    if (transformer) {
        registry().insert(name, transformer);
    } else {
        registry().remove(name);
    }
}

std::shared_ptr<const KQSValueTransformer> KQSValueTransformer::valueTransformerForName(const QString &name) {
    QMutexLocker lock(&registryMutex);
    return registry().value(name);
}

} // namespace velmora
