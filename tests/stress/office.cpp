/*
 * Makes the small firm's 2025 book that the stress tests start from, feeds it random documents and
 * judges it afterwards. make_office writes the book and its chart, and open_year takes a Context
 * through the opening steps. Documents then arrive by the station (type_document, then post_typed)
 * or from a file (post_table). Of the judges, fingerprint reduces the book to one digest,
 * expect_whole looks for faults and leftover locks, and expect_plain_sums compares the ledger's
 * figures with sums taken straight from ZAPISY.
 */
#include "stress/office.h"

#include "ledger/periods.h"
#include "platform/store/schema.h"
#include "posting/posting_lock.h"
#include "sample_book/firm.h"
#include "shell/book_opening.h"
#include "shell/month_file.h"
#include "shell/start_up.h"
#include "shell/structure.h"
#include "shell/tables/catalogue.h"
#include "shell/version.h"
#include "support/ledger_test.h"

#include <QCryptographicHash>

namespace qal::stress {
namespace {

using sample::accepted;

// Each is the beginning of some leaf's number, as "401-0001" is of "401-0001-000002".
// random_document draws from the leaves alone, so its amounts reach these accounts only through
// the ones below.
constexpr std::array parents{"201", "401", "401-0001"};
constexpr std::array leaves{"130", "201-0001", "201-0002", "401-0001-000001", "401-0001-000002", "401-0002", "700"};

Date day_in(Month month)
{
    return {month.year, month.month, 15};
}

void add_rows(QCryptographicHash& hash, Statement rows)
{
    while (rows.next()) {
        for (int column = 0; column < rows.column_count(); ++column) {
            // The mark after each column keeps "ab", "c" apart from "a", "bc", which would
            // otherwise feed the digest the same bytes.
            hash.addData(QByteArrayView(rows.bytes(column)));
            hash.addData("|");
        }
    }
}

/// The turnovers and the balance by their definition: none of the ledger's arithmetic takes part.
PeriodFigures plain_sums(const Book& book, const Account& account, Month month)
{
    // instr(...) = 1 keeps the numbers that begin with the account's short form, so a parent
    // gathers its leaves. The first two sums take the given month alone, the last two everything
    // up to it.
    Statement per_leaf = book.sql("SELECT sum(kwota * (strona = 'WN') * (miesiac = ?1)),"
                                  "       sum(kwota * (strona = 'MA') * (miesiac = ?1)),"
                                  "       sum(kwota * (strona = 'WN')), sum(kwota * (strona = 'MA')) "
                                  "FROM ZAPISY WHERE miesiac <= ?1 AND instr(konto, ?2) = 1 GROUP BY konto",
                                  param(&Zapis::miesiac, month.month), account.short_form());
    PeriodFigures sums;
    while (per_leaf.next()) {
        const Sides so_far{per_leaf.get<Amount>(2), per_leaf.get<Amount>(3)};
        sums.zom += {per_leaf.get<Amount>(0), per_leaf.get<Amount>(1)};
        sums.zor += so_far;
        // Netted leaf by leaf, before adding: with one leaf at 100 WN, 30 MA and another at 10 WN,
        // 50 MA, zor is 110 and 80 but zsa is 70 and 40. Netting the totals instead would give 30
        // and 0.
        sums.zsa += so_far.netted();
    }
    return sums;
}

} // namespace

Clock office_clock()
{
    return Clock("2026.01.05 10:00:00"_time);
}

Context office_context(const QString& root)
{
    return {.paths = Paths(root + "/drives"),
            .clock = office_clock(),
            .secrets = UserSecrets(root + "/key"),
            .root = {.p_main = root}};
}

void open_year(Context& context, int year)
{
    comm_ini(context);
    accepted(enter_year_folder(context, context.root.year_folder(year)));
    accepted(check_ver(context.root.sys_dir));
    accepted(open_all(context));
    if (!settle_active_month(context.book()))
        throw std::runtime_error("the book has lost its active month");
    load_year_state(context);
}

QString make_office(const QString& root)
{
    Context context = office_context(root);
    const QString folder = context.root.year_folder(office_year.first.year);
    new_book(folder, office_year.first);
    stamp_version(folder);
    open_year(context);

    Transaction transaction = context.book().write();
    for (const auto& accounts : {std::span<const char* const>(parents), {leaves}})
        for (const char* konto : accounts)
            context.book().insert(KONTA, {.konto = fill_knt(konto), .rodzaj = "X", .opis = konto});
    transaction.commit();
    return folder;
}

std::vector<Dekret> random_document(Dice& dice, const QString& dokument)
{
    std::vector<Dekret> rows(2 + dice.below(4));
    for (Dekret& row : rows) {
        row = {.symbol = "PK",
               .dokument = dokument,
               .z_dnia = day_in(office_year.first),
               .kwota = Amount::from_units(1 + dice.below(1'000'000)),
               .konto = fill_knt(dice.pick(leaves)),
               .strona = "WN",
               .opis = "Zażółć gęślą jaźń"};
    }
    // Every row is still WN here, so the total less the last amount is the sum of the others: 300,
    // 200 and 50 make 550, and the last row becomes 500 MA. With strona turned first, the total
    // would be 500 and the result a wrong 450.
    rows.back().kwota = totals(rows).wn - rows.back().kwota;
    rows.back().strona = "MA";
    return rows;
}

void type_document(Station& station, const std::vector<Dekret>& rows)
{
    std::vector<Dokum> lines;
    for (const Dekret& row : rows)
        lines.push_back(copy_by_name<Dokum>(row));
    station.clear();
    station.append(lines);
}

Result<JournalKey> post_typed(Book& book, Station& station, const QString& dokument, Month month)
{
    return post_document(book, office_year, {}, office_clock(), station,
                         {.data = day_in(month), .symbol = "PK", .dokument = dokument})
        .key;
}

Result<> post_table(Book& book, const QString& path, int station, Month month)
{
    const auto file = PostingFile::read(path, PostingFormat::table);
    if (!file)
        return file.refusal();
    if (const auto refusal = post_file(book, office_year, {}, office_clock(), *file, {day_in(month), station}))
        return Refusal(*refusal);
    return {};
}

QByteArray fingerprint(const Book& book)
{
    // One read transaction spans all the queries, so that a write in between can't mix two states
    // in one digest.
    const Transaction reading = book.read();
    QCryptographicHash hash(QCryptographicHash::Md5);
    add_rows(hash, book.sql("PRAGMA user_version"));
    add_rows(hash, book.sql("SELECT name, sql FROM sqlite_schema ORDER BY name"));
    for (const AnyTable& table : def_bazy())
        add_rows(hash, book.sql("SELECT * FROM " + quoted(table.name) + " ORDER BY recno"));
    return hash.result().toHex();
}

void expect_whole(Book& book)
{
    EXPECT_THAT(integrity_faults(book), testing::IsEmpty());
    EXPECT_EQ(posting_lock_holder(book), 0);
    for (int station = 1; station <= 20; ++station)
        EXPECT_FALSE(book.station_is_held(station)) << station;
    EXPECT_TRUE(book.take_alone());
    EXPECT_NO_THROW(book.write());
    EXPECT_EQ(load_settings<MonthFile>(book.folder()).month, book.active_month());
}

void expect_plain_sums(const Book& book)
{
    const Transaction reading = book.read();
    // Goes one month past the active one but not past the year: with January active, January and
    // February are compared.
    const Month last = std::min(book.active_month().next(), office_year.last);
    for (const Konto& row : book.rows(konta).all()) {
        for (Month month = office_year.first; month <= last; month = month.next()) {
            const PeriodFigures kept = period_figures(book, def_salob(book, month), row);
            const PeriodFigures sums = plain_sums(book, row.konto, month);
            EXPECT_EQ(std::tie(kept.zom, kept.zor, kept.zsa), std::tie(sums.zom, sums.zor, sums.zsa))
                << row.konto << ' ' << month;
        }
    }
}

} // namespace qal::stress
