/*
 * Writes the standing data of the invented firm into a book: users, accounts, contractors' cards,
 * VAT registers, exchange rates, re-posting rules and cost categories. add_base_data runs the
 * steps in turn, the chart ahead of the steps that name its accounts. Short account numbers are
 * widened by account(), and tax numbers are computed by tax_number(), so repeated runs give the
 * same ones. The code that posts the sample's documents spells out the same account numbers, so a
 * number changed here has to change there too.
 */
#include "sample_book/firm.h"

#include "platform/values/error.h"
#include "sample_book/sample_book.h"
#include "shell/account_mask.h"
#include "shell/numbers.h"
#include "shell/tables/chart.h"
#include "shell/tables/documents.h"
#include "shell/tables/users.h"
#include "vat/registers.h"

namespace qal::sample {

namespace {

// The registration time given to the accounts and address cards that add_chart inserts. It is
// fixed rather than read from the clock, which keeps repeated runs alike.
const DateTime founded(Date(sample_year, 1, 2), 8);

struct ChartRow {
    const char* konto;
    const char* rodzaj;
    const char* opis;
};

// Parents stand before their sub-accounts; those of 201 and 202 come from the partners below. The
// rodzaj is later copied onto the lines posted to an account. In the sample's documents the "D"
// account carries a quantity in EUR and the "M" accounts one in m3.
constexpr ChartRow chart[] = {
    {"010", "X", "Środki trwałe"},
    {"010-0001", "X", "Budynek magazynu"},
    {"010-0002", "X", "Maszyny i urządzenia"},
    {"010-0003", "X", "Środki transportu"},
    {"070", "X", "Umorzenie środków trwałych"},
    {"100", "X", "Kasa"},
    {"130", "X", "Rachunek bieżący"},
    {"131", "D", "Rachunek walutowy EUR"},
    {"201", "R", "Rozrachunki z odbiorcami"},
    {"202", "R", "Rozrachunki z dostawcami"},
    {"220", "R", "Rozrachunki publicznoprawne"},
    {"220-0001", "R", "Podatek dochodowy od wynagrodzeń"},
    {"220-0002", "R", "Składki ZUS"},
    {"221", "X", "Podatek VAT"},
    {"221-0001", "X", "VAT należny"},
    {"221-0002", "X", "VAT naliczony"},
    {"230", "R", "Rozrachunki z tytułu wynagrodzeń"},
    {"330", "X", "Towary"},
    {"330-0001", "X", "Magazyn główny"},
    {"330-0001-000001", "M", "Tarcica sosnowa"},
    {"330-0001-000002", "M", "Tarcica dębowa"},
    {"400", "W", "Amortyzacja"},
    {"401", "W", "Zużycie materiałów i energii"},
    {"401-0001", "W", "Materiały biurowe"},
    {"401-0002", "W", "Energia elektryczna"},
    {"401-0003", "W", "Paliwo"},
    {"402", "W", "Usługi obce"},
    {"402-0001", "W", "Usługi transportowe"},
    {"402-0002", "W", "Usługi telekomunikacyjne"},
    {"402-0003", "W", "Opłaty bankowe"},
    {"404", "W", "Wynagrodzenia"},
    {"405", "W", "Ubezpieczenia społeczne"},
    {"409", "W", "Pozostałe koszty rodzajowe"},
    {"490", "W", "Rozliczenie kosztów"},
    {"527", "W", "Koszty sprzedaży"},
    {"550", "W", "Koszty zarządu"},
    {"700", "W", "Sprzedaż usług"},
    {"730", "W", "Sprzedaż towarów"},
    {"731", "W", "Wartość sprzedanych towarów"},
    {"750", "W", "Przychody finansowe"},
    {"751", "W", "Koszty finansowe"},
    {"800", "X", "Kapitał zakładowy"},
    {"820", "X", "Rozliczenie wyniku finansowego"},
};

struct Partner {
    const char* konto;
    const char* name;
    const char* town;
    const char* street;
};

// A row's position decides its tax number: the first row gets serial 1, the last serial 8. A row
// put in the middle would change the numbers of those after it, so a new partner belongs at the
// end.
constexpr Partner partners[] = {
    {"201-0001", "Meble Źdźbło Sp. z o.o.", "62-020 Swarzędz", "ul. Stolarska 14"},
    {"201-0002", "Zakład Ciesielski Józef Gąsior", "34-400 Nowy Targ", "ul. Leśna 3"},
    {"201-0003", "Domy z Bali Świerk S.A.", "15-001 Białystok", "ul. Żywiczna 27"},
    {"201-0004", "Parkiety Łucja Więcek", "90-001 Łódź", "ul. Dębowa 8"},
    {"202-0001", "Tartak Pod Sójką Sp. j.", "12-200 Pisz", "ul. Tartaczna 1"},
    {"202-0002", "Prąd Północ S.A.", "80-001 Gdańsk", "ul. Sieciowa 40"},
    {"202-0003", "Przewozy Żółw Sp. z o.o.", "87-100 Toruń", "ul. Szosowa 112"},
    {"202-0004", "Łączność Miejska Sp. z o.o.", "10-001 Olsztyn", "ul. Kablowa 6"},
};

void add_users(Book& book)
{
    const User anna = bookkeeper();
    // Copied from bookkeeper(), which also supplies the user who posts the documents, so the
    // stored row and that user agree.
    book.insert(KODY, {.kod = anna.has_user,
                       .imie = anna.has_imie,
                       .nazwisko = anna.has_nazwisko,
                       .nr_prac = anna.has_prac,
                       .acc_mod = anna.has_status});
    book.insert(KODY, {.kod = "JAN", .imie = "Jan", .nazwisko = "Zięba", .nr_prac = 2, .katalog = "01,02"});
}

void add_chart(Book& book)
{
    for (const ChartRow& row : chart)
        book.insert(KONTA, {.konto = account(row.konto), .rodzaj = row.rodzaj, .opis = row.opis, .time_rej = founded});

    int serial = 0;
    for (const Partner& partner : partners) {
        const Account konto = account(partner.konto);
        // The increment comes first, so partners start at serial 1; company() uses serial 0 for
        // the firm itself.
        const QString nip = tax_number(++serial);
        book.insert(KONTA, {.konto = konto, .rodzaj = "R", .opis = partner.name, .time_rej = founded});
        book.insert(ADR_KNT, {.konto = konto,
                              .nazwa_1 = partner.name,
                              .nazwa_3 = partner.town,
                              .nazwa_4 = partner.street,
                              .kraj = "PL",
                              .nip = nip,
                              .nip_0 = nip,
                              .time_rej = founded});
    }
}

void add_vat(Book& book)
{
    accepted(create_register(book, {sales_register, RegisterKind::sales, "Sprzedaż krajowa"}));
    accepted(create_register(book, {purchase_register, RegisterKind::purchases, "Zakupy krajowe"}));

    const auto set_accounts = [&](const char* code, const char* gross, const char* net, const char* vat) {
        // The symbol has to be in SYMBOLE by now, because this step changes rows and inserts none.
        Symbol symbol = book.rows(symbole).key(code).first().value();
        symbol.konto_br = account(gross);
        symbol.konto_nt = account(net);
        symbol.konto_vt = account(vat);
        // The choice follows the register type stored with the symbol, not the code passed in.
        // Outside purchases these two accounts stay as they were read.
        if (symbol.typ_rej.is_purchases()) {
            symbol.konto_pal = account("401-0003");
            symbol.konto_knp = account("409");
        }
        book.update(SYMBOLE, symbol);
    };
    set_accounts("FS", "201-0001", "730", "221-0001");
    set_accounts("FZ", "202-0001", "401-0001", "221-0002");
}

void add_dictionaries(Book& book)
{
    for (int month = 1; month <= 12; ++month) {
        // One rate a month, dated the 2nd. The table number grows by 21 a month, from 001 in
        // January to 232 in December, while the rate's units fall by 35, from 42,665 to 42,280.
        book.insert(TAB_KUR, {.waluta = "EUR",
                              .data = Date(sample_year, month, 2),
                              .tabela = strzero(month * 21 - 20, 3) + "/A/" + QString::number(sample_year),
                              .kurs_sr = Decimal<6>(Number{42'700 - month * 35, 4})});
    }
    // The key is the account whose lines are re-posted: transport goes by way of 490 to the
    // selling costs in 527, telecoms to the overheads in 550.
    book.insert(KS_AUT, {account("402-0001"), account("490"), account("527")});
    book.insert(KS_AUT, {account("402-0002"), account("490"), account("550")});

    // Only the first character of the open mask is replaced, so both categories apply to accounts
    // that begin with 4. The invoices that carry a category post their net amount to such
    // accounts.
    const QString costs = QString(no_mask).replace(0, 1, u'4');
    book.insert(KATEGOR, {costs, "1", "BIURO", "Koszty biura"});
    book.insert(KATEGOR, {costs, "1", "MAGAZYN", "Koszty magazynu"});
}

} // namespace

// The address is held twice, as whole lines in foa_adr and split into separate fields, so a move
// has to be entered in both.
ServedCompany company()
{
    return {.foa_adr = {"Skład Drewna Modrzew Sp. z o.o.", "ul. Żurawia 12", "10-450 Olsztyn"},
            .foa_nip = tax_number(0),
            .foa_regon = "123456785",
            .foa_urzad = "2813",
            .foa_wojew = "warmińsko-mazurskie",
            .foa_powiat = "Olsztyn",
            .foa_gmina = "Olsztyn",
            .foa_ulica = "Żurawia",
            .foa_dom = "12",
            .foa_lokal = "1",
            .foa_miasto = "Olsztyn",
            .foa_kod_pocz = "10-450",
            .foa_poczta = "Olsztyn",
            .foa_email = "biuro@modrzew.example",
            .foa_telefon = "890000000",
            .foa_folder = "c:\\"};
}

User bookkeeper()
{
    return {
        .has_user = sample_login, .has_imie = "Anna", .has_nazwisko = "Wróbel", .has_prac = 1, .has_status = "A,D,O"};
}

Account account(const QString& short_form)
{
    return fill_knt(short_form);
}

// Weighs the nine digits of a stem and appends the sum modulo 11. Serial 0 gives stem 999000000,
// sum 162, remainder 8 and so 9990000008. Serial 4 starts at 999000040, whose sum 186 leaves 10;
// the next stem sums to 193, leaves 6 and gives 9990000416. Starts lie ten apart and the search
// takes at most one step, so serials never meet.
QString tax_number(int serial)
{
    // One weight for each digit of the stem, which keeps nine digits for serials from 0 to 99,999.
    constexpr int weights[] = {6, 5, 7, 2, 3, 4, 5, 6, 7};
    // One stem in eleven has no check digit, and then its neighbour has.
    for (int stem = 999'000'000 + serial * 10;; ++stem) {
        const QString digits = QString::number(stem);
        int sum = 0;
        for (int place = 0; place < digits.size(); ++place)
            sum += digits[place].digitValue() * weights[place];
        if (sum % 11 < 10)
            return digits + QString::number(sum % 11);
    }
}

void add_base_data(Book& book)
{
    add_users(book);
    add_chart(book);
    add_vat(book);
    add_dictionaries(book);
}

// accepted() reads the result's value right after this call, so it has to throw and may not
// return.
void throw_refused(const Refusal& refusal)
{
    throw Error(ErrorKind::internal, "Program odrzucił przykładowe dane: " + refusal.text);
}

} // namespace qal::sample
