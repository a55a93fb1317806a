// qv_qal_convert FILE VARIANT: turns another program's export file of sales invoices into the fixed-width answer
// plik.txt, one invoice a line, in the folder that QAL_TEMP_QV names. On failure the reason goes to the error stream
// and no answer is left.

#include "companions/qv_qal_convert/invoice_register.h"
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
    if (arguments.size() != 3)
        return fail(QString("Użycie: qv_qal_convert PLIK %1").arg(qal::qv_qal_convert::register_variant));
    try {
        const auto answer = qal::qv_qal_convert::convert(
            arguments[1], arguments[2], qEnvironmentVariable(qal::qv_qal_convert::answer_folder_variable));
        if (!answer)
            return fail(answer.refusal().text);
        std::cout << answer->toStdString() << '\n';
        return EXIT_SUCCESS;
    } catch (const qal::Error& error) {
        return fail(error.text());
    }
}
