#pragma once

#include "platform/store/query.h"
#include "platform/values/progress.h"
#include "shell/tables/journal.h"

namespace qal {

/// The wait line of the current reports.
inline constexpr const char* generating_report = "Generowanie raportu, czekaj...";

/// Visits the lines in their order, letting go of the book after every few thousand, so that a long report never
/// holds up another copy's posting. A query that loads only some fields must load those of its order.
void walk_journal(const Query<Zapis>& lines, const Progress& progress, const std::function<void(const Zapis&)>& visit);

/// Hands lines to its visitor in their order, reading them afresh each time it is called.
using LineWalk = std::function<void(const std::function<void(const Zapis&)>&)>;

/// The lines with only the fields that the journal's and the entries' rows print, which hold those of their orders.
/// Such a line is read several times faster than a whole one.
Query<Zapis> printed_fields(const Query<Zapis>& lines);

/// Every line of a walk, for what must hold them all, such as a copy.
std::vector<Zapis> held(const LineWalk& lines);

/// The month in which a line was posted.
inline Month posting_month(const Zapis& line)
{
    return {line.rok, line.miesiac};
}

/// Narrows a report to one station, one kind of document, or both.
struct DocumentFilter {
    static constexpr const char* any_symbol = "??";

    int station = 0; ///< 0 for every station
    QString symbol = any_symbol;

    bool by_station() const { return station != 0; }
    bool by_symbol() const { return symbol != any_symbol; }
    /// A document of this station and symbol passes.
    bool accepts(int its_station, const QString& its_symbol) const
    {
        return (!by_station() || its_station == station) && (!by_symbol() || its_symbol == symbol);
    }
};

} // namespace qal
