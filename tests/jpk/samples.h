#pragma once

#include "platform/files/files.h"
#include "shell/book.h"
#include "shell/company.h"
#include "shell/tables/registers.h"
#include "support/outside.h"
#include "support/values.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace qal {

/// A company with all its data, whose companion program is the one just built.
inline ServedCompany complete_company()
{
    return {.foa_adr = {"\"Żuraw\" & Syn <s.c.>", "ul. Polna 7/9", "00-950 Warszawa"},
            .foa_nip = "526-104-08-28",
            .foa_regon = "123-456-785",
            .foa_urzad = "1471",
            .foa_wojew = "mazowieckie",
            .foa_powiat = "Warszawa",
            .foa_gmina = "Śródmieście",
            .foa_ulica = "Polna",
            .foa_dom = "7/9",
            .foa_miasto = "Warszawa",
            .foa_kod_pocz = "00-950",
            .foa_poczta = "Warszawa",
            .foa_data_ur = "1980-05-17",
            .foa_qv_jpk = QFileInfo(built_program("QV_JPK")).path()};
}

/// Sales in 1 and 5, purchases in 2, withdrawn VAT in 3.
inline void add_registers(Book& book)
{
    book.insert(REJESTRY, {.rejestr = 5, .status = "S"});
    book.insert(REJESTRY, {.rejestr = 1, .status = "S"});
    book.insert(REJESTRY, {.rejestr = 2, .status = "Z"});
    book.insert(REJESTRY, {.rejestr = 3, .status = "Z", .rodzaj = "R"});
}

/// Stores an entry as it is, under the next position, with its contractor if it has one.
template <class Row>
void store_entry(Book& book, const Table<Row>& table, Month month, Row row, std::optional<Adres> contractor = {})
{
    row.rok = month.year;
    row.miesiac = month.month;
    row.pozycja = int(book.rows(table).count()) + 1;
    row.time_rej = DateTime(month.first_day(), 9);
    book.insert(table, row);
    if (contractor) {
        copy_by_name(row, *contractor);
        book.insert(ADRESY, *contractor);
    }
}

/// Stores a sale, by default in register 1 and on the month's first day.
inline void add_sale(Book& book, Month month, Sprzedaz row, std::optional<Adres> buyer = {})
{
    row.rejestr = std::max(row.rejestr, 1);
    row.data = row.data.is_empty() ? month.first_day() : row.data;
    store_entry(book, R_SPRZED, month, row, buyer);
}

/// Stores a purchase, by default in register 2 and on the month's first day.
inline void add_purchase(Book& book, Month month, Zakup row, std::optional<Adres> supplier = {})
{
    row.rejestr = std::max(row.rejestr, 2);
    row.data = row.data.is_empty() ? month.first_day() : row.data;
    store_entry(book, R_ZAKUP, month, row, supplier);
}

/// The contents of all elements of this name, whatever their prefix.
inline QStringList contents(const QString& xml, const QString& name)
{
    const QRegularExpression element(QString(R"(<(?:\w+:)?%1(?: [^>]*)?>(.*?)</(?:\w+:)?%1>)").arg(name),
                                     QRegularExpression::DotMatchesEverythingOption);
    QStringList found;
    for (const auto& match : element.globalMatch(xml))
        found << match.captured(1);
    return found;
}

/// The innermost elements as "name=value name=value", without those that hold 0.00.
inline QString filled(const QString& xml)
{
    QStringList found;
    for (const auto& match : QRegularExpression(R"(<(?:\w+:)?(\w+)[^>/]*>([^<\r]*)</)").globalMatch(xml)) {
        if (match.captured(2) != u"0.00")
            found << match.captured(1) + u'=' + match.captured(2);
    }
    return found.join(u' ');
}

/// The text of a UTF-8 file, without its byte-order mark.
inline QString file_text(const QString& path)
{
    return QString::fromUtf8(read_file(path)).remove(QChar::ByteOrderMark);
}

/// The folder of the ministry's schemas; empty when the tests were not told of one.
inline QString jpk_schemas()
{
    return qEnvironmentVariable("QAL_JPK_SCHEMAS");
}

/// Has xmllint judge an audit file by the schema that its header names.
inline void expect_valid_jpk(const QString& path)
{
    const auto form = QRegularExpression(R"(kodSystemowy="(JPK_\w+) \((\d)\))").match(file_text(path));
    run_tool("env", {"XML_CATALOG_FILES=" + jpk_schemas() + "/catalog.xml", "xmllint", "--nonet", "--noout", "--schema",
                     QString("%1/%2_%3.xsd").arg(jpk_schemas(), form.captured(1), form.captured(2)), path});
}

} // namespace qal
