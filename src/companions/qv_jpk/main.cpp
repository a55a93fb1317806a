// QV_JPK MODE FOLDER FILE: completes a JPK_V7 file with the VAT return. Prints the path of the new file, or on the
// error stream the reason why there is none.

#include "companions/qv_jpk/completion.h"
#include "platform/values/error.h"

#include <QCoreApplication>

#include <iostream>

namespace {

int fail(const QString& reason)
{
    std::cerr << reason.toStdString() << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4)
        return fail("Użycie: QV_JPK QAL_DEC_{M|K}{21|22} FOLDER PLIK_JPK");

    try {
        const auto completed = qal::qv_jpk::complete_return(arguments[1], arguments[2], arguments[3]);
        if (!completed)
            return fail(completed.refusal().text);
        std::cout << completed->toStdString() << '\n';
        return EXIT_SUCCESS;
    } catch (const qal::Error& error) {
        return fail(error.text());
    }
}
