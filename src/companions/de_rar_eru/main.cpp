// de_rar_eru NIP ACCOUNT DATE: looks a taxpayer up in the register of VAT taxpayers and leaves the answer, as UTF-8
// text, in c:\temp_qv\qv_nip.txt. ACCOUNT is a bank account to check, or "XX". When nobody is found the answer is one
// line, the reason. The register's address and drive c: come from INSTALL.MEM of the current folder.

#include "companions/de_rar_eru/answer.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/values/error.h"
#include "shell/installation.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace qal::de_rar_eru {
namespace {

constexpr std::chrono::seconds time_limit{20};

bool answer(const QString& nip, const QString& bank_account, Date day)
{
    const QString launch_folder = QDir::currentPath();
    const auto installation = load_settings<Installation>(launch_folder);
    Paths paths;
    installation.place_drive_c(paths, launch_folder);
    const QString folder = paths.resolve("c:\\temp_qv", launch_folder);
    make_folder(folder);

    const auto taxpayer = find_taxpayer(installation.line_wykaz_vat, nip, day, time_limit);
    const QStringList lines = taxpayer ? answer_lines(*taxpayer, bank_account == u"XX" ? QString() : bank_account, day)
                                       : QStringList{taxpayer.refusal().text};
    replace_file(path_in(folder, "qv_nip.txt"), (lines.join("\r\n") + "\r\n").toUtf8());
    return bool(taxpayer);
}

} // namespace
} // namespace qal::de_rar_eru

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qal::Date day = qal::Date::parse(arguments.value(3));
    if (arguments.size() != 4 || day.is_empty()) {
        std::cerr << "Użycie: de_rar_eru NIP {RACHUNEK|XX} RRRR.MM.DD\n";
        return EXIT_FAILURE;
    }
    try {
        return qal::de_rar_eru::answer(arguments[1], arguments[2], day) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const qal::Error& error) {
        std::cerr << error.text().toStdString() << '\n';
        return EXIT_FAILURE;
    }
}
