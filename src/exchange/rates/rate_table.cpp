#include "exchange/rates/rate_table.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"
#include "platform/values/error.h"
#include "shell/settings/general_settings.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace qal {
namespace {

constexpr auto program_name = "de_rar_eru";
constexpr auto answer_file = "c:\\temp_qv\\qv_nbp.txt";

Refusal no_program()
{
    return {"Niezdefiniowane położenie programu DE_RAR_ERU...", "Nic z tego..."};
}

/// With what the companion said of its failure: the bank's refusal, or the answer file that it could not write.
Refusal no_answer(const QString& why)
{
    return {("Nie uzyskano odpowiedzi...\n\n" + why).trimmed(), "Nic z tego..."};
}

/// A rate read whole: the leading digits of a malformed one would go into the book as a wrong rate.
std::optional<Decimal<6>> rate_of(const QString& text)
{
    if (const auto rate = parse_number(text, Decimal<6>::places))
        return Decimal<6>(*rate);
    return std::nullopt;
}

/// The day of a field that holds a date and nothing else, ten characters at most. Read leniently, or cut to the
/// field's width first, "2025-01-0299" would file its rates under the 2nd of January.
Date whole_date(const QString& text)
{
    static const QRegularExpression date_form(R"(^(\d{4}[./-]\d{1,2}[./-]\d{1,2}|\d{8})$)");
    return date_form.match(text).hasMatch() ? Date::parse(text) : Date();
}

/// A currency's code fills its three characters with letters or digits. An empty one would give rates that no
/// document finds.
bool currency_code(QStringView code)
{
    return code.size() == 3 && std::ranges::all_of(code, [](QChar c) {
               return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
           });
}

} // namespace

Read<std::vector<RateLine>> read_rate_answer(const InputFile& answer)
{
    std::vector<RateLine> lines;
    for (const InputLine& input : lines_of(answer)) {
        const QString text = decode(input.bytes, CodePage::windows_1250);
        if (text.trimmed().isEmpty())
            continue;
        const QStringList fields = text.split(u'\t');
        const auto field = [&](int place, int width) { return fields.value(place).left(width).trimmed(); };
        // The day and the code are taken whole and then checked: cut to their widths first, " 2025.03.14" would
        // file its rates under the 1st of March and "EURO" under EUR.
        const QString day = field(1, -1);
        RateLine line{
            .typ = field(0, 1), .datac = day, .tabela = field(2, 15), .waluta = field(3, -1), .nazwa = field(4, 20)};
        const auto refused = [&](const QString& why) {
            return Unreadable::at(answer, FilePart::line, input.number, why + ". Nie zapisano żadnego kursu");
        };
        // A day that is no day would file the rate under the empty date, where no document finds it.
        if (whole_date(day).is_empty())
            return refused(QString("data tabeli waluty %1 \"%2\" nie jest datą").arg(line.waluta, day));
        if (!currency_code(line.waluta))
            return refused(QString("kod waluty \"%1\" z dnia %2 nie ma trzech liter lub cyfr").arg(line.waluta, day));
        for (const auto& [place, rate] : {std::pair(5, &line.kurs1), std::pair(6, &line.kurs2)}) {
            const QString written = field(place, 19);
            const auto read = rate_of(written);
            if (!read)
                return refused(
                    QString("niezrozumiały kurs waluty %1 z dnia %2: \"%3\"").arg(line.waluta, day, written));
            // A rate of 0 or below is no rate: every amount in the currency would come to nothing or change its
            // sign. The average-rate table's second rate is unused, and the answer leaves it 0.
            const bool used = place == 5 || line.typ != u"A";
            if (used && !read->is_positive())
                return refused(QString("kurs waluty %1 z dnia %2 nie jest większy od zera: \"%3\"")
                                   .arg(line.waluta, day, written));
            *rate = *read;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void store_rates(Book& book, const std::vector<RateLine>& lines, BankCurrencies& names)
{
    BankCurrencies named = names;
    QSet<QString> seen;
    Transaction transaction = book.write();
    for (const RateLine& line : lines) {
        if (!seen.contains(line.waluta)) {
            seen.insert(line.waluta);
            if (const qsizetype slot = seen.size() - 1; slot < qsizetype(named.wal_k.size())) {
                named.wal_k[size_t(slot)] = line.waluta;
                named.wal_n[size_t(slot)] = line.nazwa;
            }
        }
        const Date day = Date::parse(line.datac);
        TabKur row = book.rows(tab_kur2).key(day, line.waluta).first().value_or(TabKur{});
        if (!row.recno) {
            row = {.waluta = line.waluta, .data = day, .tabela = line.tabela};
            row.recno = book.insert(TAB_KUR, row);
        }
        if (line.typ == u"A") {
            row.kurs_sr = line.kurs1;
            book.update(TAB_KUR, row, &TabKur::kurs_sr);
        } else {
            row.kurs_kd = line.kurs1;
            row.kurs_sd = line.kurs2;
            book.update(TAB_KUR, row, &TabKur::kurs_kd, &TabKur::kurs_sd);
        }
    }
    transaction.commit();
    names = named;
}

Result<> seed_rate_table(Book& book)
{
    try {
        Transaction transaction = book.write();
        // Asked under the lock, as another copy may be opening the window too.
        if (book.rows(TAB_KUR).exists())
            return {};
        const Date seed_day(1410, 7, 15);
        book.insert(TAB_KUR, {.waluta = "EUR", .data = seed_day, .kurs_sr = Decimal<6>::whole(4)});
        book.insert(TAB_KUR, {.waluta = "USD", .data = seed_day, .kurs_sr = Decimal<6>::whole(3)});
        transaction.commit();
        return {};
    } catch (const Error& error) {
        if (error.kind() == ErrorKind::busy)
            throw;
        return nic_z_tego("Nie można zapisać przykładowych kursów walut (" + error.message() + "):\n" + book.path());
    }
}

Date earliest_rate_date(Date to)
{
    return Month::of(to).plus(-3).first_day();
}

QString currency_name(const BankCurrencies& names, const QString& code)
{
    for (size_t slot = 0; slot < names.wal_k.size(); ++slot)
        if (names.wal_k[slot] == code)
            return names.wal_n[slot];
    return {};
}

Result<> fetch_rates(Book& book, BankCurrencies& names, const RateFetch& fetch, Date from, Date to)
{
    const auto program = fetch.companions.find(
        program_name, {fetch.std_ask_pth, GeneralSettings().std_ask_pth, fetch.paths, fetch.base}, no_program());
    if (!program)
        return program.refusal();

    remove_file(fetch.paths.resolve(answer_file, fetch.base));
    const ProgramRun run = run_program({*program, {"NBP", from.text(), to.text()}, fetch.launch_folder}, no_time_limit);
    // Resolved anew: the companion may have made the folder or the file in another letter case.
    const QString path = fetch.paths.resolve(answer_file, fetch.base);
    if (!run.succeeded() || !file_exists(path))
        return no_answer(QString::fromUtf8(run.errors).trimmed());
    const auto lines = read_rate_answer(InputFile::read(path));
    if (!lines)
        return Refusal{lines.refusal().text(), "Błędna odpowiedź banku"};
    store_rates(book, *lines, names);
    return {};
}

} // namespace qal
