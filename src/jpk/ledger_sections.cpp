#include "jpk/ledger_sections.h"

#include "jpk/code_lists.h"
#include "jpk/job.h"
#include "ledger/periods.h"
#include "platform/values/error.h"
#include "shell/numbers.h"
#include "shell/polish_letters.h"
#include "shell/tables/journal.h"
#include "shell/texts.h"

#include <QTemporaryFile>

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
    const ChartFigures figures(book, def_salob(book, month));
    std::optional<QString> synthetic;
    QString subcategory;
    int count = 0;
    book.rows(konta).for_each([&](const Konto& row) {
        if (row.konto.synthetic() != synthetic) {
            synthetic = row.konto.synthetic();
            subcategory = or_else(only_pl(row.opis), "Podkategoria");
        }
        write_account(document.xml, row, subcategory, figures.of(row));
        document.spill();
        ++count;
    });
    document.report(QString("Ilość pozycji planu kont (sekcja ZOiS): %1").arg(count));
}

/// "2025/03/01/000017": the year, month, station and position, each as `strzero` writes it. Every line needs one,
/// so the numbers that fit their places, which are all but damaged ones, are written digit by digit.
class JournalNumber {
public:
    JournalNumber(int rok, int miesiac, int stanowisko, int pozycja)
    {
        struct Part {
            int value;
            int width;
            int most;
        };
        const Part parts[] = {{rok, 4, 9'999}, {miesiac, 2, 99}, {stanowisko, 2, 99}, {pozycja, 6, 999'999}};
        if (!std::ranges::all_of(parts, [](const Part& part) { return part.value >= 0 && part.value <= part.most; })) {
            damaged_ = (strzero(rok, 4) + u'/' + strzero(miesiac, 2) + u'/' + strzero(stanowisko, 2) + u'/' +
                        strzero(pozycja, 6))
                           .toStdString();
            return;
        }
        size_t start = 0;
        for (auto [value, width, most] : parts) {
            for (size_t at = start + size_t(width); at-- > start; value /= 10)
                digits_[at] = char('0' + value % 10);
            start += size_t(width) + 1;
        }
    }

    Utf8 text() const { return {damaged_.empty() ? std::string_view(digits_, sizeof digits_) : damaged_}; }

private:
    char digits_[17] = {'\0', '\0', '\0', '\0', '/', '\0', '\0', '/', '\0', '\0', '/'};
    std::string damaged_;
};

/// A key column as the row would hold it: a number too wide for its field is refused, not cut.
int key_part(const Statement& rows, int column)
{
    const qint64 value = rows.whole(column);
    if (!std::in_range<int>(value))
        detail::throw_overflow();
    return int(value);
}

/// The text of a number, as `Number::text` writes it, in a buffer of its own.
class NumberText {
public:
    explicit NumberText(Number number)
    {
        quint64 magnitude = number.units < 0 ? 0 - quint64(number.units) : quint64(number.units);
        char* at = std::end(text_);
        for (int place = 0; place <= number.decimals || magnitude > 0; ++place) {
            if (place == number.decimals && number.decimals > 0)
                *--at = '.';
            *--at = char('0' + magnitude % 10);
            magnitude /= 10;
        }
        if (number.units < 0)
            *--at = '-';
        begin_ = at;
    }
    explicit NumberText(qint64 whole) : NumberText(Number{whole, 0}) {}
    explicit NumberText(Amount amount) : NumberText(Number(amount)) {}

    Utf8 text() const { return {{begin_, size_t(std::end(text_) - begin_)}}; }

private:
    char text_[24];
    const char* begin_;
};

