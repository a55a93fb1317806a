#include "exchange/tools/predecessor_import.h"

#include "ledger/recoding.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/store/schema.h"
#include "platform/values/error.h"
#include "shell/book.h"
#include "shell/polish_letters.h"
#include "shell/structure.h"
#include "shell/tables/carried.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/journal.h"
#include "shell/tables/registers.h"
#include "shell/tables/settlements.h"
#include "shell/tables/users.h"

#include <algorithm>
#include <array>

namespace qal {
namespace {

constexpr auto wrong_folder = "CHYBA WPISAŁEŚ ZŁY KATALOG !";

constexpr std::array<AnyTable, 26> replaced{ZAPISY,   KONTA,    CALY_ROK, SYMBOLE, TAB_KUR,  KODY,   LISTA_FK,
                                            LISTA_NZ, LISTA_PL, TYP_KONT, KS_AUT,  NAZWY,    ADRESY, R_ZAKUP,
                                            R_SPRZED, REJESTRY, ADR_KNT,  ARCH_PL, REJ_LIST, PLAN,   NOT_ARCH,
                                            NOT_PART, ALT_KNT,  ALT_RAP,  KATEGOR, DEK_AUT};

QString dbf_of(const QString& folder, const AnyTable& table)
{
    return path_in(folder, table.name + QString(".DBF"));
}

/// The DOS tables carry no trustworthy mark, so their bytes are taken as the program's own page and the Polish
/// letters of the descriptive texts recoded afterwards: `decode` keeps the bytes that page leaves undefined.
Read<DbfRecords> open_dos_table(const QString& file)
{
    try {
        return DbfRecords::open(file, CodePage::windows_1250);
    } catch (const Error& error) {
        return Unreadable{file, error.message()};
    }
}

/// Appends the rows of one DOS table a batch at a time, so that a journal is never held whole, with the Polish
/// letters of its descriptive texts recoded from `letters`, unless that is none. A number too wide for the book's field
/// refuses the table.
Result<> fill_table(Book& book, const AnyTable& table, const QString& file, DosLetters letters)
{
    constexpr qint64 batch_size = 5000;
    auto records = open_dos_table(file);
    if (!records)
        return records.refusal().refusal();
    const QStringList described = letters == DosLetters::none ? QStringList() : described_fields(table);
    const CodePage from = letters == DosLetters::mazovia ? CodePage::mazovia : CodePage::latin_852;
    while (!records->at_end()) {
        auto batch = records->next(batch_size);
        if (!batch)
            return batch.refusal().refusal();
        for (const QString& name : described) {
            const int column = batch->column_of(name);
            for (std::vector<Value>& row : batch->rows)
                if (QString* text = column < 0 ? nullptr : std::get_if<QString>(&row[size_t(column)]))
                    *text = cnv_pl(*text, from, CodePage::windows_1250);
        }
        try {
            insert_rows_by_name(book, table, batch->fields, batch->rows);
        } catch (const Error& error) {
            if (error.kind() != ErrorKind::overflow)
                throw;
            return Unreadable{file, error.message()}.refusal();
        }
    }
    return {};
}

bool has_catalogue_form(const Book& book, const AnyTable& table)
{
    return has_table(book, table.name) && matches_definition(book, table);
}

} // namespace

std::span<const AnyTable> predecessor_tables()
{
    return replaced;
}

Result<> check_predecessor_import(const QString& typed, const QString& source, const QString& target)
{
    if (typed.trimmed().isEmpty())
        return Refusal{"Wpisz właściwą ścieżkę do katalogu z poprzednią wersją QAL i powtórz wczytywanie", wrong_folder,
                       PredecessorImportPart::source};
    if (!file_exists(dbf_of(source, ZAPISY)))
        return Refusal{"Nie mogę odnaleźć pliku: " + typed + ZAPISY.name + ".DBF", wrong_folder,
                       PredecessorImportPart::source};
    if (!Book::exists(target))
        return Refusal{"Nie mogę odnaleźć pliku: " + Book::file_in(target), "CHYBA PODAŁEŚ BŁĘDNĄ ŚCIEŻKĘ DO WIN_QAL!",
                       PredecessorImportPart::year};
    return {};
}

Result<> check_predecessor_target(const Book& book)
{
    // An amount stored at other decimals would come out scaled, and a field that the table lacks fails the import.
    // The structure verification brings the tables to their form, and builds the tags with them.
    if (!std::ranges::all_of(replaced, [&](const AnyTable& table) { return has_catalogue_form(book, table); }))
        return Refusal{"Skorzystaj z opcji 'weryfikacja struktur", "Ta opcja nie wystarczy"};
    return {};
}

Result<QStringList> import_predecessor(Book& book, const QString& source, DosLetters letters, const Progress& progress)
{
    if (auto checked = check_predecessor_target(book); !checked)
        return checked.refusal();

    QStringList absent;
    Transaction transaction = book.write();
    // Every tag is built anew at the end, and rows go in faster without them.
    inde_dbf(book, Indexing::drop);
    for (const AnyTable& table : replaced) {
        progress(table.name);
        book.zap(table);
        const QString file = dbf_of(source, table);
        if (!file_exists(file)) {
            absent.append(table.name);
            continue;
        }
        if (auto filled = fill_table(book, table, file, letters); !filled)
            return filled.refusal();
    }
    // Each user chooses a new password at the next login.
    book.set(book.rows(KODY), &Kod::pasword, QString());
    if (letters != DosLetters::none)
        progress(recoding_notice);
    inde_dbf(book, Indexing::build);
    transaction.commit();
    return absent;
}

} // namespace qal
