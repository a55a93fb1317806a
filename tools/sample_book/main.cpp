/*
 * Reads a folder and an optional number of lines from the command line and has the sample book
 * made there. Both a returned refusal and a thrown error end as a message on standard error and
 * exit code 1.
 */
#include "platform/values/error.h"
#include "sample_book/sample_book.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace {

int fail(const QString& reason)
{
    std::cerr << reason.toStdString() << '\n';
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    // Stays true only for one argument, or for two when the second is a number, so arguments[0]
    // exists wherever it is read.
    bool understood = arguments.size() == 1;
    const qint64 lines = arguments.size() == 2 ? arguments[1].toLongLong(&understood) : 0;
    if (!understood || arguments[0].startsWith(u'-'))
        return fail("Użycie: sample-book FOLDER [LICZBA_ZAPISÓW]");

    const QString folder = QDir(arguments[0]).absolutePath();
    try {
        if (const auto made = qal::make_sample_book(folder, lines); !made)
            return fail(made.refusal().text);
    } catch (const qal::Error& error) {
        return fail(error.text());
    }
    std::cout << "Przykładowa księga jest w " << folder.toStdString() << ". Użytkownik " << qal::sample_login
              << " wybiera hasło przy pierwszym logowaniu.\n";
    return 0;
}
