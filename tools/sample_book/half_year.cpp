/*
 * Posts an opening balance and six months of business through the program's own posting code.
 * post_half_year drives one Bookkeeper, which for each month writes the invoices, the bank
 * statement, the cash report and the payroll and depreciation. Every document ends in post(),
 * which gathers its lines at the station and hands them over under the header's date. Three things
 * carry over between calls: the current month, from which headers take their dates, the document
 * counters, and the invoices that the next month's bank statement pays.
 */
#include "ledger/accounts.h"
#include "ledger/figures.h"
#include "ledger/month_close.h"
#include "posting/post_document.h"
#include "posting/reposting.h"
#include "sample_book/firm.h"
#include "sample_book/journals.h"
#include "shell/numbers.h"
#include "vat/entries.h"
#include "vat/splits.h"

#include <map>

namespace qal::sample {

namespace {

constexpr int months_of_business = 6;
constexpr int days_to_pay = 21;

// Amounts are built in grosze: zloty(3'240, 55) is 324,055 units. The second argument counts whole
// grosze, so zloty(2'663, 4) means 2,663.04 and not 2,663.40.
Amount zloty(qint64 whole, int grosze = 0)
{
    return Amount::from_units(whole * 100 + grosze);
}

// Leaves rodzaj unset; post() fills it from the chart.
Dokum line(const QString& konto, Side side, Amount kwota, const QString& opis)
{
    return {.konto = account(konto), .strona = side_text(side), .kwota = kwota, .opis = opis};
}

// Works on its own copy of the line. The waluta field takes the unit of the quantity, be it a
// currency or "m3".
Dokum counted(Dokum line, int ilosc, const char* unit)
{
    line.ilosc = Quantity::whole(ilosc);
    line.waluta = unit;
    return line;
}

/// Something that the firm buys or sells against an invoice.
struct Deal {
    // The contractor's account number, which finds the address card and also takes the gross
    // amount.
    const char* partner;
    const char* konto; ///< takes the net amount
    const char* opis;
    Amount net;
    Rate rate = Rate::p23;
    // Zero means that the net line is posted without a quantity.
    int cubic_metres = 0;
    const char* category = "";
};

/// Keeps the firm's books as its bookkeeper would, at station 1.
class Bookkeeper {
public:
    // The book and the year are kept by reference and have to outlive the bookkeeper.
    Bookkeeper(Book& book, const FiscalYear& year)
        : book_(book), year_(year), station_(Station::claim(book, 1, DateTime(year.first.first_day())))
    {
    }

