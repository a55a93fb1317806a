/*
 * Supplies the grid columns for journal lines and a pager that reads such lines from a list of
 * record numbers. The columns take their text from a `Zapis` alone, so any grid of journal lines
 * can use them. The pager keeps just the record numbers in memory and fetches the lines from the
 * book when the grid asks for rows after or before an anchor line.
 */
#include "ledger/ui/journal_columns.h"

#include "platform/values/picture.h"
#include "shell/book.h"
#include "shell/numbers.h"

namespace qal {
namespace {

/// Unlike `strzero`, lets a number that is too long come out whole.
QString zero_padded(int number, int digits)
{
    // With 5 digits, 42 becomes "00042", while 123456 stays "123456".
    return QString::number(number).rightJustified(digits, '0');
}

QString entry_number(const Zapis& line)
{
    return str(line.stanowisko, 2) + " / " + zero_padded(line.pozycja, 5) + " / " + zero_padded(line.zapis, 4);
}

} // namespace

ui::Column<Zapis> side_column(Side side)
{
    const auto amount = [side](const Zapis& line) {
        return line.strona.known() == side ? transzero(line.kwota, u"999,999,999.99") : QString();
    };
    return {"Kwota " + side.text(), 95, amount, ui::Align::right};
}

std::vector<ui::Column<Zapis>> journal_columns()
{
    using ui::Align;
    // The order matters to `JournalPage::columns()`, which finds the first seven by position: it
    // hangs sort handlers on the first five and inserts a column after the two amounts.
    return {
        {"Numer zapisu", 108, entry_number},
        {"Data zapisu", 72, &Zapis::data, Align::right},
        {"Symb.", 30, &Zapis::symbol},
        {"Dokument", 110, &Zapis::dokument},
        {"Konto", 110, [](const Zapis& line) { return line.konto.short_form(); }},
        side_column(Side::wn),
        side_column(Side::ma),
        {"Opis", 350, [](const Zapis& line) { return ' ' + line.opis.trimmed() + ' ' + line.opis_2.trimmed(); }},
        {"Zapis równoległy", 110,
         [](const Zapis& line) { return transzero(line.ilosc, u"999,999,999.999") + ' ' + line.waluta; }, Align::right},
        {"St.roz.", 12, &Zapis::stat_roz},
        {"Kat.1", 70, &Zapis::kat_1},
        {"Kat.2", 70, &Zapis::kat_2},
        {"Termin pł.", 72, &Zapis::data_plat},
        {"Sys.", 35, &Zapis::system},
        {"Mag.", 30, &Zapis::magazyn},
        {"Num.ew.", 50, &Zapis::num_ewid},
        {"Dok.baz.", 72, &Zapis::data_dok, Align::right},
        {"Dat.rej.", 140, &Zapis::time_rej, Align::right},
        {"Użytk.", 50, &Zapis::uzytkownik},
    };
}

ui::Pager<Zapis> journal_pager(const Book& book, std::vector<RecordNo> found)
{
    // Shared, so that both lambdas below, and copies of them, search the same unchanging list and
    // keep it alive.
    const auto records = std::make_shared<const std::vector<RecordNo>>(std::move(found));
    // The book is held by reference and must outlive the pager. A record that the book does not
    // return is left out, so a page can hold fewer lines than were asked for.
    const auto load = [&book](auto begin, auto end) {
        std::vector<Zapis> lines;
        for (const RecordNo recno : std::ranges::subrange(begin, end))
            if (auto line = book.record(ZAPISY, recno))
                lines.push_back(std::move(*line));
        return lines;
    };
    return {
        .after =
            [=](const Zapis* anchor, int count) {
                // The anchor must be a line of this list, since the step of one goes from its
                // place to the next record.
                const auto begin = anchor ? std::ranges::find(*records, anchor->recno) + 1 : records->begin();
                // Stops at the end of the list: with 10 records, an anchor at index 7 and a count
                // of 5, it loads indexes 8 and 9.
                return load(begin, std::ranges::next(begin, count, records->end()));
            },
        .before =
            [=](const Zapis* anchor, int count) {
                const auto end = anchor ? std::ranges::find(*records, anchor->recno) : records->end();
                // Stops at the start likewise: an anchor at index 3 with a count of 5 gives
                // indexes 0 to 2, still in list order.
                return load(std::ranges::prev(end, count, records->begin()), end);
            },
        .reading =
            [&book](const std::function<void()>& reads) {
                // Lives until `reads()` returns, so all the loads of one call fall within the same
                // transaction.
                const Transaction transaction = book.read();
                reads();
            },
    };
}

} // namespace qal
