#include "exchange/rates/rate_table.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "shell/settings/general_settings.h"

#include <QSet>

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

} // namespace

std::vector<RateLine> read_rate_answer(const QByteArray& answer)
{
    std::vector<RateLine> lines;
    for (QString text : decode(answer, CodePage::windows_1250).split(u'\n')) {
        if (text.endsWith(u'\r'))
            text.chop(1);
        if (text.trimmed().isEmpty())
            continue;
        const QStringList fields = text.split(u'\t');
        const auto field = [&](int place, int width) { return fields.value(place).left(width).trimmed(); };
        lines.push_back({.typ = field(0, 1),
                         .datac = field(1, 10),
                         .tabela = field(2, 15),
                         .waluta = field(3, 3),
                         .nazwa = field(4, 20),
                         .kurs1 = Decimal<6>::from_text(field(5, 19)),
                         .kurs2 = Decimal<6>::from_text(field(6, 19))});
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
    store_rates(book, read_rate_answer(read_file(path)), names);
    return {};
}

} // namespace qal
