/*
 * Takes a bank file from the folder listing to the lines under review: it lists the candidates,
 * refuses unsuitable names, readies the folder for the postings and picks the reader for the
 * file's kind. StatementList then holds the lines that were read and changes them in place, by
 * index.
 */
#include "exchange/bank/statement_list.h"

#include "exchange/bank/mt940.h"
#include "exchange/bank/posting_lists.h"
#include "platform/files/paths.h"
#include "platform/values/text.h"

namespace qal {

std::vector<FileEntry> list_bank_files(const QString& folder, StatementKind kind, BankListing listing)
{
    if (kind == StatementKind::sheet_list)
        return list_files(folder, "*.xls");
    std::vector<FileEntry> files = list_files(folder, "*.txt");
    if (kind == StatementKind::tab_list && listing == BankListing::refreshed) {
        std::ranges::move(list_files(folder, "*.xxx"), std::back_inserter(files));
        // Each listing comes on its own, so without this sort the "*.xxx" files would all stand
        // after the "*.txt" ones.
        std::ranges::sort(files, {}, &FileEntry::name);
    }
    return files;
}

std::optional<Refusal> refuse_bank_file_name(const QString& name)
{
    if (!name.contains(u' '))
        return std::nullopt;
    return nic_z_tego("Nazwa pliku zawiera spacje - import niemożliwy...");
}

Result<QString> bank_postings_folder(const Paths& paths, const QString& year_folder, const BankSettings& settings)
{
    // Tested before the path is resolved, so a blank setting never leads to a folder being made.
    if (settings.bnk_deks.trimmed().isEmpty())
        return Refusal{"Określ położenie foldera, do którego wysłane zostaną dekrety", "Nie mogę wygenerować",
                       &BankSettings::bnk_deks};
    const QString folder = paths.resolve(settings.bnk_deks.trimmed(), year_folder);
    if (!try_make_folder(folder))
        return Refusal{"Nie mogę utworzyć foldera z dekretami\n" + folder, "Błąd..."};
    return folder;
}

Read<std::vector<StatementLine>> read_bank_file(const QString& path, StatementKind kind, const BankSettings& settings)
{
    // The text kinds are read into memory first, while a workbook is opened by its path. A kind
    // added without a case of its own would end up at read_sheet_list.
    switch (kind) {
    case StatementKind::mt940:
        return read_mt940(InputFile::read(path), settings);
    case StatementKind::tab_list:
        return read_tab_list(InputFile::read(path), settings);
    case StatementKind::sheet_list:
        break;
    }
    return read_sheet_list(path, settings);
}

void StatementList::correct(size_t index, const LineCorrection& correction)
{
    // An index past the end throws here, before anything is changed.
    StatementLine& line = lines_.at(index);
    line.opis_1 = fit(correction.opis_1, 50);
    line.opis_2 = fit(correction.opis_2, 50);
    line.konto = correction.konto;
    line.symbol_k = fit(correction.symbol_k, 2);
    line.dokument_k = fit(correction.dokument_k, 30);
    line.z_dnia_k = correction.z_dnia_k;
}

bool StatementList::renumber(size_t index, const QString& numer)
{
    // A copy, not a reference: the loop overwrites this very line, and the lines after it must
    // still be compared with the old number. Renaming "xxxxx" to "12" on one line of a list thus
    // reaches them all.
    const QString old = lines_.at(index).numer;
    const QString renamed = numer.trimmed();
    if (renamed == old.trimmed())
        return false;
    for (StatementLine& line : lines_)
        if (line.numer == old)
            line.numer = renamed;
    return true;
}

} // namespace qal