    void open_year()
    {
        // Set before the first header() call, which takes the date and the number from it.
        month_ = year_.first;
        const QString opis = "Bilans otwarcia";
        std::vector<Dokum> lines{
            line("010-0001", Side::wn, zloty(420'000), opis),
            line("010-0002", Side::wn, zloty(86'500), opis),
            line("010-0003", Side::wn, zloty(118'000), opis),
            line("070", Side::ma, zloty(164'300), opis),
            line("100", Side::wn, zloty(3'240, 55), opis),
            line("130", Side::wn, zloty(148'906, 12), opis),
            counted(line("131", Side::wn, zloty(21'365), opis), 5'000, "EUR"),
            counted(line("330-0001-000001", Side::wn, zloty(44'000), opis), 40, "m3"),
            counted(line("330-0001-000002", Side::wn, zloty(45'600), opis), 12, "m3"),
            line("800", Side::ma, zloty(600'000), opis),
        };
        // The profit of earlier years is whatever balances the document: debits of 887,611.67
        // against credits of 764,300.00 leave 123,311.67. A changed opening figure therefore moves
        // this line too.
        lines.push_back(line("820", Side::ma, totals(lines).difference(), "Zysk z lat ubiegłych"));
        post(header("BO", 1), lines);
    }

    void work(Month month)
    {
        month_ = month;
        // Last month's invoices are taken out before trade() adds this month's. Otherwise the
        // statement would pay invoices in the month of their issue. In the first month the list is
        // empty.
        const auto due = std::exchange(unpaid_, {});
        trade();
        bank_statement(due);
        cash_report();
        month_end();
    }

private:
    /// The quantities change from month to month, so that no two months look alike.
    void trade()
    {
        const int n = month_.month;
        // The product is taken before the remainder: January gives 30 + 7 = 37, February 30 + 3 =
        // 33. Pine is bought at two cubic metres more than is sold, so its stock grows by two a
        // month, while oak goes out as it came in.
        const int pine = 30 + n * 7 % 11;
        const int oak = 4 + n % 3;
        buy(3, {"202-0001", "330-0001-000001", "Tarcica sosnowa", zloty(1'100 * (pine + 2)), Rate::p23, pine + 2});
        buy(5, {"202-0001", "330-0001-000002", "Tarcica dębowa", zloty(3'800 * oak), Rate::p23, oak});
        // Together with the 9 m3 sold on the 12th this makes up the whole of pine, the quantity
        // that the stock issue below takes out.
        sell(7, {"201-0003", "730", "Tarcica sosnowa", zloty(1'690).share(pine - 9, 1)});
        buy(9, {"202-0002", "401-0002", "Energia elektryczna", zloty(2'480 - n * 135, 37), Rate::p23, 0, "MAGAZYN"});
        sell(12, {"201-0002", "730", "Tarcica sosnowa", zloty(1'724, 50).share(9, 1)});
        buy(14, {"202-0004", "402-0002", "Telefon i internet", zloty(289, 90), Rate::p23, 0, "BIURO"});
        sell(17, {"201-0001", "730", "Tarcica dębowa", zloty(5'649, 99).share(oak, 1)});
        buy(19, {"202-0003", "402-0001", "Dowóz do odbiorców", zloty(1'350 + n * 60), Rate::p23, 0, "MAGAZYN"});
        sell(21, {"201-0004", "700", "Montaż podłogi", zloty(4'200 + n * 315, 40), Rate::p8});

        const QString opis = "Rozchód towarów";
        // Goods leave at their purchase price, 1,100 and 3,800 a cubic metre, which is also the
        // price in the opening balance. January: 37 and 5 m3 make 40,700 + 19,000 = 59,700.
        post(header("PK", 22), {line("731", Side::wn, zloty(1'100 * pine + 3'800 * oak), opis),
                                counted(line("330-0001-000001", Side::ma, zloty(1'100 * pine), opis), pine, "m3"),
                                counted(line("330-0001-000002", Side::ma, zloty(3'800 * oak), opis), oak, "m3")});
    }

    void sell(int day, const Deal& deal) { invoice(header("FS", day), RegisterKind::sales, deal); }
    void buy(int day, const Deal& deal) { invoice(header("FZ", day), RegisterKind::purchases, deal); }

    // Enters the invoice in the VAT register first, because the document's header carries the key
    // of that entry. The header is a copy, so it can be completed here. The gross amount stands on
    // the partner's side, net and VAT on the other, and as gross is their sum the document
    // balances.
    void invoice(DocumentHeader head, RegisterKind kind, const Deal& deal)
    {
        const bool sale = kind == RegisterKind::sales;
        const Amount vat = deal.net.share(percent(deal.rate), 100);
        VatEntry entry{.key = {kind, sale ? sales_register : purchase_register, 0, head.time_rej},
                       .period = month_,
                       .dokument = head.dokument,
                       .data = head.z_dnia,
                       .register_date = head.z_dnia,
                       .data_zapl = head.z_dnia.plus_days(days_to_pay),
                       .amounts = {.gross = deal.net + vat},
                       .contractor = copy_by_name<Contractor>(find_card(book_, account(deal.partner)).value())};
        entry.amounts[deal.rate] = {deal.net, vat};
        head.entry = accepted(add_entry(book_, {user_.has_user, head.data}, entry, account(deal.partner)));
        head.typ_rej = kind_letter(kind);

        const Side partner_side = sale ? Side::wn : Side::ma;
        Dokum gross = line(deal.partner, partner_side, entry.amounts.gross, deal.opis);
        // The line names its own invoice. The payment made from it next month keeps these fields
        // and so points to the same document.
        gross.symbol_k = head.symbol;
        gross.dokument_k = head.dokument;
        gross.z_dnia_k = head.z_dnia;
        gross.data_plat = entry.data_zapl;
        Dokum net = line(deal.konto, opposite(partner_side), deal.net, deal.opis);
        net.kat_1 = deal.category;
        if (deal.cubic_metres != 0)
            net = counted(net, deal.cubic_metres, "m3");
        post(head, {gross, line(sale ? "221-0001" : "221-0002", opposite(partner_side), vat, deal.opis), net});
        unpaid_.push_back(gross);
    }

    /// Last month's invoices are paid, but for one customer's, so that something is always overdue.
    void bank_statement(const std::vector<Dokum>& due)
    {
        std::vector<Dokum> lines;
        // Adds a pair that balances by itself: the bank line on the opposite side, then the line
        // given. The side, amount and text are read before the line is moved away.
        const auto through_bank = [&](Dokum other) {
            const Side side = opposite(other.strona);
            lines.push_back(line("130", side, other.kwota, other.opis));
            lines.push_back(std::move(other));
        };
        for (Dokum payment : due) {
            // In odd months this customer's invoice is passed over: March leaves February's
            // unpaid. It isn't put back into unpaid_, so no later statement pays it.
            if (payment.konto == account("201-0002") && month_.month % 2 == 1)
                continue;
            payment.strona = opposite(payment.strona);
            payment.opis = "Zapłata " + payment.dokument_k;
            payment.data_plat = {};
            through_bank(payment);
        }
        // Pays what last month's payroll booked, so the first month has nothing to pay. The same
        // amounts as in month_end() bring 230, 220-0001 and 220-0002 back to zero.
        if (month_ != year_.first) {
            through_bank(line("230", Side::wn, net_pay(), "Wypłata wynagrodzeń"));
            through_bank(line("220-0001", Side::wn, income_tax_, "Zaliczka na podatek"));
            through_bank(line("220-0002", Side::wn, employees_share_ + employers_share_, "Składki ZUS"));
        }
        // Posted every month, which gives even the first statement, with no invoices or wages to
        // pay, a pair of lines.
        through_bank(line("402-0003", Side::wn, zloty(45), "Prowadzenie rachunku"));
        post(header("WB", 25), lines);
    }

    void cash_report()
    {
        // Cash is never topped up. Fuel and paper for months 1 to 6 come to 2,104.02, which the
        // opening 3,240.55 covers.
        const Amount fuel = zloty(240 + month_.month * 13, 18);
        const Amount paper = zloty(64, 99);
        post(header("RK", 26),
             {line("401-0003", Side::wn, fuel, "Paliwo do wózka"), line("401-0001", Side::wn, paper, "Papier i toner"),
              line("100", Side::ma, fuel + paper, "Wydatki gotówkowe")});
    }

    void month_end()
    {
        const QString payroll = "Lista płac";
        // Balances as 12,400.00 + 2,539.52 = 9,112.96 + 624.00 + 5,202.56. The employer's share is
        // a cost on top of the gross pay, while the employee's share and the tax come out of it.
        post(header("PK", 27),
             {line("404", Side::wn, gross_pay_, payroll), line("405", Side::wn, employers_share_, payroll),
              line("230", Side::ma, net_pay(), payroll), line("220-0001", Side::ma, income_tax_, payroll),
              line("220-0002", Side::ma, employees_share_ + employers_share_, payroll)});
        const Amount depreciation = zloty(3'850, 42);
        post(header("PK", 28),
             {line("400", Side::wn, depreciation, "Amortyzacja"), line("070", Side::ma, depreciation, "Amortyzacja")});
    }

    Amount net_pay() const { return gross_pay_ - employees_share_ - income_tax_; }

    // Each call uses up a number, so call it once per document. A counter starts at zero for each
    // month and symbol: the PK documents of January are 1/01, 2/01 and 3/01, and February begins
    // again at 1. The day has to exist in every month worked; 28 is the latest in use.
    DocumentHeader header(const QString& symbol, int day)
    {
        const Date date(month_.year, month_.month, day);
        const int number = ++numbers_[{month_, symbol}];
        return {.data = date,
                .symbol = symbol,
                .dokument =
                    QString("%1 %2/%3/%4").arg(symbol).arg(number).arg(strzero(month_.month, 2)).arg(month_.year),
                .z_dnia = date,
                .time_rej = DateTime(date, 9, 30)};
    }

    void post(const DocumentHeader& head, const std::vector<Dokum>& lines)
    {
        for (Dokum typed : lines) {
            // The account has to be in the chart already.
            typed.rodzaj = find_account(book_, typed.konto).value().rodzaj;
            station_->append({typed});
            // Re-posted lines follow directly after the line that caused them; an account without
            // a rule adds none.
            for (const KsAut& rule : reposting_rules(book_, typed.konto))
                station_->append(reposted_lines(typed, rule));
        }
        // The clock is set to the document's own registration time, so the posting doesn't depend
        // on when the sample is made. A refusal stops the run.
        accepted(post_document(book_, year_, user_, Clock(head.time_rej), *station_, head).key);
    }

    const Amount gross_pay_ = zloty(12'400);
    const Amount employees_share_ = zloty(2'663, 4);
    const Amount employers_share_ = zloty(2'539, 52);
    const Amount income_tax_ = zloty(624);

    Book& book_;
    const FiscalYear& year_;
    const User user_ = bookkeeper();
    std::unique_ptr<Station> station_;
    Month month_;
    std::map<std::pair<Month, QString>, int> numbers_;
    std::vector<Dokum> unpaid_; ///< the contractors' lines of this month's invoices
};

} // namespace

void post_half_year(Book& book, const FiscalYear& year)
{
    Bookkeeper keeper(book, year);
    keeper.open_year();
    // With January active, February passes as the next month, while March lies beyond it and has
    // January closed first. Months advance by one, so a single closing per turn is enough.
    for (Month month = year.first; month < year.first.plus(months_of_business); month = month.next()) {
        // A month is closed only when its place is needed, so the last two stay open.
        if (month > book.active_month().next())
            kon_m(book, year, book.active_month());
        keeper.work(month);
    }
}

} // namespace qal::sample
