/*
 * Opens the journal in a chosen order, lands near a key in it, and scans it whole against a
 * filter. Most seeks pass through `land`, which returns the first line at or after the key and
 * says whether the key itself was met. A scan splits its filter in two: `narrowed` hands the store
 * what it can test by itself, and `meets_the_rest` tests the loaded lines.
 */
#include "ledger/journal_search.h"

#include "platform/values/text.h"
#include "shell/account_mask.h"
#include "shell/book.h"

namespace qal {
namespace {

/// The conditions that the store tests without loading the line.
Query<Zapis> narrowed(Query<Zapis> lines, const JournalFilter& filter)
{
    if (filter.symbol != u"??")
        lines = lines.where(&Zapis::symbol, filter.symbol);
    return lines.where(&Zapis::kwota, Is::at_least, filter.least)
        .where(&Zapis::kwota, Is::at_most, filter.most)
        .where(&Zapis::data, Is::at_least, filter.posted_from)
        .where(&Zapis::data, Is::at_most, filter.posted_until)
        .where(&Zapis::z_dnia, Is::at_least, filter.issued_from)
        .where(&Zapis::z_dnia, Is::at_most, filter.issued_until);
}

// Reads only the columns that `scan_journal` names in its `only` list, so a condition added here
// needs its column added there. The first description is padded to its full width before the
// second is joined on, so a phrase that runs over from a full first field into the second is
// found, while a short first one keeps its blanks between them.
bool meets_the_rest(const Zapis& line, const JournalFilter& filter, const QString& capital_text)
{
    const Month month{line.rok, line.miesiac};
    const int category_width = field_of(&Zapis::kat_1).width;
    return month >= filter.first_month && month <= filter.last_month &&
           test_zgod(line.kat_1, filter.kat_1, category_width) && test_zgod(line.kat_2, filter.kat_2, category_width) &&
           (capital_text.isEmpty() ||
            upper(pad_right(line.opis, field_of(&Zapis::opis).width) + line.opis_2).contains(capital_text));
}

template <class... Key>
Landing land(const JournalSeek& seek, JournalOrder order, const Key&... key)
{
    // One read transaction spans both queries, so that the line and the `exact` flag describe the
    // same state of the journal.
    const Transaction reading = seek.book.read();
    const Query<Zapis> journal = journal_in(seek.book, order, seek.with_deleted);
    return {order, journal.from(key...).first(), journal.key(key...).exists()};
}

} // namespace

Query<Zapis> journal_in(const Book& book, JournalOrder order, bool with_deleted)
{
    // Indexed by the enum's value, so the tags must stand in the order of `JournalOrder`; `record`
    // has no tag and reads the table itself.
    constexpr const Tag<Zapis>* tags[] = {nullptr, &zapisy1, &zapisy2, &zapisy3, &zapisy4, &zapisy5, &zapisy6};
    const Tag<Zapis>* tag = tags[static_cast<int>(order)];
    return (tag ? book.rows(*tag) : book.rows(ZAPISY)).with_deleted(with_deleted);
}

Landing JournalSeek::entry(Month month, int station, int position) const
{
    return land(*this, JournalOrder::entry, month.year, month.month, station, position);
}

Landing JournalSeek::account(const Account& account, Month month, Date date) const
{
    return land(*this, JournalOrder::account, account, month.year, month.month, date);
}

Landing JournalSeek::account_prefix(const QString& prefix) const
{
    // Unlike the other seeks, this one never lands beyond its key: without an account that begins
    // so there is no line at all.
    const auto line = journal_in(book, JournalOrder::account, with_deleted).prefix(prefix).first();
    return {JournalOrder::account, line, line.has_value()};
}

Landing JournalSeek::document(const QString& number, Date date) const
{
    return land(*this, JournalOrder::document, number, date);
}

Landing JournalSeek::month(JournalOrder order, Month month, const Account& account) const
{
    switch (order) {
    case JournalOrder::account:
        return land(*this, order, account, month.year, month.month);
    // The key is a single day, so for March 2025 a first line due on 5 March is landed on with
    // `exact` false; only one due on 1 March makes it true.
    case JournalOrder::due_date:
        return land(*this, order, month.first_day());
    case JournalOrder::record:
    case JournalOrder::document:
        // Only the line is taken over from the seek, so `exact` stays false even when the month
        // has lines.
        return {JournalOrder::record, land(*this, JournalOrder::entry, month.year, month.month).line};
    default:
        return land(*this, order, month.year, month.month);
    }
}

std::vector<RecordNo> scan_journal(const Book& book, JournalOrder order, bool with_deleted, const JournalFilter& filter,
                                   const Progress& progress)
{
    const Transaction reading = book.read();
    // The last record number, deleted lines included, is the total for progress, because the
    // callback reports record numbers and not a count of lines.
    const RecordNo records = book.rows(ZAPISY).with_deleted().last().value_or(Zapis()).recno;
    const QString capital_text = upper(filter.text.trimmed());
    const QString doing = "czekaj...";
    std::vector<RecordNo> found;
    // In record order, with only the finds sorted: walking an index would jump about the file for every line.
    narrowed(journal_in(book, JournalOrder::record, with_deleted), filter)
        .only(&Zapis::rok, &Zapis::miesiac, &Zapis::opis, &Zapis::opis_2, &Zapis::kat_1, &Zapis::kat_2)
        .for_each([&](const Zapis& line) {
            progress(doing, line.recno, records);
            if (meets_the_rest(line, filter, capital_text))
                found.push_back(line.recno);
        });
    // The finds already respect `with_deleted`, so the sort admits deleted lines in order to drop
    // none of them.
    return journal_in(book, order, true).in_order(found);
}

} // namespace qal
