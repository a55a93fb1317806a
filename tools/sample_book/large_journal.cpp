/*
 * Fills a book with an invented journal of a given length. Partner accounts bring the chart up to
 * size, then a writer inserts documents of two or three lines into ZAPISY, and the figures are
 * recomputed from those lines at the end. Choices come from one generator in a fixed order, so an
 * extra draw, or one left out, changes every later document. Dates must not go back to an earlier
 * month, because the numbering of documents starts again whenever the month changes.
 */
#include "ledger/accounts.h"
#include "ledger/rebuild.h"
#include "sample_book/firm.h"
#include "sample_book/journals.h"
#include "shell/numbers.h"
#include "shell/structure.h"

#include <random>

namespace qal::sample {

namespace {

constexpr int leaf_accounts = 5'000;
constexpr int stations = 4;
constexpr int days_in_year = 365;

// Both lists keep the order of creation. The first customer is the one that receives the retail
// sales.
struct Partners {
    std::vector<Account> customers;
    std::vector<Account> suppliers;
};

/// Adds customers and suppliers, two to one, until the chart has its count of leaves.
Partners add_partners(Book& book)
{
    const std::vector<Konto> chart = book.rows(konta).all();
    auto leaves = std::ranges::count_if(chart, [&](const Konto& row) { return !has_sub_accounts(book, row.konto); });

    Partners partners;
    // Serial 100 gives customer 201-0100, 101 gives another customer and 102, divisible by three,
    // a supplier. Each pass counts as one new leaf.
    for (int serial = 100; leaves < leaf_accounts; ++serial, ++leaves) {
        const bool customer = serial % 3 != 0;
        const Account konto = Account::from_segments(customer ? "201" : "202", strzero(serial, 4));
        const QString name = (customer ? "Odbiorca nr " : "Dostawca nr ") + QString::number(serial);
        const QString nip = tax_number(serial);
        book.insert(KONTA, {.konto = konto, .rodzaj = "R", .opis = name});
        book.insert(ADR_KNT, {.konto = konto, .nazwa_1 = name, .nazwa_3 = "10-001 Olsztyn", .nip = nip, .nip_0 = nip});
        (customer ? partners.customers : partners.suppliers).push_back(konto);
    }
    return partners;
}

/// Writes documents straight into the journal, with only the fields that they use.
class JournalWriter {
public:
    JournalWriter(Book& book, Partners partners) : book_(book), partners_(std::move(partners)) {}

    qint64 lines() const { return lines_; }

