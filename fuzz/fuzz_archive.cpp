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
    (void)ReplyModel::unarchive(bytes);
    (void)ConfigModel::fromArchive(bytes);
    (void)AttributedTextEdit::fragmentOf(bytes);
    (void)ReplyTableView::lastArchivedRow(bytes);
    (void)KQSArchiveTransformer().transformedValue(PlistValue(bytes));
    return 0;
}
