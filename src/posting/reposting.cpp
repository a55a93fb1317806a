/*
 * Stores the rules that lead an amount from one account to another, and turns a typed line and a
 * rule into the lines to add. Only the rules touch the book; the lines are returned to the caller.
 */
#include "posting/reposting.h"

#include "ledger/accounts.h"
#include "ledger/figures.h"

namespace qal {

std::vector<KsAut> reposting_rules(const Book& book, const Account& source)
{
    return book.rows(ks_aut).key(source).all();
}

void add_reposting_rule(Book& book, const KsAut& rule)
{
    Transaction transaction = book.write();
    const auto twins = book.rows(ks_aut)
                           .key(rule.konto_src)
                           .where(&KsAut::konto_tmp, rule.konto_tmp)
                           .where(&KsAut::konto_trg, rule.konto_trg);
    // A rule is the same when its source, intermediate and target accounts all agree; a second
    // saving then changes nothing.
    if (!twins.exists())
        book.insert(KS_AUT, rule);
    transaction.commit();
}

void remove_reposting_rule(Book& book, const KsAut& rule)
{
    Transaction transaction = book.write();
    book.remove(KS_AUT, rule.recno);
    transaction.commit();
}

std::vector<Dokum> reposted_lines(const Dokum& line, const KsAut& rule)
{
    if (!adds_lines(rule))
        return {};
    // A line of 100 on the Wn side gives 100 Ma on the intermediate account and 100 Wn on the
    // target, so the source is offset and the target takes its place.
    Dokum through = line;
    through.konto = rule.konto_tmp;
    through.strona = opposite(line.strona);
    Dokum target = line;
    target.konto = rule.konto_trg;
    return {through, target};
}

QString describe_target(const Book& book, const Account& target)
{
    const auto first_under = [&](const QString& beginning, const char* separator) {
        // A level without a matching row adds nothing, its separator included.
        const auto row = book.rows(konta).prefix(beginning).first();
        return row ? separator + row->opis.trimmed() : QString();
    };
    QString text = first_under(target.synthetic(), "");
    if (target.level() > 1)
        text += first_under(target.synthetic() + u'-' + target.first_analytic(), " - ");
    if (target.level() > 2)
        text += first_under(target.text(), " - ");
    return text;
}

} // namespace qal
