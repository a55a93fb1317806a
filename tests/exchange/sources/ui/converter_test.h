#pragma once

#include "../source_samples.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "posting/posting_folders.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "support/ui/program_test.h"

#include <QFileInfo>

namespace qal {

/// The converter opened from the posting-file page of station 01, whose folder is c:\dekrety. The chart has the
/// revenue and VAT accounts of the default settings.
class ConverterTest : public ProgramTest {
protected:
    ConverterTest()
    {
        make_folder(drive_c("Dekrety"));
        save_settings(year_path(), PostingFolders{1, {"Faktury"}, {R"(c:\dekrety)"}});
        for (const char* account : {"702-0000-000000", "222-0000-000000"})
            book().insert(KONTA, {.konto = Account(account), .opis = "Sprzedaż"});
    }

    /// Copies a kept source into a folder of drive c:, made when missing.
    void copy_source(const QString& name, const QString& folder)
    {
        make_folder(drive_c(folder));
        copy_file(source_sample(name), path_in(drive_c(folder), QFileInfo(name).fileName()));
    }

    void open_converter()
    {
        open_main_window();
        click("01");
        click("Pliki z dekretami");
        click("Faktury");
        click("pliki cQAL");
        click("importuj dane");
        expect_window("Przygotowanie dekretów dla QAL");
    }

    /// The posting files that the page lists.
    QStringList listed() { return grid_column("grid_dk1", "Nazwa pliku"); }

    /// Posts a listed file under the date that its name proposes, or this one, and lets it be deleted.
    void post(const QString& name, const QString& date = {})
    {
        click_row("grid_dk1", row_with("grid_dk1", name));
        if (!date.isEmpty())
            fill("pole_data", date);
        click("Zaksięguj pod datą:");
        answer_yes("Czy usunąć plik źródłowy?");
    }

    /// The journal's debit and credit totals.
    std::pair<Amount, Amount> journal_totals()
    {
        std::pair<Amount, Amount> totals;
        for (const Zapis& line : book().rows(zapisy1).all())
            (line.strona == Side::wn ? totals.first : totals.second) += line.kwota;
        return totals;
    }

    /// The journal's debit turnover of the accounts that begin so.
    Amount debits_of(const QString& prefix)
    {
        Amount sum;
        for (const Zapis& line : book().rows(zapisy1).all())
            if (line.konto.text().startsWith(prefix) && line.strona == Side::wn)
                sum += line.kwota;
        return sum;
    }
};

} // namespace qal
