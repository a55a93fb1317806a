/*
 * Changes journal lines and whole documents on behalf of a window that holds a line as it was when
 * opened. Editing a line or marking a document opens a writing transaction, finds the line again
 * by record number, and refuses if its document key has changed since. In both, every refusal
 * comes before the first write. The lines of a document are found by the year, month, station and
 * position of any one of them, so a correction leaves those four fields alone.
 */
#include "ledger/journal_edits.h"

#include "ledger/accounts.h"
#include "ledger/journal.h"
#include "ledger/renumbering.h"
#include "shell/book.h"
#include "shell/categories.h"
#include "shell/numbers.h"
#include "shell/tables/documents.h"
#include "shell/user.h"

namespace qal {
namespace {

// Any line of the document will do as `line`, since its own number is not part of the key. The
// result includes that line too.
Query<Zapis> lines_beside(const Book& book, const Zapis& line, bool with_deleted)
{
    return document_lines(book, JournalKey::of(line)).with_deleted(with_deleted);
}

/// A window may stay open while documents are renumbered, and its key would then name another document.
Result<Zapis> still_there(const Book& book, const Zapis& opened)
{
    const auto line = book.record(ZAPISY, opened.recno);
    // The record number finds the line wherever it has moved, and the key then tells whether it
    // still belongs to the document shown in the window. The line's number within the document is
    // not compared.
    if (!line || JournalKey::of(*line) != JournalKey::of(opened))
        return nic_z_tego("Ten dekret ma już inny numer w dzienniku, otwórz go ponownie...");
    return *line;
}

/// Year/month/station/position, as the entry view names a document.
QString full_reference(const Zapis& line)
{
    // Year 2024, month 3, station 1 and position 57 give 2024/03/01/000057.
    return strzero(line.rok, 4) + '/' + strzero(line.miesiac, 2) + '/' + strzero(line.stanowisko, 2) + '/' +
           strzero(line.pozycja, 6);
}

// Several lines can share one number, as a copied line keeps the number of its original.
bool is_first_of_its_number(const Book& book, const Zapis& line)
{
    const auto first =
        book.rows(zapisy1).key(line.rok, line.miesiac, line.stanowisko, line.pozycja, line.zapis).first();
    return first && first->recno == line.recno;
}

/// The rebuild passes over the lines of an account missing from the chart and stops at those of a parent, so a
/// corrected line must stand on an account that takes lines, as a typed one must.
Result<> check_account(const Book& book, const Account& account)
{
    const auto unfit = [](const char* text) { return Refusal{text, "Popraw konto", &Zapis::konto}; };
    if (!find_account(book, account))
        return unfit("Takie konto w ogóle nie istnieje w planie kont...");
    if (has_sub_accounts(book, account))
        return unfit("Niewłaściwy określony poziom analityki - uzupełnij...");
    return {};
}

void stamp(Zapis& line, const User& user, DateTime now)
{
    line.uzytkownik = user.has_user;
    line.time_rej = now;
}

// The tuple holds references into `line`, so it must not outlive it.
auto document_heading(const Zapis& line)
{
    return std::tie(line.symbol, line.dokument, line.z_dnia, line.data);
}

/// Only what the user has changed: the rest of the line may have been moved, renumbered or corrected meanwhile.
template <class... Members>
void take_changes(Zapis& stored, const Zapis& opened, const Zapis& corrected, Members... members)
{
    ((stored.*members = corrected.*members == opened.*members ? stored.*members : corrected.*members), ...);
}

} // namespace

// The copy stays in the same document under the same line number, and is live even when the
// original was deleted. A missing record copies nothing.
void copy_line(Book& book, RecordNo recno, const User& user, DateTime now)
{
    Transaction transaction = book.write();
    if (auto copy = book.record(ZAPISY, recno)) {
        stamp(*copy, user, now);
        copy->data_rej = now.date();
        copy->deleted = false;
        book.insert(ZAPISY, *copy);
    }
    transaction.commit();
}

void delete_line(Book& book, RecordNo recno, const User& user, DateTime now)
{
    Transaction transaction = book.write();
    // The stamp goes on first, so the deleted line carries the user and time of its deletion.
    if (book.change(ZAPISY, recno, [&](Zapis& line) { stamp(line, user, now); }))
        book.remove(ZAPISY, recno);
    transaction.commit();
}

void mark_instalment(Book& book, RecordNo recno, bool instalment)
{
    // The line built here is empty but for the mark, so the member named in the call is what keeps
    // the other columns from being overwritten.
    book.update(ZAPISY, Zapis{.wskaznik = instalment ? InstalmentMark::instalments : InstalmentMark(), .recno = recno},
                &Zapis::wskaznik);
}

Result<> correct_line(Book& book, const Zapis& opened, const Zapis& corrected, bool with_deleted)
{
    // The line's year and month stay as they are, so a date from another month would contradict
    // its key.
    const bool same_month = Month::of(corrected.data) == Month{opened.rok, opened.miesiac};
    if (!same_month || !corrected.strona.known())
        return Refusal{"Data zapisu może być modyfikowana tylko w obrębie tego samego miesiąca", "Nie da rady",
                       same_month ? RefusedField(&Zapis::strona) : &Zapis::data};

    Transaction transaction = book.write();
    const auto stored = still_there(book, opened);
    if (!stored)
        return stored.refusal();
    // Checked only when the account changes, so a line already standing on an unfit account can
    // still have its other fields corrected.
    if (corrected.konto != opened.konto)
        if (auto fit = check_account(book, corrected.konto); !fit)
            return fit;
    Zapis written = *stored;
    // With an amount opened as 100 and stored meanwhile as 120, a corrected 100 leaves 120, while
    // a corrected 150 replaces it.
    take_changes(written, opened, corrected, &Zapis::zapis, &Zapis::data, &Zapis::symbol, &Zapis::dokument,
                 &Zapis::z_dnia, &Zapis::konto, &Zapis::kwota, &Zapis::strona, &Zapis::opis, &Zapis::opis_2,
                 &Zapis::data_plat, &Zapis::ext_id, &Zapis::kat_1, &Zapis::kat_2, &Zapis::ilosc, &Zapis::waluta,
                 &Zapis::symbol_k, &Zapis::dokument_k, &Zapis::z_dnia_k);
    // What points at the line follows its new number, unless an earlier line of the old number holds the pointers.
    if (written.zapis != stored->zapis && is_first_of_its_number(book, *stored))
        move_line_pointers(book, JournalKey::of(*stored), stored->zapis, written.zapis);
    book.update(ZAPISY, written);
    // The heading is common to the whole document, so a change to it goes to all its lines. The
    // named members keep each line's own account, amount and number.
    if (document_heading(corrected) != document_heading(opened)) {
        for (const Zapis& line : lines_beside(book, opened, with_deleted).all()) {
            written.recno = line.recno;
            book.update(ZAPISY, written, &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::data,
                        &Zapis::ext_id);
        }
    }
    transaction.commit();
    return {};
}

Sides document_turnover(const Book& book, const Zapis& line, bool with_deleted)
{
    return totals(lines_beside(book, line, with_deleted).all());
}

bool document_is_deleted(const Book& book, const Zapis& line, bool with_deleted)
{
    // The first line speaks for the document. One with no lines to be seen counts as deleted, as
    // when all are deleted and `with_deleted` is false.
    const auto first = lines_beside(book, line, with_deleted).first();
    return !first || first->deleted;
}

Result<> check_restore(const Book& book, const Zapis& opened)
{
    // Renumbering gives a deleted document's number to the next live one, whose lines it would then join.
    const std::vector<Zapis> lines = lines_beside(book, opened, true).all();
    // With no lines the predicate is never called, so `lines[0]` is not reached.
    const auto stranger = std::ranges::find_if(lines, [&](const Zapis& line) {
        return !line.deleted && std::tie(line.symbol, line.dokument) != std::tie(lines[0].symbol, lines[0].dokument);
    });
    if (stranger == lines.end())
        return {};
    return nic_z_tego("Nie można przywrócić tego dokumentu: jego pozycję " + full_reference(opened) +
                      " zajmuje teraz inny dokument (" + stranger->symbol + ' ' + stranger->dokument.trimmed() +
                      ")...");
}

Result<> mark_document(Book& book, const Zapis& opened, bool deleted)
{
    Transaction transaction = book.write();
    if (const auto line = still_there(book, opened); !line)
        return line.refusal();
    // Checked inside the writing transaction, so that no other writer can take the position
    // between the check and the restoring.
    if (auto restorable = deleted ? Result<>() : check_restore(book, opened); !restorable)
        return restorable;
    // Deleted lines are included in both directions, as restoring has to find them.
    for (const Zapis& line : lines_beside(book, opened, true).all()) {
        if (deleted)
            book.remove(ZAPISY, line.recno);
        else
            book.restore(ZAPISY, line.recno);
    }
    transaction.commit();
    return {};
}

QString category_description(const Book& book, const QString& type, const Account& account, const QString& code)
{
    // The account takes part only through what `get_kat` gives for it and the type. Without a
    // match the description is empty.
    const auto category = book.rows(kategor).key(type, get_kat(book, type, account), code).first();
    return category ? category->opis : QString();
}

} // namespace qal
