#include "fuzz/fuzz_target.h"
#include "support/outside.h"

#include <QDirIterator>
#include <gtest/gtest.h>

namespace qal::fuzz {
namespace {

// Each target on every input of its corpus: the test files that seed the fuzzer, and the inputs that it found to
// break a reader once. The fuzzer itself runs in ./stress.
TEST(FuzzCorpus, EveryTargetTakesItsCorpusWithoutFault)
{
    ASSERT_FALSE(targets().empty());
    for (const auto& [name, target] : targets()) {
        int inputs = 0;
        QDirIterator files(test_sample("fuzz/corpus/" + QString::fromStdString(name)), QDir::Files);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
            EXPECT_EQ(fault_of(target, file.readAll()), "") << qPrintable(path);
            ++inputs;
        }
        EXPECT_GT(inputs, 0) << name << " has no corpus";
    }
}

} // namespace
} // namespace qal::fuzz
