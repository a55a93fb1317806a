#pragma once

#include "settlement/pairing.h"
#include "settlement/rules.h"
#include "shell/book.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"

#include <algorithm>
#include <random>

namespace qal {

/// A year of documents between a bank, receivables, payables and costs, drawn from a seed, whose balances and open
/// items the next year's book must take over from the opening-balance file:
///
///     const RandomYear year(book, seed);
///     for (const Account& leaf : year.leaves) ... RandomYear::plain_net(book, leaf) ...
///
/// Customers are under 201 and suppliers under 202; the third of each keeps its lines in euro.
class RandomYear {
public:
    /// A settled list as a test compares it: what each row says of its key and its amounts.
    using Items = std::vector<std::tuple<QString, QString, Date, QString, Amount, Quantity, QString>>;

    /// Adds the year to the book, which it does not keep.
    RandomYear(Book& book, unsigned seed) : random_(seed)
    {
        for (const auto& [konto, rodzaj] : {std::pair{"100-0000-000000", "X"},
                                            {"401-0001-000000", "W"},
                                            {"130-0000-000000", "M"},
                                            {"201-0001-000000", "R"},
                                            {"201-0002-000000", "R"},
                                            {"201-0003-000000", "D"},
                                            {"202-0001-000000", "R"},
                                            {"202-0002-000000", "R"},
                                            {"202-0003-000000", "D"}})
            add_account(book, konto, rodzaj);
        Transaction transaction = book.write();
        for (int position = 1; position <= 150; ++position)
            post_something(book, position);
        transaction.commit();
    }

    /// The net balance of an account by the plain sum of its lines, in money or, for a currency or quantity
    /// account, in its other measure.
    static std::pair<qint64, qint64> plain_net(const Book& book, const Account& account)
    {
        qint64 money = 0;
        qint64 parallel = 0;
        for (const Zapis& line : book.rows(ZAPISY).all()) {
            if (line.konto != account)
                continue;
            const int sign = line.strona == Side::wn ? 1 : -1;
            money += sign * line.kwota.units();
            parallel += sign * line.ilosc.units() / 10;
        }
        return {money, parallel};
    }

    /// What stays open on an account's lists, with the quantity of a line standing off its natural list negated.
    static Items open_items(Book& book, const SettlementRules& rules, SettlementKind kind, const Account& account)
    {
        const AccountSettlement lists = analyse_account(book, {}, rules, {.kind = kind, .stamp = false}, account);
        Items items;
        for (const auto* list : {&lists.charges, &lists.payments})
            for (const SettlementItem& item : *list) {
                const Zapis& line = item.line;
                const Quantity ilosc = item.turned ? -line.ilosc : line.ilosc;
                items.emplace_back(line.symbol_k, line.dokument_k, line.z_dnia_k, line.strona.text(), line.kwota, ilosc,
                                   line.waluta);
            }
        return items;
    }

    /// The accounts without sub-accounts.
    std::vector<Account> leaves;

private:
    int draw(int choices) { return int(random_() % unsigned(choices)); }

    void add_account(Book& book, const QString& konto, const QString& rodzaj)
    {
        const Account account(konto);
        for (const Account& parent : {account.synthetic_account(), account.first_analytic_account(), account})
            if (!book.rows(konta).key(parent).exists())
                book.insert(KONTA, {.konto = parent, .rodzaj = rodzaj});
        if (std::ranges::find(leaves, account) == leaves.end())
            leaves.push_back(account);
    }

    Account some_counterpart()
    {
        const char* const accounts[] = {"100-0000-000000", "401-0001-000000", "130-0000-000000"};
        return Account(accounts[draw(3)]);
    }

    Account some_settled()
    {
        const QString synthetic = draw(2) ? "201" : "202";
        return Account(synthetic + "-000" + QString::number(1 + draw(3)) + "-000000");
    }

    /// One document of two lines that balance: a settled account against another one.
    void post_something(Book& book, int position)
    {
        const char* const symbols[] = {"FV", "FZ", "WB", "RK", "PK"};
        const int month = 1 + draw(4);
        Zapis line{.rok = 2025, .miesiac = month, .stanowisko = 1, .pozycja = position};
        line.data = Date(2025, month, 1 + draw(28));
        line.symbol = symbols[draw(5)];
        line.dokument = line.symbol + ' ' + QString::number(position);
        line.z_dnia = line.data;
        line.symbol_k = draw(4) ? "FV" : "FZ";
        line.dokument_k = QString::number(1 + draw(6)) + "/2025";
        line.z_dnia_k = Date(2025, 1, 1 + draw(2));
        line.kwota = Amount::from_units(1 + draw(50'000));
        const Account settled = some_settled();
        const bool foreign = settled.text().endsWith("0003-000000");
        line.waluta = foreign ? "EUR" : "";
        line.ilosc = foreign ? Quantity::from_units(10 * (1 + draw(20'000))) : Quantity();
        const char* const roles[] = {"", "", "", "F", "Z"};
        const bool debit = draw(2);
        for (const auto& [account, side, role, zapis] :
             {std::tuple(settled, debit, roles[draw(5)], 1), std::tuple(some_counterpart(), !debit, "", 2)}) {
            line.konto = account;
            line.strona = side ? Side::wn : Side::ma;
            line.stat_roz = QString(role);
            line.zapis = zapis;
            book.insert(ZAPISY, line);
        }
    }

    std::mt19937 random_;
};

} // namespace qal
