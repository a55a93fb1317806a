#include "jpk/ledger_sections.h"

#include "jpk/code_lists.h"
#include "ledger/periods.h"
#include "shell/numbers.h"
#include "shell/polish_letters.h"
#include "shell/tables/journal.h"
#include "shell/texts.h"

#include <algorithm>

namespace qal {

namespace {

constexpr const char* row_attribute = R"(typ="G")";
constexpr const char* no_description = "brak opisu";

QString account_type(AccountKind kind)
{
    if (kind == AccountKind::settlement || kind.has_parallel_entry())
        return "rozliczeniowe";
    return kind == AccountKind::result ? "wynikowe" : "bilansowe";
}

void write_account(XmlText& xml, const Konto& row, const QString& subcategory, const PeriodFigures& figures)
{
    const auto number = [&](int length) { return or_else(s_xml(row.konto.text().left(length))); };
    const auto write_sides = [&](const QString& debit, const QString& credit, Sides figure) {
        xml.element(debit, figure.wn.text());
        xml.element(credit, figure.ma.text());
    };

    xml.open("ZOiS", row_attribute);
    xml.element("KodKonta", number(Account::length));
    xml.element("OpisKonta", or_else(only_pl(row.opis), "opis konta"));
    xml.element("TypKonta", account_type(row.rodzaj));
    xml.element("KodZespolu", number(1));
    xml.element("OpisZespolu", number(1));
    xml.element("KodKategorii", number(2));
    xml.element("OpisKategorii", number(2));
    xml.element("KodPodkategorii", number(3));
    xml.element("OpisPodkategorii", subcategory);
    write_sides("BilansOtwarciaWinien", "BilansOtwarciaMa", figures.zbo);
    write_sides("ObrotyWinien", "ObrotyMa", figures.zom);
    write_sides("ObrotyWinienNarast", "ObrotyMaNarast", figures.zor);
    write_sides("SaldoWinien", "SaldoMa", figures.zsa);
    xml.close();
}

/// The chart with its balances.
void pole_zois(const Book& book, Month month, JpkDocument& document)
{
    const Period period = def_salob(book, month);
    std::optional<QString> synthetic;
    QString subcategory;
    int count = 0;
    book.rows(konta).for_each([&](const Konto& row) {
        if (row.konto.synthetic() != synthetic) {
            synthetic = row.konto.synthetic();
            subcategory = or_else(only_pl(row.opis), "Podkategoria");
        }
        write_account(document.xml, row, subcategory, period_figures(book, period, row));
        document.spill();
        ++count;
    });
    document.report(QString("Ilość pozycji planu kont (sekcja ZOiS): %1").arg(count));
}

/// "2025/03/01/000017": the year, month, station and position, each as `strzero` writes it. Every line needs one,
/// so the numbers that fit their places, which are all but damaged ones, are written digit by digit.
QString journal_number(const Zapis& line)
{
    struct Part {
        int value;
        int width;
        int most;
    };
    const Part parts[] = {
        {line.rok, 4, 9'999}, {line.miesiac, 2, 99}, {line.stanowisko, 2, 99}, {line.pozycja, 6, 999'999}};
    if (!std::ranges::all_of(parts, [](const Part& part) { return part.value >= 0 && part.value <= part.most; })) {
        return strzero(line.rok, 4) + u'/' + strzero(line.miesiac, 2) + u'/' + strzero(line.stanowisko, 2) + u'/' +
               strzero(line.pozycja, 6);
    }
    QString number(17, u'/');
    qsizetype start = 0;
    for (auto [value, width, most] : parts) {
        for (qsizetype at = start + width - 1; at >= start; --at, value /= 10)
            number[at] = QChar(u'0' + value % 10);
        start += width + 1;
    }
    return number;
}

void write_document(XmlText& xml, int number, const Zapis& first_line, Amount debit)
{
    const Date document_date = first_line.z_dnia.is_empty() ? first_line.data : first_line.z_dnia;
    xml.open("Dziennik", row_attribute);
    xml.element("LpZapisuDziennika", QString::number(number));
    xml.element("NrZapisuDziennika", journal_number(first_line));
    xml.element("OpisDziennika", "Dziennik_QAL");
    xml.element("NrDowoduKsiegowego", or_else(only_pl(first_line.dokument)));
    xml.element("RodzajDowodu", or_else(s_xml(first_line.symbol)));
    xml.element("DataOperacji", document_date.iso());
    xml.element("DataDowodu", document_date.iso());
    xml.element("DataKsiegowania", first_line.data.iso());
    xml.element("KodOperatora", or_else(only_pl(first_line.uzytkownik)));
    xml.element("OpisOperacji", or_else(only_pl(first_line.opis), no_description));
    xml.element("DziennikKwotaOperacji", debit.text());
    xml.close();
}

/// The journal by document.
void pole_dziennik(const Query<Zapis>& lines, JpkDocument& document)
{
    XmlText& xml = document.xml;
    int count = 0;
    Amount total;
    std::optional<Zapis> first_line;
    Amount debit;
    const auto end_document = [&] {
        if (first_line)
            write_document(xml, ++count, *first_line, debit);
        document.spill();
        total += std::exchange(debit, {});
    };
    lines.for_each([&](const Zapis& line) {
        if (!first_line || line.stanowisko != first_line->stanowisko || line.pozycja != first_line->pozycja) {
            end_document();
            first_line = line;
        }
        if (line.strona.counted() == Side::wn)
            debit += line.kwota;
    });
    end_document();

    xml.open("DziennikCtrl");
    xml.element("LiczbaWierszyDziennika", QString::number(count));
    xml.element("SumaKwotOperacji", total.text());
    xml.close();
    document.report(QString("Ilość dokumentów (sekcja Dziennik): %1").arg(count));
}

/// The names of the elements of a line's debit or credit half.
struct Half {
    Side side;
    QString account, amount, foreign_amount, currency, description;
};

void write_half(XmlText& xml, const Half& half, const Zapis& line)
{
    if (line.strona.counted() != half.side) {
        xml.element(half.account, {});
        xml.element(half.amount, "0.00");
        xml.element(half.description, no_description);
        return;
    }

    xml.element(half.account, s_xml(line.konto.text()));
    xml.element(half.amount, line.kwota.text());
    // On an account kept in quantities `waluta` holds a unit, such as "kg".
    if (const QString currency = or_else(line.waluta, "PLN"); !line.ilosc.is_zero() && is_jpk_currency(currency)) {
        xml.element(half.foreign_amount, Amount(line.ilosc).text());
        xml.element(half.currency, currency);
    }
    xml.element(half.description, or_else(only_pl(line.opis), no_description));
}

/// The journal by line.
void pole_zapisy(const Query<Zapis>& lines, JpkDocument& document)
{
    const Half debit{Side::wn,          "KodKontaWinien",  "KwotaWinien", "KwotaWinienWaluta",
                     "KodWalutyWinien", "OpisZapisuWinien"};
    const Half credit{Side::ma, "KodKontaMa", "KwotaMa", "KwotaMaWaluta", "KodWalutyMa", "OpisZapisuMa"};

    XmlText& xml = document.xml;
    int count = 0;
    Sides total;
    lines.for_each([&](const Zapis& line) {
        xml.open("KontoZapis", row_attribute);
        xml.element("LpZapisu", QString::number(++count));
        xml.element("NrZapisu", journal_number(line));
        write_half(xml, debit, line);
        write_half(xml, credit, line);
        xml.close();
        document.spill();
        total += Sides::on(line.strona.counted(), line.kwota);
    });

    xml.open("KontoZapisCtrl");
    // The schema spells it so.
    xml.element("LiczbaWierszyKontoZapisj", QString::number(count));
    xml.element("SumaWinien", total.wn.text());
    xml.element("SumaMa", total.ma.text());
    xml.close();
    document.report(QString("Ilość zapisów (sekcja KontoZapis): %1").arg(count));
    document.report("Suma obrotów WN: " + total.wn.text() + ", Suma obrotów MA: " + total.ma.text());
}

} // namespace

Result<> write_ledger_sections(const Book& book, Month month, JpkDocument& document)
{
    const auto lines = book.rows(zapisy1)
                           .key(month.year, month.month)
                           .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::data,
                                 &Zapis::symbol, &Zapis::dokument, &Zapis::z_dnia, &Zapis::kwota, &Zapis::ilosc,
                                 &Zapis::waluta, &Zapis::konto, &Zapis::strona, &Zapis::opis, &Zapis::uzytkownik);
    const auto lines_with_amounts = lines.where(&Zapis::kwota, Is::other_than, Amount());
    if (!lines_with_amounts.exists())
        return nic_z_tego("W dzienniku nie ma zapisów z tego miesiąca...", "p_mod");
    if (!book.rows(konta).exists())
        return nic_z_tego("Plan kont jest pusty...");

    pole_zois(book, month, document);
    pole_dziennik(lines, document);
    pole_zapisy(lines_with_amounts, document);
    return {};
}

} // namespace qal
