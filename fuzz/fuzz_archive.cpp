// Property lists and keyed archives over any bytes: the readers, every decoder of a record that comes from
// outside (backups, the clipboard, a drag, stored defaults), and a round trip of what did decode.
#include "Fuzzing.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/PropertyList.h"
#include "reply/picker/ReplyTableView.h"
#include "reply/store/ReplyModel.h"
#include "settings/ConfigModel.h"
#include "shortcut/KQSArchiveTransformer.h"
#include "widgets/text/AttributedTextEdit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<PlistValue> value = PropertyList::read(bytes)) {
        // What we read, we can write, and it reads back the same.
        const QByteArray written = PropertyList::writeBinary(*value);
        const std::optional<PlistValue> again = PropertyList::readBinary(written);
        if (written.isEmpty() || !again || *again != *value) {
            std::fprintf(stderr, "a property list does not read back as it was written\n");
            std::abort();
        }
        (void)PropertyList::writeXml(*value);
    }
    (void)ArchiveReader::readValue(bytes);
    // A record that decodes is stored again as we write it, and must read back the same.
    if (const std::optional<ReplyModel> reply = ReplyModel::unarchive(bytes)) {
        const std::optional<QByteArray> again = reply->archived();
        if (again && ReplyModel::unarchive(*again) != reply) {
            std::fprintf(stderr, "a reply does not read back as it was archived\n");
            std::abort();
        }
    }
    if (const std::optional<ConfigModel> config = ConfigModel::fromArchive(bytes)) {
        if (ConfigModel::fromArchive(config->archive()) != config) {
            std::fprintf(stderr, "a settings record does not read back as it was archived\n");
            std::abort();
        }
    }
    (void)AttributedTextEdit::fragmentOf(bytes);
    (void)ReplyTableView::lastArchivedRow(bytes);
    (void)KQSArchiveTransformer().transformedValue(PlistValue(bytes));
    return 0;
}
