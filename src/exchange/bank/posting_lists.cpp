/*
 * Turns a posting list into statement lines, whether it comes as tab-separated text or as a
 * workbook's first sheet. Both readers bring their input to the same ListRow, so that
 * lines_of_list alone decides which rows are left out, which refuse the list and which become a
 * line by way of line_of. The first row that cannot be read ends the work, so a caller gets the
 * lines of the whole list or a refusal naming the row, never a part of it.
 */
#include "exchange/bank/posting_lists.h"

#include "exchange/bank/matching.h"
#include "platform/files/workbook.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"
#include "platform/values/error.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace qal {
namespace {

/// The columns of a list's row as texts, and the amount where a sheet holds it as a number.
struct ListRow {
    qint64 number;
    QStringList columns;
    // Set only when the sheet's seventh cell is a number; it then takes the place of the seventh
    // column's text.
    std::optional<double> kwota;
};

// Columns count from 1, as in a list's description, and a row too short for the column gives an
// empty text. Blanks go before the cut, so they use up none of the width; a width of -1 keeps the
// whole text.
QString column(const ListRow& row, int number, int width)
{
    return number <= row.columns.size() ? row.columns[number - 1].trimmed().left(width) : QString();
}

/// A row as its posting, of its amount and number: one document for the whole list, debit on the first account and
/// credit on the second.
StatementLine line_of(const ListRow& row, Amount kwota, int lp, const BankSettings& settings)
{
    StatementLine line{.line = row.number, .kwota = kwota};
    line.list = {column(row, 1, 10), column(row, 2, 1), column(row, 3, 50), lp, column(row, 8, 10)};
    line.linia3 = column(row, 9, 200);
    line.linia1 = column(row, 10, 1);
    line.linia2 = column(row, 11, 1);
    line.symbol_k = column(row, 17, 2);
    line.dokument_k = column(row, 18, 20);
    line.z_dnia_k = Date::parse(column(row, 19, 10));

    // A rewritten description of 60 characters gives its first 25 to opis_1 and the next 25 to
    // opis_2, and the last ten are dropped; linia3 keeps the comment as it was read.
    const QString description = rewritten_description(settings, line.linia3).left(50);
    line.opis_1 = description.left(25);
    line.opis_2 = description.mid(25);
    line.symbol = "PK";
    // One number on every line lets StatementList::renumber change the whole list through any of
    // them.
    line.numer = "xxxxx";
    line.data = list_date;
    line.konto_b = list_account(column(row, 5, 15));
    line.konto = list_account(column(row, 6, 15));
    // The sides are fixed, so a negative amount keeps its sign instead of changing sides.
    line.str_b = Side::wn;
    line.str_k = Side::ma;
    line.bank = "X";
    return line;
}

Read<std::vector<StatementLine>> lines_of_list(const InputFile& file, const std::vector<ListRow>& rows,
                                               const BankSettings& settings)
{
    std::vector<StatementLine> lines;
    for (const ListRow& row : rows) {
        try {
            // The amount's text is read whole: cut to a field's width, "123 456 789,12" would lose its grosze.
            const QString written = column(row, 7, -1);
            // A sheet's number is rounded to the places of an Amount; any other amount is parsed
            // from its text. An empty text parses as 0, so it is dropped with the zero rows below
            // and does not reach the heading test.
            const auto kwota = row.kwota ? Amount(round_double(*row.kwota, Amount::places)) : list_amount(written);
            // A heading has words where the amount stands: the first row, or one of no accounts.
            const bool words = std::ranges::none_of(written, [](QChar c) { return c.isDigit(); });
            // "Kwota" in row 1 is passed over, while "brak" in row 5 beside the account "201"
            // refuses the list, since that row was meant to be posted.
            if (!kwota && words && (row.number == 1 || (column(row, 5, 15).isEmpty() && column(row, 6, 15).isEmpty())))
                continue;
            if (!kwota)
                return Unreadable::at(file, FilePart::line, row.number,
                                      QString("kwota \"%1\" nie jest liczbą").arg(written));
            // A row of no amount moves no money.
            if (kwota->is_zero())
                continue;
            // The number is looked at only after the zero rows are gone, so a bad one on a row
            // without money refuses nothing. An empty number counts as 0.
            const QString number = column(row, 4, 5);
            const auto lp = number.isEmpty() ? std::optional(Number{0, 0}) : parse_number(number, 0);
            if (!lp || lp->units > std::numeric_limits<int>::max() || lp->units < std::numeric_limits<int>::min())
                return Unreadable::at(file, FilePart::line, row.number,
                                      QString("liczba porządkowa \"%1\" nie jest liczbą całkowitą").arg(number));
            lines.push_back(line_of(row, *kwota, int(lp->units), settings));
        } catch (const Error& error) {
            // Caught inside the loop, where the row is still known. Errors of other kinds are
            // passed on to the caller.
            if (error.kind() != ErrorKind::overflow)
                throw;
            return Unreadable::at(file, FilePart::line, row.number, "kwota jest za duża");
        }
    }
    return lines;
}

QString unquoted(QString value)
{
    // A quote alone both starts and ends its text, hence the size check: it stays as it is, and
    // only a pair is taken off.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<Amount> list_amount(QStringView text)
{
    const auto number = parse_field_amount(text.toString(), Amount::places);
    return number ? std::optional(Amount(*number)) : std::nullopt;
}

Account list_account(QStringView text)
{
    QString account = text.trimmed().toString();
    // For "201-000123" the first four characters and the four from the seventh on give "201-0123".
    // This has to come before the lengths are tested, as the new text of eight characters is then
    // filled out to "201-0123-000000". A full account has "-" as its ninth character and passes
    // through unchanged.
    if (account.size() >= 9 && account[8] != u'-' && account[8] != u' ')
        account = account.left(4) + account.mid(6, 4);
    if (account.trimmed().size() == 3)
        account = account.trimmed() + "-0000-000000";
    else if (account.trimmed().size() == 8)
        account = account.trimmed().left(8) + "-000000";
    return Account(account);
}

Read<std::vector<StatementLine>> read_tab_list(const InputFile& file, const BankSettings& settings)
{
    std::vector<ListRow> rows;
    for (const InputLine& line : lines_of(file)) {
        ListRow row{line.number, decode(line.bytes, CodePage::windows_1250).split(u'\t'), std::nullopt};
        // Trimmed first, because unquoted looks for the quotes at the very ends of the value.
        for (QString& value : row.columns)
            value = unquoted(value.trimmed());
        rows.push_back(std::move(row));
    }
    return lines_of_list(file, rows, settings);
}

Read<std::vector<StatementLine>> read_sheet_list(const QString& path, const BankSettings& settings)
{
    const auto sheet = read_first_sheet(path);
    if (!sheet)
        return sheet.refusal();
    std::vector<ListRow> rows;
    for (const SheetRow& cells : *sheet) {
        // The row is numbered before it is added, so the first is 1, which the heading test relies
        // on. A row of fewer than seven cells has no numeric amount.
        ListRow row{qint64(rows.size()) + 1, {}, cells.size() >= 7 ? cells[6].number : std::nullopt};
        for (const SheetCell& cell : cells)
            row.columns << cell.text;
        rows.push_back(std::move(row));
    }
    // The rows are already read, and the file serves only to be named in a refusal, so its path is
    // enough.
    return lines_of_list({path, {}}, rows, settings);
}

} // namespace qal
