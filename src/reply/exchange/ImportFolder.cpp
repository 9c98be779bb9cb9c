#include "reply/exchange/ImportFolder.h"

#include "reply/exchange/ExchangeFiles.h"

namespace velmora {

ImportFolder::ImportFolder(const UserLibrary &library)
    : m_path(library.dataFolder() + QStringLiteral("/Velmora_back_import")) {
    m_ready = ExchangeFiles::removeEntry(m_path) && ExchangeFiles::makeFolder(m_path);
}

ImportFolder::~ImportFolder() {
    ExchangeFiles::removeEntry(m_path);
}

} // namespace velmora
