// de_rar_eru NIP ACCOUNT DATE: looks a taxpayer up in the register of VAT taxpayers and leaves the answer, as UTF-8
// text, in c:\temp_qv\qv_nip.txt. ACCOUNT is a bank account to check, or "XX". When nobody is found the answer is one
// line, the reason.
//
// de_rar_eru NBP FROM TO: fetches the national bank's exchange-rate tables published from FROM to TO (yyyy.mm.dd)
// into c:\temp_qv\qv_nbp.txt, one tab-separated line per table and currency, in code page 1250. When the bank cannot
// be asked or gives no sensible answer, no file is left, so that the caller never stores part of a range.
//
// The addresses of both services and drive c: come from INSTALL.MEM of the current folder.

#include "companions/de_rar_eru/answer.h"
#include "companions/de_rar_eru/rates.h"
#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/values/clock.h"
#include "platform/values/error.h"
#include "shell/error_log.h"
#include "shell/installation.h"
#include "shell/start_up.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

namespace qal::de_rar_eru {
namespace {

constexpr std::chrono::seconds time_limit{20};

/// Keeps a failure's own words in the error log of the working root that the launch folder points to.
std::function<void(const Error&)> error_log(const Installation& installation)
{
    const QString launch_folder = QDir::currentPath();
    Paths paths;
    installation.place_drive_c(paths, launch_folder);
    const QString root = load_settings<RootPointer>(launch_folder).sys_dir.trimmed();
    const QString log = root.isEmpty() ? QString() : error_log_in(paths.resolve(root, launch_folder));
    return [log](const Error& error) { log_error(log, error, Clock().now()); };
}

/// The folder of the answers, made when missing.
QString answer_folder(const Installation& installation)
{
    const QString launch_folder = QDir::currentPath();
    Paths paths;
    installation.place_drive_c(paths, launch_folder);
    const QString folder = paths.resolve("c:\\temp_qv", launch_folder);
    make_folder(folder);
    return folder;
}

bool answer(const QString& nip, const QString& bank_account, Date day)
{
    const auto installation = load_settings<Installation>(QDir::currentPath());
    const QString folder = answer_folder(installation);
    const auto taxpayer = find_taxpayer(installation.line_wykaz_vat, nip, day, time_limit, error_log(installation));
    const QStringList lines = taxpayer ? answer_lines(*taxpayer, bank_account == u"XX" ? QString() : bank_account, day)
                                       : QStringList{taxpayer.refusal().text};
    replace_file(path_in(folder, "qv_nip.txt"), (lines.join("\r\n") + "\r\n").toUtf8());
    return bool(taxpayer);
}

bool answer_rates(Date from, Date to)
{
    const auto installation = load_settings<Installation>(QDir::currentPath());
    const QString path = path_in(answer_folder(installation), "qv_nbp.txt");
    remove_file(path);
    // The bank has no tables of days to come.
    const Date today = Date::parse(QDate::currentDate().toString("yyyy.MM.dd"));
    const auto lines =
        fetch_rate_lines(installation.line_kursy_nbp, from, std::min(to, today), time_limit, error_log(installation));
    if (!lines) {
        std::cerr << lines.refusal().text.toStdString() << '\n';
        return false;
    }
    replace_file(path, *lines);
    return true;
}

} // namespace
} // namespace qal::de_rar_eru

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const bool rates = arguments.value(1) == u"NBP";
    const qal::Date from = qal::Date::parse(arguments.value(2));
    const qal::Date day = qal::Date::parse(arguments.value(3));
    if (arguments.size() != 4 || day.is_empty() || (rates && from.is_empty())) {
        std::cerr << "Użycie: de_rar_eru NIP {RACHUNEK|XX} RRRR.MM.DD\n"
                     "       de_rar_eru NBP RRRR.MM.DD RRRR.MM.DD\n";
        return EXIT_FAILURE;
    }
    try {
        const bool answered =
            rates ? qal::de_rar_eru::answer_rates(from, day) : qal::de_rar_eru::answer(arguments[1], arguments[2], day);
        return answered ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const qal::Error& error) {
        std::cerr << error.text().toStdString() << '\n';
        return EXIT_FAILURE;
    }
}
