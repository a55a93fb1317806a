#include "ledger/chart_survey.h"

#include "platform/values/text.h"
#include "shell/book.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"

namespace qal {

void drop_numberless_account(Book& book)
{
    const auto first = book.rows(konta).first();
    if (first && (is_blank(first->konto.synthetic()) || first->konto.synthetic() == u"000"))
        book.remove(KONTA, first->recno);
}

QStringList synthetic_segments(const Book& book)
{
    const Transaction reading = book.read();
    const auto chart = book.rows(konta).only(&Konto::konto);
    QStringList segments;
    // One seek for each segment, from the end of one to the start of the next.
    for (auto row = chart.first(); row;) {
        const QString segment = row->konto.text().left(3);
        if (only_dig(segment).size() == 3 && segment != u"000")
            segments << segment;
        row = chart.after(segment.size() == 3 ? chart.prefix(segment).last().value_or(*row) : *row).first();
    }
    return segments;
}

} // namespace qal
