/*
 * Keeps a line together with fifteen rows that take parts off it, and works out the remainder
 * afresh whenever it is asked for. Nothing reaches the posting file until apply, which refuses a
 * split that leaves nothing on the line.
 */
#include "posting/line_split.h"

#include "posting/reposting.h"

namespace qal {

LineSplit::LineSplit(Dekret line) : line_(std::move(line))
{
    rows_.fill({.strona = line_.strona.counted()});
}

SplitRow LineSplit::row(int number) const
{
    return number > 0 ? rows_.at(number - 1) : SplitRow{line_.konto, line_.strona.counted(), remainder(), line_.opis};
}

Amount LineSplit::remainder() const
{
    // For a line of 100 on WN, rows of 30 on WN and 10 on MA leave 80.
    Amount rest = line_.kwota;
    for (const SplitRow& row : rows_)
        rest += row.strona.counted() == line_.strona.counted() ? -row.kwota : row.kwota;
    return rest;
}

bool LineSplit::has_room_below(int number) const
{
    return number + 2 <= row_count && std::all_of(rows_.end() - 2, rows_.end(), std::mem_fn(&SplitRow::is_free));
}

void LineSplit::repost(int number, const KsAut& rule)
{
    if (!has_room_below(number) || !adds_lines(rule))
        return;
    // Copied first, as for row 0 the amount is the remainder, which the first new row would
    // change. The two new rows have equal amounts on opposite sides, so together they leave the
    // remainder as it was.
    const SplitRow source = row(number);
    std::shift_right(rows_.begin() + number, rows_.end(), 2);
    set_row(number + 1, {rule.konto_tmp, opposite(source.strona), source.kwota, source.opis});
    set_row(number + 2, {rule.konto_trg, source.strona, source.kwota, source.opis});
}

Result<> LineSplit::apply(PostingFile& file) const
{
    Dekret rest = line_;
    rest.kwota = remainder();
    if (!rest.kwota.is_positive())
        return Refusal{"Suma wprowadzonych kwot nie może przekraczać bazowej kwoty netto...", "Nic z tego..."};

    std::vector<Dekret> parts;
    for (const SplitRow& row : rows_) {
        if (row.kwota.is_zero())
            continue;
        parts.push_back({.kwota = row.kwota, .konto = row.konto, .strona = row.strona, .opis = row.opis});
        DocumentKey::of(line_).place(parts.back());
    }
    file.replace(rest);
    file.insert_after(rest.recno, parts);
    return {};
}

} // namespace qal
