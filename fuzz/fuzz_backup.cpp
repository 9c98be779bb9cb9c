// A backup archive over any bytes, imported the way the Backup page imports a file the user chose, into a
// library of its own in a temporary home. An input is the whole archive, or the settings and the database
// that are packed into one (FuzzPackages).
#include "FuzzPackages.h"
#include "Fuzzing.h"
#include "platform/defaults/DefaultsStore.h"
#include "reply/exchange/BackupArchive.h"
#include "reply/store/KXCacheTools.h"

#include <cstdint>
#include <memory>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static fuzz::FuzzFile file;
    static const QString home = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    static KXCacheTools store(home + QStringLiteral("/reply.sqlite"));
    static const std::shared_ptr<DefaultsStore> defaults =
        std::make_shared<DefaultsStore>(home + QStringLiteral("/defaults.plist"));
    const UserLibrary library{&store, defaults};
    test::FuzzPackages::writeBackup(file.path(),
                                    QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    (void)BackupArchive::importFromUrl(library, file.path(), BackupItems{true, true});
    return 0;
}
