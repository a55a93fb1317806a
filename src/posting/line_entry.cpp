/*
 * Helps with typing document lines: it looks up what an account asks for, suggests prices, rates
 * and descriptions, and lists what is wrong with a line. The account's row in the chart decides
 * much of this, both the terms offered while typing and the kind stored with the line. The
 * functions keep no state; what they need comes from the book or the caller.
 */
#include "posting/line_entry.h"

#include "ledger/accounts.h"
#include "ledger/figures.h"
#include "posting/post_document.h"

namespace qal {
namespace {

Price average_price(const Konto& row)
{
    // Taking both differences as absolute values gives a positive price whichever side the balance
    // is on: 10 units worth 25 cost 2.5 each. Without stock the price stays 0, which also avoids
    // dividing by zero.
    const auto stock = (row.sli_new_wn - row.sli_new_ma).abs();
    return stock.is_zero() ? Price() : (row.sal_new_wn - row.sal_new_ma).abs().divided_by<Price::places>(stock);
}

} // namespace

QStringList tb_jm()
{
    return {"kg", "T", "litr", "m", "m2", "m3", "szt"};
}

AccountTerms account_terms(const Book& book, const Account& account)
{
    const Transaction reading = book.read();
    AccountTerms terms;
    if (const std::optional<Konto> row = find_account(book, account)) {
        terms.parallel = row->rodzaj.has_parallel_entry();
        terms.material = row->rodzaj == AccountKind::quantity;
        if (terms.material)
            terms.price = average_price(*row);
    }
    return terms;
}

std::optional<TabKur> rate_before(const Book& book, const QString& waluta, Date date)
{
    if (date.is_empty())
        return std::nullopt;
    // Ending the range a day earlier leaves out the date's own rates: for 10 March the search
    // stops at 9 March.
    return book.rows(tab_kur1).key(waluta).until(date.plus_days(-1)).last();
}

std::optional<Amount> amount_at(Quantity ilosc, Price price)
{
    if (ilosc.is_zero() || price.is_zero())
        return std::nullopt;
    return ilosc.times<Amount::places>(price);
}

QString fixed_description(std::span<const QString> opst, const QString& typed)
{
    const QString text = typed.trimmed();
    // A character that is no digit converts to 0, which the range check below rejects. "3" picks
    // opst[2].
    const int number = text.size() == 1 ? text.toInt() : 0;
    return number >= 1 && number <= std::ssize(opst) ? opst[number - 1].trimmed() : QString();
}

bool describes_settlements(const QString& std_op2_kody, const QString& login, const QString& symbol)
{
    if (symbol != u"WB" && symbol != u"RK")
        return false;
    return std::ranges::any_of(std_op2_kody.split(',', Qt::SkipEmptyParts),
                               [&](const QString& listed) { return listed.trimmed() == login.trimmed(); });
}

QString settlement_description(const Dokum& line)
{
    return line.symbol_k + '/' + line.dokument_k.trimmed() + ", z dn." + line.z_dnia_k.text();
}

Dokum as_stored(const Book& book, Dokum typed)
{
    // An account missing from the chart gets the kind of a blank row; line_faults reports the
    // account itself.
    typed.rodzaj = find_account(book, typed.konto).value_or(Konto()).rodzaj;
    if (!typed.rodzaj.has_parallel_entry()) {
        typed.ilosc = {};
        typed.waluta.clear();
    }
    return typed;
}

std::vector<Refusal> line_faults(const Book& book, const Dokum& line)
{
    std::vector<Refusal> faults;
    if (!find_account(book, line.konto))
        faults.push_back({"Takie konto w ogóle nie istnieje w planie kont...", "Popraw konto"});
    else if (has_sub_accounts(book, line.konto))
        faults.push_back({"Niewłaściwy określony poziom analityki - uzupełnij...", "Popraw konto"});
    // Either figure is enough, so a line with a quantity and no amount passes.
    if (line.kwota.is_zero() && line.ilosc.is_zero())
        faults.push_back({"Zer nie będę księgował, więc nie warto ich zapisywać...", "Popraw kwotę"});
    if (!line.strona.known())
        faults.push_back(wrong_side());
    return faults;
}

Dokum corrected(const Dokum& old, Dokum typed)
{
    // These two fields are carried over from the old line, whatever `typed` holds in them.
    typed.cena = old.cena;
    typed.wskaznik = old.wskaznik;
    return typed;
}

QString document_lines_text(const Book& book, const QString& beginning)
{
    if (beginning.size() <= 2)
        return {};
    // Counting one past the limit tells exactly 1000 lines, shown as a number, from more, shown as
    // "ponad 1000".
    const qint64 count = book.rows(zapisy6).prefix(beginning).only(&Zapis::zapis).limit(most_lines_counted + 1).count();
    if (count == 0)
        return {};
    return "Dokument: [" + beginning + "] ilość dekretów: " +
           (count > most_lines_counted ? "ponad " + QString::number(most_lines_counted) : QString::number(count));
}

} // namespace qal
