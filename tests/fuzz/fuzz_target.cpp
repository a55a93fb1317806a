/*
 * Runs a target on one input and turns whatever it throws into a verdict, an empty string meaning
 * no fault. The corpus test finds targets through the enrolled map, while the fuzzer enters
 * through `take`; both judge by `fault_of`. The scratch folder and the book are made on first use
 * and shared by later inputs, so a target must undo what it changes there.
 */
#include "fuzz/fuzz_target.h"

#include "platform/files/files.h"
#include "platform/values/error.h"
#include "shell/account_mask.h"
#include "shell/book.h"
#include "shell/structure.h"
#include "shell/tables/chart.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace qal::fuzz {
namespace {

std::map<std::string, Target>& enrolled()
{
    // Enrolment runs while other files' statics are initialised, in no fixed order; a static
    // inside the function exists by the first call.
    static std::map<std::string, Target> targets;
    return targets;
}

bool blames_input(const std::exception& failure)
{
    // Null for exceptions outside `Error`, such as `std::logic_error`, which therefore count as
    // faults.
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error && error->kind() != ErrorKind::internal && error->kind() != ErrorKind::damaged;
}

} // namespace

std::string fault_of(Target target, const QByteArray& input)
{
    try {
        target(input);
    } catch (const std::exception& failure) {
        if (!blames_input(failure))
            return std::string("an error that does not blame the input: ") + failure.what();
    } catch (...) {
        return "an exception of no known type";
    }
    return {};
}

bool enrol(const char* name, Target target)
{
    enrolled()[name] = target;
    return true;
}

const std::map<std::string, Target>& targets()
{
    return enrolled();
}

QString scratch()
{
    static const QTemporaryDir folder(QDir("/dev/shm").isReadable() ? "/dev/shm/qal-fuzz-XXXXXX"
                                                                    : QDir::tempPath() + "/qal-fuzz-XXXXXX");
    return folder.path();
}

QString as_file(const QString& name, const QByteArray& content)
{
    const QString path = scratch() + '/' + name;
    // Without the sync of `replace_file`, which would take most of the time.
    QFile file(path);
    // A short write throws too, and as a `std::runtime_error` it is reported as a fault.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

Book& book()
{
    static Book* const book = [] {
        const QString folder = scratch() + "/ROK2025";
        QDir().mkpath(folder);
        auto* made = new Book(folder, Book::Use::exclusive);
        build_structure(*made);
        // Committed here, so that the rollback of a target's own transaction leaves the accounts
        // in place.
        Transaction added = made->write();
        for (const char* account : {"130", "201", "201-0001", "202", "202-0001", "221", "222", "400", "700"})
            made->insert(KONTA, {.konto = fill_knt(account), .opis = "Konto"});
        added.commit();
        return made;
    }();
    return *book;
}

std::vector<QByteArray> pieces(const QByteArray& input, int count)
{
    std::vector<QByteArray> cut;
    qsizetype from = 0;
    // Stops one short of `count`, so further separators stay in the last piece: with 2, "a", "b"
    // and "c" give "a" and "b\n=====\nc".
    while (int(cut.size()) < count - 1) {
        const qsizetype at = input.indexOf("\n=====\n", from);
        if (at < 0)
            break;
        cut.push_back(input.mid(from, at - from));
        from = at + 7;
    }
    cut.push_back(input.mid(from));
    cut.resize(count);
    return cut;
}

int take(Target target, const unsigned char* data, size_t size)
{
    // Static because QCoreApplication keeps references to these for its whole life.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QCoreApplication application(argc, argv);
    const std::string fault = fault_of(target, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

} // namespace qal::fuzz
