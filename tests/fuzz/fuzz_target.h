#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <string>
#include <vector>

// A fuzz target hands one input to one of our readers of other programs' files. Built for libFuzzer (QAL_LIBFUZZER)
// it is a program of its own that the fuzzer drives; in the ordinary build every target is enrolled, and a test
// replays its corpus, so that the targets keep compiling and the inputs that once broke a reader stay harmless.
// What the readers give is dropped: a target looks only for faults.
//
//     QAL_FUZZ_TARGET(mt940)
//     {
//         (void)read_mt940(InputFile{"wyciag.txt", input}, settings());
//     }

namespace qal {
class Book;
}

namespace qal::fuzz {

/// What a target does with one input, in `input`.
using Target = void (*)(const QByteArray& input);

/// Runs the target on the input. A reader may accept the input, refuse it, or throw an error that blames the input;
/// anything else, the text of which this returns, is a fault of ours.
std::string fault_of(Target target, const QByteArray& input);

/// Makes the target known to the test of the corpora; true.
bool enrol(const char* name, Target target);
/// The enrolled targets by name.
const std::map<std::string, Target>& targets();

/// A folder of this process alone for readers that want a path, in memory where the system has it.
QString scratch();
/// The content as the file of this name in `scratch()`; a file of the name from an earlier input is replaced.
QString as_file(const QString& name, const QByteArray& content);

/// An empty book with a few accounts, in `scratch()`. A target that writes to it does so in a
/// transaction that it rolls back.
Book& book();

/// The input cut at each line "=====" into exactly `count` pieces, the missing ones empty: one input for the
/// readers that take several files at once.
std::vector<QByteArray> pieces(const QByteArray& input, int count);

/// libFuzzer's entry; ends the process on a fault, which the fuzzer then reports with its input.
int take(Target target, const unsigned char* data, size_t size);

} // namespace qal::fuzz

#ifdef QAL_LIBFUZZER
#define QAL_FUZZ_TARGET(name)                                                     \
    static void name##_input(const QByteArray& input);                            \
    extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) \
    {                                                                             \
        return qal::fuzz::take(name##_input, data, size);                         \
    }                                                                             \
    static void name##_input(const QByteArray& input)
#else
#define QAL_FUZZ_TARGET(name)                                                                   \
    static void name##_input(const QByteArray& input);                                          \
    [[maybe_unused]] static const bool name##_enrolled = qal::fuzz::enrol(#name, name##_input); \
    static void name##_input(const QByteArray& input)
#endif
