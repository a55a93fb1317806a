#include "settlement/work_in_progress.h"

#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace qal {
namespace {

constexpr auto no_marker = "Jeśli chcesz rozliczyć prace w toku musisz wskazać (w opcjach) położenie WIN_MUV...";

qint64 whole(const Value& value)
{
    if (const auto* number = std::get_if<Number>(&value))
        return number->rescaled(0).units;
    return QString(as_text(value)).trimmed().toLongLong();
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
    return trimmed.left(digits).toLongLong();
}

} // namespace

Result<WorkOrders> WorkOrders::open(const QString& folder)
{
    if (!file_exists(path_in(folder, "MUV.DBC")))
        return Refusal{no_marker, "Nic z tego...", {}, 4};
    WorkOrders orders;
    const auto orders_table = read_dbf(InputFile::read(path_in(folder, "zlecenia.dbf")));
    if (!orders_table)
        return orders_table.refusal().refusal();
    const auto invoices_table = read_dbf(InputFile::read(path_in(folder, "faktury.dbf")));
    if (!invoices_table)
        return invoices_table.refusal().refusal();

    const int numer = orders_table->column_of(u"numer"), data = orders_table->column_of(u"data"),
              status = orders_table->column_of(u"status");
    for (const auto& row : orders_table->rows)
        orders.orders_.try_emplace(
            numer < 0 ? 0 : whole(row[numer]),
            Order{data < 0 ? Date() : date_of(row[data]), status < 0 ? QString() : as_text(row[status]).trimmed()});
    const int order = invoices_table->column_of(u"zlecenie"), dated = invoices_table->column_of(u"data");
    for (const auto& row : invoices_table->rows)
        orders.invoices_.emplace(order < 0 ? 0 : whole(row[order]), dated < 0 ? Date() : date_of(row[dated]));
    return orders;
}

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
    const QString key = row.dokument_k;
    row.system = key.mid(7, 3);
    row.zlecenie = key.left(6) + "-" + key.mid(11, 6);
    qint64 number = 0;
    const QString description = row.opis_1;
    if (description.contains("ZLEC.NR")) {
        number = leading_number(description.mid(7, 6));
        row.zlecenie = key.left(6) + "-" + QString::number(number).rightJustified(6, '0');
    }
    const auto order = orders_.find(number);
    if (order == orders_.end()) {
        row.status = row.status_2 = "?";
        return;
    }
    row.status = status_on(order->second, number, first_day);
    row.status_2 = status_on(order->second, number, second_day);
}

} // namespace qal
