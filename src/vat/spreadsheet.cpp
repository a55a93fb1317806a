/*
 * Exports the entries of one VAT register to an XLS workbook. The rows are first gathered in
 * memory under a read transaction, which has ended by the time the folder and the file are made.
 * An Error thrown while making those two comes back as a refusal, so the caller learns of it from
 * the Result.
 */
#include "vat/spreadsheet.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/values/error.h"
#include "shell/numbers.h"
#include "vat/entry_tables.h"

namespace qal {
namespace {

// copy_by_name fills these fields from the rows of the register tables, so a renamed field loses
// its source. opis_kontr and nip are the exception, being set from the contractor lookup.
#define EXPORTED_ENTRY_FIELDS(FIELD) \
    FIELD(rok, N<4>)                 \
    FIELD(miesiac, N<2>)             \
    FIELD(data_wp, D)                \
    FIELD(data_sp, D)                \
    FIELD(data, D)                   \
    FIELD(dokument, C<30>)           \
    FIELD(kontrahent, N<6>)          \
    FIELD(opis_kontr, C<100>)        \
    FIELD(nip, C<14>)                \
    FIELD(brutto, N<16, 2>)          \
    FIELD(netto_23, N<16, 2>)        \
    FIELD(netto_22, N<16, 2>)        \
    FIELD(netto_8, N<16, 2>)         \
    FIELD(netto_7, N<16, 2>)         \
    FIELD(netto_5, N<16, 2>)         \
    FIELD(vat_23, N<16, 2>)          \
    FIELD(vat_22, N<16, 2>)          \
    FIELD(vat_8, N<16, 2>)           \
    FIELD(vat_7, N<16, 2>)           \
    FIELD(vat_5, N<16, 2>)           \
    FIELD(netto_0, N<16, 2>)         \
    FIELD(netto_zw, N<16, 2>)        \
    FIELD(netto_np, N<16, 2>)
QAL_ROW(ExportedEntry, EXPORTED_ENTRY_FIELDS);

std::vector<ExportedEntry> exported_entries(const Book& book, const VatRegister& exported)
{
    // Read from the field's declaration, so the cut of the names follows when C<100> is changed.
    const int name_width = field_of(&ExportedEntry::opis_kontr).width;
    Transaction reading = book.read();
    std::vector<ExportedEntry> entries;
    with_entry_table(exported.kind, [&]<class Row>(EntryTable<Row> table) {
        // The key holds the register number alone, so entries of every year and month are taken.
        book.rows(table.by_period).key(exported.number).for_each([&](const Row& row) {
            ExportedEntry& entry = entries.emplace_back(copy_by_name<ExportedEntry>(row));
            // Done after the copy, so that the looked-up contractor replaces anything that the row
            // brought along under the same names. The joined names are cut to the width of the
            // column, now 100 characters.
            entry.opis_kontr = rej_kli(book, RegisterKey::of(row), ContractorPart::names).left(name_width);
            entry.nip = rej_kli(book, RegisterKey::of(row), ContractorPart::nip);
        });
    });
    return entries;
}

} // namespace

QString workbook_name(const VatRegister& exported)
{
    return "REJ_" + kind_letter(exported.kind) + '_' + strzero(exported.number, 2);
}

Result<> export_register(const Book& book, const VatRegister& exported, const QString& folder)
{
    const QString failure = "Nie mogę utworzyć pliku w podanej lokalizacji...";
    // Tested before the book is read, so a missing folder name costs no work.
    if (folder.isEmpty())
        return nic_z_tego(failure);

    // Stands outside the try block: an Error from reading the book is passed on and not reported
    // as a failure to create the file.
    const auto entries = exported_entries(book, exported);
    try {
        // The folder has to exist before the workbook can be written into it.
        make_folder(folder);
        write_xls(path_in(folder, workbook_name(exported) + ".XLS"), entries);
    } catch (const Error& error) {
        return nic_z_tego(failure + '\n' + error.text());
    }
    return {};
}

} // namespace qal
