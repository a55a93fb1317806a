/*
 * Loads a sibling system's order and invoice tables into maps keyed by order number, then fills a
 * report row's order number and its two statuses from them. `open` tests for the marker file and
 * hands over to `read`, which loads both DBF files, finds the columns by name and walks the rows.
 * The first refusal on the way is returned as the result, so a half-filled object never gets out.
 * `describe` works from the loaded maps alone and touches no file.
 */
#include "settlement/work_in_progress.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {
namespace {

constexpr auto no_marker = "Jeśli chcesz rozliczyć prace w toku musisz wskazać (w opcjach) położenie WIN_MUV...";

/// An order's number, kept as a number or as its digits; a blank one is no order, 0.
std::optional<qint64> whole(const Value& value)
{
    if (const auto* number = std::get_if<Number>(&value))
        return number->rescaled(0).units;
    const auto* text = std::get_if<QString>(&value);
    if (!text)
        return std::nullopt;
    const QString digits = text->trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    // Letters and a number too big for 64 bits both clear `ok`; the caller then gets nothing, and
    // `each_order` refuses the table.
    const qint64 number = digits.toLongLong(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

/// A sibling's date field; a field of another type gives no date rather than stopping the report.
Date date_of(const Value& value)
{
    if (const auto* date = std::get_if<Date>(&value))
        return *date;
    if (const auto* moment = std::get_if<DateTime>(&value))
        return moment->date();
    return {};
}

/// The number that a text begins with, after any blanks, as an order is written in a description ("1234/2" is 1234).
qint64 leading_number(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    // A text without a leading digit leaves an empty slice, which converts to 0.
    return trimmed.left(digits).toLongLong();
}

/// The places of the named fields in a table, or the first that it lacks.
Read<std::vector<int>> columns_of(const InputFile& file, const DataTable& table,
                                  std::initializer_list<const char*> names)
{
    // The places come back in the order of `names`, so callers pick them by position.
    std::vector<int> columns;
    for (const char* name : names) {
        columns.push_back(table.column_of(QString::fromLatin1(name)));
        if (columns.back() < 0)
            return Unreadable::at(file, FilePart::file, 0, QString("brak pola %1").arg(name));
    }
    return columns;
}

/// Calls `take` with each row's order number, the table refused at the first record whose number is not one.
template <class Take>
Read<void> each_order(const InputFile& file, const DataTable& table, int column, Take take)
{
    for (size_t index = 0; index < table.rows.size(); ++index) {
        const auto& row = table.rows[index];
        const auto number = whole(row[column]);
        // Rows count from 0 but records from 1, so a bad number in the first row is reported at
        // record 1.
        if (!number)
            return Unreadable::at(file, FilePart::record, qint64(index) + 1,
                                  QString("numer zlecenia \"%1\" nie jest liczbą").arg(as_text(row[column]).trimmed()));
        take(*number, row);
    }
    return {};
}

} // namespace

Read<WorkOrders> WorkOrders::read(const QString& folder)
{
    WorkOrders orders;
    const InputFile orders_file = InputFile::read(path_in(folder, "zlecenia.dbf"));
    const auto orders_table = read_dbf(orders_file);
    if (!orders_table)
        return orders_table.refusal();
    const InputFile invoices_file = InputFile::read(path_in(folder, "faktury.dbf"));
    const auto invoices_table = read_dbf(invoices_file);
    if (!invoices_table)
        return invoices_table.refusal();

    const auto order_columns = columns_of(orders_file, *orders_table, {"numer", "data", "status"});
    if (!order_columns)
        return order_columns.refusal();
    const auto invoice_columns = columns_of(invoices_file, *invoices_table, {"zlecenie", "data"});
    if (!invoice_columns)
        return invoice_columns.refusal();
    // These positions follow the name lists above; a change to either list must be matched here.
    const int data = (*order_columns)[1], status = (*order_columns)[2], dated = (*invoice_columns)[1];
    const auto read_orders = each_order(orders_file, *orders_table, (*order_columns)[0], [&](qint64 number, auto& row) {
        // `try_emplace` keeps the first row of a repeated order number and ignores the later ones.
        orders.orders_.try_emplace(number, Order{date_of(row[data]), as_text(row[status]).trimmed()});
    });
    if (!read_orders)
        return read_orders.refusal();
    // An order can have several invoices, and the multimap keeps them all.
    const auto read_invoices =
        each_order(invoices_file, *invoices_table, (*invoice_columns)[0],
                   [&](qint64 number, auto& row) { orders.invoices_.emplace(number, date_of(row[dated])); });
    if (!read_invoices)
        return read_invoices.refusal();
    return orders;
}

Result<WorkOrders> WorkOrders::open(const QString& folder)
{
    // The marker is tested first because `read` throws on a missing table; a wrong folder thus
    // ends in a refusal that tells the user which option to set.
    if (!file_exists(path_in(folder, "MUV.DBC")))
        return Refusal{no_marker, "Nic z tego...", {}, 4};
    auto orders = read(folder);
    if (!orders)
        return orders.refusal().refusal();
    return std::move(*orders);
}

// The date test comes first, so even an order with status "S" shows "-" before its own date. For
// an order of 10 March invoiced on 5 April, with another status, 28 February gives "-", 31 March
// "N" and 30 April "Z". An invoice dated on the day itself already counts. Status "S" carries no
// date, so it overrides the invoice on either day.
QString WorkOrders::status_on(const Order& order, qint64 number, const Date& day) const
{
    if (order.data > day)
        return "-";
    const auto invoice = invoices_.find(number);
    const QString invoiced = invoice == invoices_.end() || invoice->second > day ? "N" : "Z";
    return order.status == "S" ? "S" : invoiced;
}

void WorkOrders::describe(StateCopyRow& row, const Date& first_day, const Date& second_day) const
{
    // The key is cut by fixed places, skipping the characters at 6 and 10: "202403-ABC-001234"
    // gives system "ABC" and order "202403-001234".
    const QString key = row.dokument_k;
    row.system = key.mid(7, 3);
    row.zlecenie = key.left(6) + "-" + key.mid(11, 6);
    qint64 number = 0;
    const QString description = row.opis_1;
    if (description.contains("ZLEC.NR")) {
        // The tag is 7 characters long, so in "ZLEC.NR 1234/2" the slice is " 1234/" and the
        // number 1234. It is padded to "001234" below, the same six-character form that the key
        // yields.
        number = leading_number(description.mid(7, 6));
        row.zlecenie = key.left(6) + "-" + QString::number(number).rightJustified(6, '0');
    }
    const auto order = orders_.find(number);
    // "?" means that the table lacks the order, unlike "-", which marks a known order dated after
    // the day.
    if (order == orders_.end()) {
        row.status = row.status_2 = "?";
        return;
    }
    row.status = status_on(order->second, number, first_day);
    row.status_2 = status_on(order->second, number, second_day);
}

} // namespace qal