bool is_ascii(std::string_view bytes)
{
    return std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

QString decoded(std::string_view bytes)
{
    return bytes.empty() ? QString() : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

/// The texts of a row kept for the writing, each as the text functions would give it. The journal's texts are plain
/// ASCII nearly always, and are then filtered or escaped as bytes; any other goes through the text functions.
class TextPiece {
public:
    /// `or_else(only_pl(text), stand_in)`.
    Utf8 only_pl(std::string_view stored, const char* stand_in)
    {
        if (!is_ascii(stored))
            return held(or_else(qal::only_pl(decoded(stored)), stand_in));
        const auto is_space = [](char byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); };
        const auto kept = [](char byte) {
            return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                   std::string_view(R"( ,/!?."-)").find(byte) != std::string_view::npos;
        };
        size_t first = 0;
        size_t end = stored.size();
        while (first < end && is_space(stored[first]))
            ++first;
        while (end > first && is_space(stored[end - 1]))
            --end;
        std::string_view text = stored.substr(first, end - first);
        if (!std::ranges::all_of(text, kept)) {
            held_.clear();
            std::ranges::copy_if(text, std::back_inserter(held_), kept);
            text = held_;
        }
        return {text.find_first_not_of(' ') == std::string_view::npos ? std::string_view(stand_in) : text};
    }

    /// `s_xml(Account(text).text())`.
    Utf8 account(std::string_view stored)
    {
        if (!is_ascii(stored))
            return held(s_xml(Account(decoded(stored)).text()));
        std::string_view text = stored.substr(0, size_t(Account::length));
        while (text.ends_with(' '))
            text.remove_suffix(1);
        if (text.find_first_of(R"(&<>"')") == std::string_view::npos)
            return {text};
        held_.clear();
        for (const char byte : text) {
            switch (byte) {
            case '&':
                held_ += "&amp;";
                break;
            case '<':
                held_ += "&lt;";
                break;
            case '>':
                held_ += "&gt;";
                break;
            case '"':
                held_ += "&quot;";
                break;
            case '\'':
                held_ += "&apos;";
                break;
            default:
                held_ += byte;
            }
        }
        return {held_};
    }

private:
    Utf8 held(const QString& text)
    {
        held_ = text.toStdString();
        return {held_};
    }

    std::string held_;
};

/// The columns of the month's lines that the two sections read, in this order.
namespace column {
enum : int {
    recno,
    deleted,
    rok,
    miesiac,
    stanowisko,
    pozycja,
    kwota,
    strona,
    konto,
    ilosc,
    waluta,
    opis,
    data,
    z_dnia,
    symbol,
    dokument,
    uzytkownik
};
} // namespace column

Side counted_side(const Statement& rows)
{
    return Side::from_utf8(rows.bytes(column::strona)).counted();
}

JournalNumber journal_number(const Statement& rows)
{
    return {key_part(rows, column::rok), key_part(rows, column::miesiac), key_part(rows, column::stanowisko),
            key_part(rows, column::pozycja)};
}

/// What a document's element takes from its first line.
struct FirstLine {
    int stanowisko = 0;
    int pozycja = 0;
    JournalNumber number;
    Date data, z_dnia;
    QString symbol, dokument, uzytkownik, opis;

    explicit FirstLine(const Statement& rows)
        : stanowisko(key_part(rows, column::stanowisko)), pozycja(key_part(rows, column::pozycja)),
          number(journal_number(rows)), data(Date::parse(decoded(rows.bytes(column::data)))),
          z_dnia(Date::parse(decoded(rows.bytes(column::z_dnia)))), symbol(decoded(rows.bytes(column::symbol))),
          dokument(decoded(rows.bytes(column::dokument))), uzytkownik(decoded(rows.bytes(column::uzytkownik))),
          opis(decoded(rows.bytes(column::opis)))
    {
    }
};

void write_document(XmlText& xml, int number, const FirstLine& first_line, Amount debit)
{
    const Date document_date = first_line.z_dnia.is_empty() ? first_line.data : first_line.z_dnia;
    xml.open("Dziennik", row_attribute);
    xml.element("LpZapisuDziennika", NumberText(number).text());
    xml.element("NrZapisuDziennika", first_line.number.text());
    xml.element("OpisDziennika", "Dziennik_QAL");
    xml.element("NrDowoduKsiegowego", or_else(only_pl(first_line.dokument)));
    xml.element("RodzajDowodu", or_else(s_xml(first_line.symbol)));
    xml.element("DataOperacji", document_date.iso());
    xml.element("DataDowodu", document_date.iso());
    xml.element("DataKsiegowania", first_line.data.iso());
    xml.element("KodOperatora", or_else(only_pl(first_line.uzytkownik)));
    xml.element("OpisOperacji", or_else(only_pl(first_line.opis), no_description));
    xml.element("DziennikKwotaOperacji", NumberText(debit).text());
    xml.close();
}

/// The names of the elements of a line's debit or credit half.
struct Half {
    Side side;
    const char *account, *amount, *foreign_amount, *currency, *description;
};

void write_half(XmlText& xml, const Half& half, const Statement& rows, Side side, TextPiece& text)
{
    if (side != half.side) {
        xml.element(half.account, Utf8{});
        xml.element(half.amount, Utf8{"0.00"});
        xml.element(half.description, Utf8{no_description});
        return;
    }

    xml.element(half.account, text.account(rows.bytes(column::konto)));
    xml.element(half.amount, NumberText(rows.get<Amount>(column::kwota)).text());
    // On an account kept in quantities `waluta` holds a unit, such as "kg".
    if (const Quantity quantity = rows.get<Quantity>(column::ilosc); !quantity.is_zero()) {
        if (const QString currency = or_else(decoded(rows.bytes(column::waluta)), "PLN"); is_jpk_currency(currency)) {
            xml.element(half.foreign_amount, NumberText(Amount(quantity)).text());
            xml.element(half.currency, currency);
        }
    }
    xml.element(half.description, text.only_pl(rows.bytes(column::opis), no_description));
}

/// A line's element, for a line worth something.
void write_line(XmlText& xml, int number, const Statement& rows, Side side, TextPiece& text)
{
    const Half debit{Side::wn,          "KodKontaWinien",  "KwotaWinien", "KwotaWinienWaluta",
                     "KodWalutyWinien", "OpisZapisuWinien"};
    const Half credit{Side::ma, "KodKontaMa", "KwotaMa", "KwotaMaWaluta", "KodWalutyMa", "OpisZapisuMa"};

    xml.open("KontoZapis", row_attribute);
    xml.element("LpZapisu", NumberText(number).text());
    xml.element("NrZapisu", journal_number(rows).text());
    write_half(xml, debit, rows, side, text);
    write_half(xml, credit, rows, side, text);
    xml.close();
}

/// Text that waits on disk for its place in the file: the lines are written in the pass that writes the documents,
/// whose section comes first, and a month of a large journal has too many of them to wait in memory.
class Waiting {
public:
    Waiting()
    {
        if (!file_.open())
            fail();
    }

    /// Moves the text to disk once a piece of it has gathered.
    void spill(XmlText& xml)
    {
        if (xml.bytes().size() >= JpkDocument::piece)
            write(xml);
    }

    /// Passes all the text on to the document, after what it holds.
    void pass_on(XmlText& xml, JpkDocument& document)
    {
        write(xml);
        if (!file_.seek(0))
            fail();
        for (QByteArray piece; !(piece = file_.read(JpkDocument::piece)).isEmpty();)
            document.pass_on({piece.constData(), size_t(piece.size())});
        if (file_.error() != QFileDevice::NoError)
            fail();
    }

private:
    void write(XmlText& xml)
    {
        const std::string_view bytes = xml.bytes();
        if (file_.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            fail();
        xml.forget_bytes();
    }

    [[noreturn]] void fail() const
    {
        throw Error(ErrorKind::io, "Nie udało się zapisać pliku tymczasowego.", file_.fileName(), file_.errorString());
    }

    QTemporaryFile file_;
};

/// The journal by document and by line, in one pass over the month's lines. A document's texts are read from its
/// first line alone; the lines worth nothing count in their documents and are left out of the lines.
void pole_journal(Statement rows, JpkDocument& document)
{
    XmlText& xml = document.xml;
    int documents = 0;
    Amount documents_total;
    std::optional<FirstLine> first_line;
    Amount debit;
    const auto end_document = [&] {
        if (first_line)
            write_document(xml, ++documents, *first_line, debit);
        document.spill();
        documents_total += std::exchange(debit, {});
    };

    XmlText lines_xml = xml.nested();
    Waiting waiting;
    TextPiece text;
    int lines = 0;
    Sides lines_total;
    while (rows.next()) {
        if (!first_line || key_part(rows, column::stanowisko) != first_line->stanowisko ||
            key_part(rows, column::pozycja) != first_line->pozycja) {
            end_document();
            first_line.emplace(rows);
        }
        const Side side = counted_side(rows);
        const Amount kwota = rows.get<Amount>(column::kwota);
        if (side == Side::wn)
            debit += kwota;
        if (!kwota.is_zero()) {
            write_line(lines_xml, ++lines, rows, side, text);
            waiting.spill(lines_xml);
            lines_total += Sides::on(side, kwota);
        }
    }
    end_document();

    xml.open("DziennikCtrl");
    xml.element("LiczbaWierszyDziennika", NumberText(documents).text());
    xml.element("SumaKwotOperacji", NumberText(documents_total).text());
    xml.close();
    document.report(QString("Ilość dokumentów (sekcja Dziennik): %1").arg(documents));

    waiting.pass_on(lines_xml, document);
    xml.open("KontoZapisCtrl");
    // The schema spells it so.
    xml.element("LiczbaWierszyKontoZapisj", NumberText(lines).text());
    xml.element("SumaWinien", NumberText(lines_total.wn).text());
    xml.element("SumaMa", NumberText(lines_total.ma).text());
    xml.close();
    document.report(QString("Ilość zapisów (sekcja KontoZapis): %1").arg(lines));
    document.report("Suma obrotów WN: " + lines_total.wn.text() + ", Suma obrotów MA: " + lines_total.ma.text());
}

} // namespace

Result<> write_ledger_sections(const Book& book, Month month, JpkDocument& document)
{
    // As `column` lists them. Each line reads those that it writes, the first of a document those of the document.
    const auto lines = book.rows(zapisy1)
                           .key(month.year, month.month)
                           .only(&Zapis::rok, &Zapis::miesiac, &Zapis::stanowisko, &Zapis::pozycja, &Zapis::kwota,
                                 &Zapis::strona, &Zapis::konto, &Zapis::ilosc, &Zapis::waluta, &Zapis::opis,
                                 &Zapis::data, &Zapis::z_dnia, &Zapis::symbol, &Zapis::dokument, &Zapis::uzytkownik);
    const auto lines_with_amounts = lines.where(&Zapis::kwota, Is::other_than, Amount());
    if (!lines_with_amounts.exists())
        return nic_z_tego("W dzienniku nie ma zapisów z tego miesiąca...", &JpkRequest::month);
    if (!book.rows(konta).exists())
        return nic_z_tego("Plan kont jest pusty...");

    pole_zois(book, month, document);
    pole_journal(lines.statement(), document);
    return {};
}

} // namespace qal
