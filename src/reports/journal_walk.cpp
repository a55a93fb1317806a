/*
 * Feeds journal lines to a visitor in batches, each batch a new query that starts after the last
 * line of the one before.
 */
#include "reports/journal_walk.h"

namespace qal {

void walk_journal(const Query<Zapis>& lines, const Progress& progress, const std::function<void(const Zapis&)>& visit)
{
    constexpr qint64 batch_size = 5000;
    std::optional<Zapis> last;
    qint64 done = 0;
    do {
        const Query<Zapis> batch = (last ? lines.after(*last) : lines).limit(batch_size);
        last.reset();
        batch.for_each([&](const Zapis& line) {
            visit(line);
            // Set only by the line that fills a batch, so a short batch ends the walk. 10,000
            // lines take three queries, the third finding nothing. The running count serves as the
            // test because only full batches are followed by another.
            if (++done % batch_size == 0)
                last = line;
        });
        if (last)
            progress(QString("%1 (%2)").arg(generating_report).arg(done));
    } while (last);
}

Query<Zapis> printed_fields(const Query<Zapis>& lines)
{
    return lines.only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis, &Zapis::data,
                      &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::konto, &Zapis::strona, &Zapis::kwota,
                      &Zapis::opis, &Zapis::opis_2, &Zapis::uzytkownik);
}

std::vector<Zapis> held(const LineWalk& lines)
{
    std::vector<Zapis> all;
    lines([&](const Zapis& line) { all.push_back(line); });
    return all;
}

} // namespace qal
