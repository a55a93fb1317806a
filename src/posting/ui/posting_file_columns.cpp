/*
 * Builds the column lists for the posting-file page's grids of files, documents and lines. Each
 * column pairs a caption and a width with a field or a function that makes the cell from a row.
 * The document and line lists depend on FileView: they start from a common set and gain further
 * columns for a file as it was read. The page therefore has to set the columns again whenever it
 * changes the view.
 */
#include "posting/ui/posting_file_columns.h"

#include "ledger/accounts.h"

namespace qal {
namespace {

// The two amount columns share one field and differ by side. A line of 120 on Side::wn shows 120
// in that column and a blank in the other; a line whose side is not known is blank in both.
ui::Column<Dekret> amount_column(Side side)
{
    const auto amount = [side](const Dekret& line) {
        return line.strona.known() == side ? ui::cell_text(Number(line.kwota)) : QString();
    };
    return {"Kwota " + side.text(), 100, amount, ui::Align::right};
}

// With symbol_k "FV" and dokument_k " 12 " the cell reads "FV/12", two spaces and the date. Only
// the document number is trimmed.
QString settlement_key(const Dekret& line)
{
    return line.symbol_k + '/' + line.dokument_k.trimmed() + "  " + line.z_dnia_k.text();
}

} // namespace

std::vector<ui::Column<FileEntry>> file_columns()
{
    return {
        {"Nazwa pliku", 130, &FileEntry::name},
        {"Rozmiar", 60, &FileEntry::size},
        {"Data utworz.", 82, [](const FileEntry& file) { return file.modified.date(); }},
        {"Godz.utworz.", 82, [](const FileEntry& file) { return file.modified.time_text(); }},
    };
}

std::vector<ui::Column<FileDocument>> file_document_columns(FileView view)
{
    std::vector<ui::Column<FileDocument>> columns{
        {"Symb.", 45, [](const FileDocument& document) { return document.key.symbol; }},
        {"Doument", 130, [](const FileDocument& document) { return document.key.dokument; }},
        {"Z dnia", 76, [](const FileDocument& document) { return document.key.z_dnia; }},
        {"Obroty WN", 95, [](const FileDocument& document) { return document.turnover.wn; }},
        {"Obroty MA", 95, [](const FileDocument& document) { return document.turnover.ma; }},
    };
    // The rewritten view ends with six columns, the full one with ten.
    if (view == FileView::rewritten)
        columns.emplace_back("Err.", 35, &FileDocument::error);
    else
        columns.insert(columns.end(), {{"Pozycja", 55, &FileDocument::pozycja},
                                       {"Err", 32, &FileDocument::error},
                                       {"System", 55, &FileDocument::system},
                                       {"Num.ew.", 62, &FileDocument::num_ewid},
                                       {"Ext.ID", 85, &FileDocument::dok_id}});
    return columns;
}

// The name column keeps a reference to the book, so the book must outlive the grid that uses these
// columns.
std::vector<ui::Column<Dekret>> file_line_columns(const Book& book, FileView view)
{
    const bool in_full = view == FileView::as_read;
    std::vector<ui::Column<Dekret>> columns{
        {"Konto", 135,
         [](const Dekret& line) { return line.wskaznik.text().left(2).trimmed() + ' ' + fun_ko(line.konto); }},
        {"Nazwa", 200, [&book](const Dekret& line) { return knt_ops(book, line.konto); }},
        {"Opis", 200, [](const Dekret& line) { return line.opis.trimmed() + ' ' + line.opis_2.trimmed(); }},
        amount_column(Side::wn),
        amount_column(Side::ma),
        {"Nr.Tr.", 160, settlement_key},
    };
    // The order of these steps is the order on screen: the categories stand before the currency
    // amount, and the date comes last.
    if (in_full)
        columns.insert(columns.end(), {{"Kat-1", 60, &Dekret::kat_1}, {"Kat-2", 60, &Dekret::kat_2}});
    columns.insert(columns.end(), {{"Kwota dew.", 85, &Dekret::ilosc},
                                   {in_full ? "Wal." : "Waluta", 50, &Dekret::waluta},
                                   {"Nazwa-1", 160, &Dekret::nazwa_1},
                                   {"Nazwa-2", 160, &Dekret::nazwa_2},
                                   {"Nazwa-3", 160, &Dekret::nazwa_3},
                                   {"Nazwa-4", 160, &Dekret::nazwa_4}});
    if (in_full)
        columns.emplace_back("Z dnia", 76, &Dekret::z_dnia);
    return columns;
}

} // namespace qal
