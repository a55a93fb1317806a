/*
 * Builds a complete launch folder in stages: the year's book and the company settings under a
 * temporary name, then the rename to the working root, and last the settings in the launch folder
 * that lead to it. Existing data is refused before anything is written.
 */
#include "sample_book/sample_book.h"

#include "platform/files/files.h"
#include "platform/files/settings.h"
#include "platform/values/error.h"
#include "sample_book/firm.h"
#include "sample_book/journals.h"
#include "shell/company.h"
#include "shell/fiscal_year.h"
#include "shell/month_file.h"
#include "shell/seeds.h"
#include "shell/start_up.h"
#include "shell/structure.h"
#include "shell/version.h"

#include <QDir>

namespace qal {

namespace {

constexpr auto root_name = "dane";

void make_year(const QString& folder, qint64 lines)
{
    make_folder(folder);
    Book book(folder, Book::Use::exclusive);
    FiscalYear year = FiscalYear::calendar(sample_year);

    // Structure, seeds and journal share one transaction, so an exception on the way leaves none
    // of them committed. The settings, month file and version stamp follow only after the commit.
    Transaction transaction = book.write();
    build_structure(book);
    book.set_active_month(year.first);
    seed_book(book);
    sample::add_base_data(book);
    if (lines == 0)
        sample::post_half_year(book, year);
    else
        sample::fill_large_journal(book, year, lines);
    transaction.commit();

    save_settings(folder, year);
    mend_month_file(book);
    stamp_version(folder);
}

} // namespace

Result<> make_sample_book(const QString& folder, qint64 lines)
{
    const QString root = path_in(folder, root_name);
    // Zero asks for the half year. One is refused because the shortest document has two lines.
    if (lines < 0 || lines == 1)
        return nic_z_tego("Dziennik musi mieć co najmniej dwa zapisy.");
    if (folder_exists(root) || file_exists(settings_path<RootPointer>(folder)))
        return nic_z_tego("Folder " + folder + " ma już swoje dane.");

    // Made under another name, so that an interrupted run leaves nothing that passes for a book.
    const QString unfinished = root + ".unfinished";
    // Clears what an interrupted run may have left, so that the year starts in an empty place.
    QDir(unfinished).removeRecursively();
    make_year(unfinished + u'/' + QString::number(sample_year), lines);
    const ServedCompany company = sample::company();
    save_settings(unfinished, company);
    // The book is closed by now, as it was local to make_year.
    if (!QDir().rename(unfinished, root))
        throw Error(ErrorKind::io, "Nie można utworzyć folderu.", root);

    // Loaded before it is saved, so that only the address changes and the other settings are kept.
    Installation installation = load_settings<Installation>(folder);
    installation.line_adr = company.foa_adr;
    save_settings(folder, installation);
    save_settings(folder, RootPointer{root_name});
    return {};
}

QString sample_year_folder(const QString& folder)
{
    return path_in(path_in(folder, root_name), QString::number(sample_year));
}

} // namespace qal
