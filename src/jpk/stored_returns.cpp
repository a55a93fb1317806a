/*
 * Keeps VAT returns in the table DEC_VAT, where year, month and type identify a row.
 * stored_overpayment asks the given book and then the one of the year before, while store_return
 * gathers the keyed lines of a reply into one row and writes it in a single transaction.
 */
#include "jpk/stored_returns.h"

#include "platform/store/schema.h"
#include "shell/tables/vat_return.h"

#include <QFileInfo>

namespace qal {

namespace {

std::optional<DecVat> find_return(const Book& book, Month month, const QString& type)
{
    return book.rows(dec_vat).key(month.year, month.month, type).first();
}

std::optional<DecVat> find_in_preceding_book(const Book& book, Month month, const QString& type)
{
    const QFileInfo year_folder(book.folder());
    // Books lie side by side in folders that begin with their year, so from "2022" the search goes
    // to "2021".
    const QString folder = year_folder.path() + u'/' + QString::number(leading_int(year_folder.fileName()) - 1);
    if (!Book::exists(folder))
        return std::nullopt;
    const Book preceding(folder, Book::Use::read_only);
    return has_table(preceding, DEC_VAT.name) ? find_return(preceding, month, type) : std::nullopt;
}

/// Takes a line that says which return the reply is; false for any other.
bool read_heading(const KeyedLine& line, DecVat& heading)
{
    if (line.key == u"ROK")
        heading.rok = leading_int(line.value);
    else if (line.key == u"MIESIAC")
        heading.miesiac = leading_int(line.value);
    else if (line.key == u"TYP")
        heading.typ = line.value.left(1);
    else if (line.key == u"NAZWA")
        heading.nazwa = line.value;
    else
        return false;
    return true;
}

const RowField* figure_field(const QString& key)
{
    // The test on the key comes before the lookup, so a reply cannot reach other columns, such as
    // the time stamps.
    return key.startsWith(u"P_") || key == u"NADPLATA" ? DecVat::row_type().find(key) : nullptr;
}

} // namespace

Amount stored_overpayment(const Book& book, Month month, const QString& type)
{
    auto stored = find_return(book, month, type);
    if (!stored)
        stored = find_in_preceding_book(book, month, type);
    return stored ? stored->nadplata : Amount();
}

bool store_return(Book& book, const std::vector<KeyedLine>& reply, DateTime now)
{
    Transaction transaction = book.write();
    DecVat heading{.time_rej = now, .time_upd = now};
    std::optional<DecVat> row;
    bool has_figures = false;
    for (const KeyedLine& line : reply) {
        if (read_heading(line, heading))
            continue;
        // The first line that is no heading fixes the row, so ROK, MIESIAC and TYP must come
        // before it. A stored return is reused and keeps the figures that the reply leaves out.
        if (!row)
            row = find_return(book, {heading.rok, heading.miesiac}, heading.typ).value_or(heading);
        if (const RowField* field = figure_field(line.key)) {
            field->set(&*row, line.value);
            has_figures = true;
        }
    }
    // Past this point the row is sure to exist, since figures are only set on one.
    if (!has_figures)
        return false;

    if (row->recno == 0)
        book.insert(DEC_VAT, *row);
    else
        book.update(DEC_VAT, *row);
    transaction.commit();
    return true;
}

} // namespace qal
