/*
 * Writes drawn lines into the journal and the table of additional entries, keeps a copy of each in
 * memory, and compares the engine's lists with sums worked out from the copies. One set of lines
 * is analysed for several closing days, currencies and accounts in turn, so marks left by one run
 * are present in the next. After the last run the stored marks are checked against all keys that
 * were settled in some run.
 */
#include "settlement_book.h"

#include <map>
#include <random>
#include <set>

// Random accounts of charges, payments, keys, currencies and compensating entries, whose open items the engine must
// find as a plain computation, written here apart from it, finds them.

namespace qal {
namespace {

// The record number alone does not identify a line, because the journal and the additional entries
// are numbered separately; it has to go with the additional flag.
struct Drawn {
    RecordNo record;
    bool additional;
    Account konto;
    TestItem item;
};

/// The lists straight from the table of sides, forced lists and symbols: +1 a charge, -1 a payment, with the sign.
std::pair<int, int> place_of(const TestItem& item)
{
    const bool debit = QString(item.strona) == "WN";
    const int natural = debit ? 1 : -1; // receivables only
    // A forced list comes before the symbol. A credit of 50 with F is a charge of -50, and any
    // value but F or Z, such as X, falls through to the symbols.
    if (item.stat_roz == "F")
        return {1, natural == 1 ? 1 : -1};
    if (item.stat_roz == "Z")
        return {-1, natural == -1 ? 1 : -1};
    if (debit && (item.symbol == "RK" || item.symbol == "WB"))
        return {-1, -1};
    if (!debit && (item.symbol == "FV" || item.symbol == "FR" || item.symbol == "FZ"))
        return {1, -1};
    return {natural, 1};
}

struct Expected {
    std::set<std::pair<RecordNo, bool>> charges; ///< record, additional
    std::set<std::pair<RecordNo, bool>> payments;
    std::map<RecordNo, Amount> open; ///< by the key's first charge of the journal
    std::set<std::pair<RecordNo, bool>> settled;
};

Expected plain_computation(const std::vector<Drawn>& lines, const Account& konto, Date as_of, const QString& currency)
{
    struct KeySums {
        Amount charges;
        Amount payments;
        std::vector<const Drawn*> rows;
    };
    // The comparison is by exact text, so "fv" and "FV" are different keys. A blank symbol and
    // document form a key like the others.
    std::map<std::tuple<Date, QString, QString>, KeySums> keys;
    for (const Drawn& line : lines) {
        // The closing day applies to journal lines only.
        if (line.konto != konto || (!line.additional && line.item.data > as_of))
            continue;
        const QString waluta = line.item.waluta.isEmpty() ? "PLN" : line.item.waluta;
        // An empty currency takes every line by its kwota, foreign ones included, while PLN takes
        // only lines that name it or name none.
        if (!currency.isEmpty() && waluta != currency)
            continue;
        const Amount amount = !currency.isEmpty() && currency != "PLN" ? Amount(line.item.ilosc) : line.item.kwota;
        const auto [list, sign] = place_of(line.item);
        KeySums& sums = keys[{line.item.z_dnia_k, line.item.symbol_k, line.item.dokument_k}];
        (list == 1 ? sums.charges : sums.payments) += sign > 0 ? amount : -amount;
        sums.rows.push_back(&line);
    }
    Expected expected;
    for (const auto& [key, sums] : keys) {
        const bool has_charge =
            std::ranges::any_of(sums.rows, [](const Drawn* row) { return place_of(row->item).first == 1; });
        // The has_charge test matters when payments cancel: 50 and -50 equal charges of 0 but do
        // not settle.
        const bool settled = has_charge && sums.charges == sums.payments;
        for (const Drawn* row : sums.rows) {
            const std::pair id{row->record, row->additional};
            if (settled)
                expected.settled.insert(id);
            else
                (place_of(row->item).first == 1 ? expected.charges : expected.payments).insert(id);
        }
        if (has_charge && !settled) {
            // Journal lines come before additional entries, each in the order of month, posting date and position,
            // and the positions here follow the record numbers.
            const auto arrival = [](const Drawn* row) {
                const Date data = row->item.data;
                // An additional entry is stored with its year and month but no day. Of two in
                // January, record 3 drawn for the 20th comes before record 7 drawn for the 5th.
                return std::tuple(row->additional, data.year(), data.month(), row->additional ? Date() : data,
                                  row->record);
            };
            const Drawn* first = nullptr;
            for (const Drawn* row : sums.rows)
                if (place_of(row->item).first == 1 && (!first || arrival(row) < arrival(first)))
                    first = row;
            // The offset keeps an additional entry apart from a journal line of the same number:
            // entry 5 is filed under 1000005.
            expected.open[first->record + (first->additional ? 1'000'000 : 0)] = sums.charges - sums.payments;
        }
    }
    return expected;
}

class RandomAccounts : public SettlementBook {
protected:
    std::vector<Drawn> draw_lines(std::mt19937& random)
    {
        // The standard fixes the sequence of mt19937, and a plain remainder adds nothing that
        // depends on the library, so a seed repeats the same lines. Adding or moving a draw
        // changes all lines after it.
        const auto draw = [&](int choices) { return int(random() % unsigned(choices)); };
        const char* symbols[] = {"FV", "FR", "WB", "RK", "PK", "KP"};
        const char* forced[] = {"", "", "", "", "F", "Z", "X"};
        const char* currencies[] = {"", "", "PLN", "EUR"};
        std::vector<Drawn> lines;
        for (int index = 0; index < 160; ++index) {
            const Account konto(draw(4) == 0 ? "201-0002" : "201-0001");
            // Twelve keys for 160 rounds give each key many lines. Keys 4 and 5 differ only in the
            // case of their symbol: both have document 2 and the same date. Key 11 is the blank
            // one.
            const int key = draw(12);
            // Few, round values make it likely that the sums of a key meet. One in five is
            // negative, from -100 to -500 units.
            const Amount amount = Amount::from_units(draw(5) == 0 ? -100 * (1 + draw(5)) : 100 * (1 + draw(8)));
            TestItem item{.strona = draw(2) == 0 ? "WN" : "MA",
                          .kwota = amount,
                          .symbol_k = key == 11 ? "" : QString(key % 2 ? "FV" : "fv"),
                          .dokument_k = key == 11 ? "" : QString::number(key / 2),
                          .z_dnia_k = key % 3 == 0 ? Date() : "2025.01.05"_date,
                          .symbol = symbols[draw(6)],
                          .data = "2025.01.01"_date.plus_days(draw(90)),
                          .stat_roz = forced[draw(7)],
                          .waluta = currencies[draw(4)]};
            // Amounts are multiples of 100 units, so the division leaves no remainder: 300 gives
            // 750.
            item.ilosc = Quantity::from_units(amount.units() * 10 / 4);
            const bool additional = draw(6) == 0;
            if (additional) {
                // Without a currency the entry counts as PLN and stays out of the EUR runs.
                item.waluta.clear();
                item.ilosc = {};
                item.symbol = "WB";
                item.strona = "MA";
                lines.push_back({post(konto, item, ZAP_DOD), true, konto, item});
                // Its twin, written with it; the second is given another key now and then, as the page does.
                item.kwota = -item.kwota;
                if (draw(2) == 0)
                    item.dokument_k = QString::number(draw(6));
            }
            lines.push_back({post(konto, item, additional ? ZAP_DOD : ZAPISY), additional, konto, item});
        }
        return lines;
    }
};

TEST_F(RandomAccounts, FindTheOpenItemsThatAPlainComputationFinds)
{
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Lines of the previous seed would enter the analysis without being in the expected sums.
        book.zap(ZAPISY);
        book.zap(ZAP_DOD);
        std::mt19937 random(seed);
        const std::vector<Drawn> lines = draw_lines(random);
        std::set<std::pair<RecordNo, bool>> ever_settled;

        // A key paid by 15 January can be open again by 10 February, when a further line counts.
        // The expected lists are worked out without regard to marks from earlier runs.
        for (const Date as_of : {"2025.01.15"_date, "2025.02.10"_date, "2025.03.31"_date})
            for (const QString currency : {"", "PLN", "EUR"})
                for (const Account& konto : {Account("201-0001"), Account("201-0002")}) {
                    SCOPED_TRACE((as_of.text() + " '" + currency + "' " + konto.text()).toStdString());
                    const Expected expected = plain_computation(lines, konto, as_of, currency);
                    const AccountSettlement lists = analyse({.as_of = as_of, .currency = currency}, konto);

                    Expected found;
                    for (const List list : {List::charges, List::payments})
                        for (const SettlementItem& row : lists.list(list)) {
                            const std::pair id{row.line.recno, row.source == Source::additional};
                            (list == List::charges ? found.charges : found.payments).insert(id);
                            // Taken from both lists, so an open amount on a wrong row shows up as
                            // a difference.
                            if (row.open)
                                found.open[id.first + (id.second ? 1'000'000 : 0)] = *row.open;
                        }
                    EXPECT_EQ(found.charges, expected.charges);
                    EXPECT_EQ(found.payments, expected.payments);
                    EXPECT_EQ(found.open, expected.open);
                    ever_settled.insert(expected.settled.begin(), expected.settled.end());
                }

        for (const Drawn& line : lines) {
            const auto stored = book.record(line.additional ? ZAP_DOD : ZAPISY, line.record).value();
            // A mark once set stays, even if a later closing day opens the key again. That is why
            // the settled keys of all runs are gathered and not just those of the last.
            EXPECT_EQ(stored.rozlicz.is_settled(), ever_settled.contains({line.record, line.additional}))
                << line.record << (line.additional ? " DOD" : " ZAP");
        }
    }
}

} // namespace
} // namespace qal
