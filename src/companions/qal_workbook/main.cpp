// qal-workbook FILE: writes the rows of the first sheet of an Excel 5 or Excel 97 workbook to the standard output
// in the form of sheet_stream.h. A workbook that cannot be read gives the reason on the error stream and the exit
// status 2; the program that started it takes any other ending, a crash among them, for an unreadable file too.

#include "companions/qal_workbook/first_sheet.h"
#include "platform/files/sheet_stream.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "Użycie: qal-workbook PLIK\n";
        return 1;
    }
    const auto rows = qal::workbook::first_sheet(arguments[1]);
    if (!rows) {
        std::cerr << rows.refusal().message.toStdString() << '\n';
        return qal::unreadable_workbook_status;
    }
    const QByteArray stream = qal::sheet_stream(*rows);
    return std::fwrite(stream.constData(), 1, size_t(stream.size()), stdout) == size_t(stream.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