    /// Two lines.
    void opening_balance(Date date)
    {
        begin("BO", date);
        const Amount capital = Amount::whole(600'000);
        add(bank_, "X", Side::wn, capital, "Bilans otwarcia");
        add(account("800"), "X", Side::ma, capital, "Bilans otwarcia");
    }

    /// Three lines.
    void invoice(Date date)
    {
        // Two invoices in three are sales. The partner's line takes the chosen side and the tax
        // and net lines the opposite one.
        const bool sale = draw(3) != 0;
        begin(sale ? "FS" : "FZ", date);
        const Side side = sale ? Side::wn : Side::ma;
        // Net runs from 1,000 to 2,000,999 units. As gross is the sum of net and tax, the document
        // balances however the share is rounded: net 10,000 and tax 2,300 give 12,300 on the
        // partner's line.
        const Amount net = Amount::from_units(1'000 + draw(2'000'000));
        const Amount vat = net.share(23, 100);
        const QString opis = sale ? "Faktura sprzedaży" : "Faktura zakupu";
        // Drawn for every invoice, so that the retail customer's share leaves the rest of the journal as it was.
        const Account partner = pick(sale ? partners_.customers : partners_.suppliers);
        // The retail count moves on only for sales, as a purchase stops the test before the call.
        last_ = {sale && is_retail_sale() ? partners_.customers.front() : partner,
                 side,
                 net + vat,
                 symbol_,
                 dokument_,
                 date};
        // The invoice is passed as its own settled document, so its partner line carries the same
        // symbol and number that the later payment will refer to.
        add(last_.partner, "R", side, last_.gross, opis, last_);
        add(sale ? output_vat_ : input_vat_, "X", opposite(side), vat, opis);
        add(pick(sale ? revenues_ : costs_), "W", opposite(side), net, opis);
    }

    /// Two lines that pay the last invoice, or a bank charge when that is paid.
    void payment(Date date)
    {
        begin("WB", date);
        // Taking the invoice leaves the bank charge in its place, so a second payment in a row
        // cannot pay it twice. The copy is needed also because begin has already replaced the
        // current symbol and number.
        const Invoice paid = std::exchange(last_, bank_charge_);
        add(paid.partner, paid.symbol.isEmpty() ? "W" : "R", opposite(paid.side), paid.gross, "Przelew", paid);
        add(bank_, "X", paid.side, paid.gross, "Przelew");
    }

private:
    // What a payment needs to know of the document it settles. The side is that of the partner's
    // line, so the payment uses the opposite one. An empty symbol marks the bank charge, which
    // settles no document.
    struct Invoice {
        Account partner;
        Side side;
        Amount gross;
        QString symbol;
        QString dokument;
        Date date;
    };

    /// The engine's own output, as the standard distributions differ from one library to the next.
    qint64 draw(size_t choices) { return qint64(random_() % choices); }
    // The list must not be empty, since draw would then divide by zero.
    const Account& pick(const std::vector<Account>& accounts) { return accounts[draw(accounts.size())]; }

    /// Two sales in 25, paid one time in two: 2 % of the journal's lines.
    bool is_retail_sale()
    {
        const qint64 sale = sales_++ % 25;
        return sale == 0 || sale == 12;
    }

    void begin(const QString& symbol, Date date)
    {
        // Positions are counted per station within a month, so a new month sets all four counters
        // back to zero.
        if (Month::of(date) != key_.month())
            positions_ = {};
        const int station = 1 + int(draw(stations));
        key_ = {date.year(), date.month(), station, ++positions_[station - 1]};
        // Numbering within the document starts at 1, as add raises the counter before using it.
        zapis_ = 0;
        date_ = date;
        symbol_ = symbol;
        dokument_ = symbol + u' ' + QString::number(++documents_) + u'/' + QString::number(date.year());
    }

    void add(const Account& konto, const char* rodzaj, Side side, Amount kwota, const QString& opis,
             const Invoice& settled = {})
    {
        // Repeated parameters fill several columns: ?6 the three dates, ?7 both times and ?17 both
        // dates of the settled document. The ext_id is the same for all lines of a document: year
        // 2025, month 1, station 3 and position 7 give 202501-03000007.
        static const std::string insertion =
            "INSERT INTO ZAPISY(rok, miesiac, stanowisko, pozycja, zapis, data, z_dnia, data_rej, time_rej, time_upd, "
            "symbol, dokument, konto, rodzaj, strona, kwota, opis, symbol_k, dokument_k, z_dnia_k, data_plat, "
            "uzytkownik, ext_id) "
            "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?6, ?6, ?7, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?17, ?18, "
            "printf('%04d%02d-%02d%06d', ?1, ?2, ?3, ?4))";
        book_
            .sql(insertion, param(&Zapis::rok, key_.rok), param(&Zapis::miesiac, key_.miesiac),
                 param(&Zapis::stanowisko, key_.stanowisko), param(&Zapis::pozycja, key_.pozycja),
                 param(&Zapis::zapis, ++zapis_), date_, DateTime(date_, 12), symbol_, dokument_, konto, rodzaj,
                 side_text(side), kwota, opis, settled.symbol, settled.dokument, settled.date, login_)
            .run();
        ++lines_;
    }

    const Account bank_ = account("130");
    const Account output_vat_ = account("221-0001");
    const Account input_vat_ = account("221-0002");
    const std::vector<Account> revenues_{account("700"), account("730")};
    const std::vector<Account> costs_{account("401-0001"), account("401-0002"), account("401-0003"), account("409")};
    const Invoice bank_charge_{account("402-0003"), Side::ma, Amount::whole(5), {}, {}, {}};
    const QString login_ = bookkeeper().has_user;

    Book& book_;
    Partners partners_;
    // Left at its default seed, which makes every run draw the same sequence.
    std::mt19937 random_;
    std::array<int, stations> positions_{};
    JournalKey key_;
    int zapis_ = 0;
    Date date_;
    QString symbol_;
    QString dokument_;
    // Starts from the charge, so bank_charge_ has to stay declared above it. A payment before any
    // invoice is then a bank charge.
    Invoice last_ = bank_charge_;
    qint64 documents_ = 0;
    qint64 sales_ = 0;
    qint64 lines_ = 0;
};

} // namespace

// Needs at least two lines. Two are the opening balance alone, and three are a single invoice
// without it.
void fill_large_journal(Book& book, FiscalYear& year, qint64 lines)
{
    JournalWriter journal(book, add_partners(book));
    // Ten indexes built at the end cost a fraction of ten kept up line by line.
    inde_dbf(book, Indexing::drop);

    const Date first_day = year.first.first_day();
    // No document has a single line, so the last ones are chosen to come out even.
    if (lines != 3)
        journal.opening_balance(first_day);
    for (int step = 0; journal.lines() < lines; ++step) {
        const qint64 left = lines - journal.lines();
        // The share of lines already written sets the day, from 0 to 364, so dates never go back:
        // 500 of 1,000 lines give day 182.
        const Date date = first_day.plus_days(int(journal.lines() * days_in_year / lines));
        // One line must never be left over. Four are closed by two payments, three by an invoice
        // and two by a payment; from five or more, either document leaves at least two. Otherwise
        // every third step is a payment.
        if (left == 2 || left == 4 || (left != 3 && step % 3 == 2))
            journal.payment(date);
        else
            journal.invoice(date);
    }

    inde_dbf(book, Indexing::build);
    // The lines went in by plain SQL, so the figures have to be derived from them here. A fault is
    // thrown, which keeps the caller from reaching its commit.
    if (const auto fault = recompute_figures(book, year, LedgerKind::ordinary, {}))
        throw_refused(fault->message);
}

} // namespace qal::sample
