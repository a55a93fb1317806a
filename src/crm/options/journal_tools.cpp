#include "crm/options/journal_tools.h"

#include "shell/tables/journal.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qal {
namespace {

Query<Zapis> entered(const Book& book, DateTime from, DateTime to)
{
    return book.rows(ZAPISY).where(&Zapis::time_rej, Is::at_least, from).where(&Zapis::time_rej, Is::at_most, to);
}

/// A document's place in the journal.
struct DocumentKey {
    int rok = 0;
    int miesiac = 0;
    int stanowisko = 0;
    int pozycja = 0;

    bool operator==(const DocumentKey&) const = default;
};

struct DocumentKeyHash {
    size_t operator()(const DocumentKey& key) const
    {
        return std::hash<qint64>()(((qint64(key.rok) * 13 + key.miesiac) * 100 + key.stanowisko) * 1'000'000 +
                                   key.pozycja);
    }
};

/// A line on a 200 account, which alone can be a card or a receivable line.
struct ReceivableLine {
    int zapis;
    RecordNo recno;
    bool card;
    bool debit;
    Amount kwota;
};

/// What one pass keeps of a document: where its first sales line stands, and its lines on 200 accounts.
struct Document {
    std::optional<int> first_sale;
    std::vector<ReceivableLine> lines;
};

/// The last line of a kind in the document from its first sales line on, in the order of the journal.
const ReceivableLine* last_of(const std::vector<const ReceivableLine*>& run, bool card, bool debit)
{
    const auto found = std::ranges::find_if(run.rbegin(), run.rend(), [&](const ReceivableLine* line) {
        return line->card == card && line->debit == debit;
    });
    return found == run.rend() ? nullptr : *found;
}

} // namespace

qint64 count_lines_entered(const Book& book, DateTime from, DateTime to)
{
    return entered(book, from, to).count();
}

qint64 remove_lines_entered(Book& book, DateTime from, DateTime to)
{
    Transaction transaction = book.write();
    const qint64 removed = book.remove(entered(book, from, to));
    transaction.commit();
    return removed;
}

CardCleanup remove_card_repostings(Book& book)
{
    Transaction transaction = book.write();
    // One pass in the table's order, which reads far faster than the key's; what the walk by key needs of each
    // document is kept, and the lines of each are put in order afterwards.
    std::unordered_map<DocumentKey, Document, DocumentKeyHash> documents;
    book.rows(ZAPISY)
        .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::zapis, &Zapis::symbol,
              &Zapis::konto, &Zapis::strona, &Zapis::kwota)
        .for_each([&](const Zapis& line) {
            const bool sale = line.symbol == u"FV" || line.symbol == u"FR";
            const bool receivable = line.konto.text().startsWith(u"200");
            if (!sale && !receivable)
                return;
            Document& document = documents[{line.rok, line.miesiac, line.stanowisko, line.pozycja}];
            if (sale)
                document.first_sale = std::min(document.first_sale.value_or(line.zapis), line.zapis);
            if (receivable)
                document.lines.push_back({line.zapis, line.recno, line.konto == card_account,
                                          line.strona.counted() == Side::wn, line.kwota});
        });

    CardCleanup outcome;
    for (auto& [key, document] : documents) {
        if (!document.first_sale)
            continue;
        std::vector<const ReceivableLine*> run;
        for (const ReceivableLine& line : document.lines)
            if (line.zapis >= *document.first_sale)
                run.push_back(&line);
        std::ranges::sort(run, [](const ReceivableLine* a, const ReceivableLine* b) {
            return std::pair(a->zapis, a->recno) < std::pair(b->zapis, b->recno);
        });
        const ReceivableLine* card = last_of(run, true, true);
        const ReceivableLine* credit = last_of(run, false, false);
        const ReceivableLine* debit = last_of(run, false, true);
        const Amount debit_amount = debit ? debit->kwota : Amount();
        if (card && credit && card->kwota == credit->kwota && credit->kwota == debit_amount) {
            book.remove(ZAPISY, card->recno);
            book.remove(ZAPISY, credit->recno);
            ++outcome.cleaned;
        } else {
            ++outcome.skipped;
        }
    }
    transaction.commit();
    return outcome;
}

} // namespace qal
