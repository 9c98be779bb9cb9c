// The kept inputs of the keyed-archive fuzz target, replayed through the readers on every test run.
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/PropertyList.h"
#include "support/FuzzCorpus.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ArchiveCorpus, EveryKeptInputDecodesOrSaysItDoesNotAndWhatDecodesWritesBackTheSame) {
    const QList<std::pair<QString, QByteArray>> inputs = test::fuzzCorpus(QStringLiteral("archive"));
    ASSERT_FALSE(inputs.isEmpty()) << "the corpus is missing";
    for (const auto &[name, bytes] : inputs) {
        QString why;
        if (const std::optional<PlistValue> value = PropertyList::read(bytes, &why)) {
            const QByteArray written = PropertyList::writeBinary(*value);
            ASSERT_FALSE(written.isEmpty()) << name.toStdString();
            EXPECT_TRUE(PropertyList::readBinary(written) == value) << name.toStdString();
        } else {
            EXPECT_TRUE(why.startsWith(QStringLiteral("does not decode"))) << name.toStdString();
        }
        why.clear();
        if (!ArchiveReader::readValue(bytes, &why)) {
            EXPECT_TRUE(why.startsWith(QStringLiteral("does not decode"))) << name.toStdString();
        }
    }
}

} // namespace
} // namespace velmora
