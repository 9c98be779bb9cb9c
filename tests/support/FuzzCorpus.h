#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace velmora::test {

/// The kept inputs of a fuzz target (fuzz/corpus/<target>): the seeds and every input that once found a
/// fault, as (file name, bytes), so that the normal tests replay them through the readers on every run.
[[nodiscard]] QList<std::pair<QString, QByteArray>> fuzzCorpus(const QString &target);

} // namespace velmora::test
