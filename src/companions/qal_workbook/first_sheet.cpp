#include "companions/qal_workbook/first_sheet.h"

#include "companions/qal_workbook/excel5_numbers.h"
#include "companions/qal_workbook/library_dates.h"
#include "companions/qal_workbook/stored_cells.h"

#include <QFile>
#include <QTemporaryFile>
#include <cmath>
#include <freexl.h>

namespace qal::workbook {
namespace {

/// The most rows and columns that a sheet of Excel 97 can have; Excel 5 has fewer.
constexpr unsigned int max_rows = 65536;
constexpr unsigned short max_columns = 256;

/// Closes the workbook however the reading ends.
class OpenWorkbook {
public:
    explicit OpenWorkbook(const QString& path) { opened_ = freexl_open(QFile::encodeName(path).constData(), &handle_); }
    OpenWorkbook(const OpenWorkbook&) = delete;
    ~OpenWorkbook()
    {
        if (handle_)
            freexl_close(handle_);
    }

    bool is_open() const { return opened_ == FREEXL_OK && handle_; }
    const void* handle() const { return handle_; }

private:
    const void* handle_ = nullptr;
    int opened_ = FREEXL_OK;
};

SheetCell cell_of(const FreeXL_CellValue& value)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        return {QString::number(value.value.int_value), double(value.value.int_value)};
    case FREEXL_CELL_DOUBLE:
        return {QString::number(value.value.double_value, 'g', 15), value.value.double_value};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return {QString::fromUtf8(value.value.text_value), std::nullopt};
    default:
        return {};
    }
}

/// A column as a sheet names it: A to Z, then AA on.
QString column_name(unsigned column)
{
    QString name;
    for (++column; column > 0; column = (column - 1) / 26)
        name.prepend(QChar(u'A' + (column - 1) % 26));
    return name;
}

/// The cell as the workbook's own records hold it, the way the library gives such a cell; an error refuses its row.
Read<SheetCell> cell_of(const StoredSheet& stored, std::pair<unsigned, unsigned> place, const StoredCell& cell,
                        const InputFile& source)
{
    switch (cell.kind) {
    case StoredCell::Kind::error:
        return Unreadable::at(source, FilePart::line, place.first + 1,
                              QString("komórka %1%2 arkusza „%3” zawiera błąd (%4)")
                                  .arg(column_name(place.second))
                                  .arg(place.first + 1)
                                  .arg(stored.globals.first_sheet_name, error_name(int(cell.number))));
    case StoredCell::Kind::text:
        return SheetCell{cell.text, std::nullopt};
    case StoredCell::Kind::boolean:
        return SheetCell{QString::number(cell.number), cell.number};
    case StoredCell::Kind::number:
        break;
    }
    if (const Shown shown = shown_as(stored.globals, cell.cell_format);
        shown != Shown::number && is_calendar_number(cell.number, stored.globals.days_from_1904))
        return SheetCell{library_text(cell.number, shown, stored.globals.days_from_1904), std::nullopt};
    return SheetCell{QString::number(cell.number, 'g', 15), cell.number};
}

/// Puts the cells that the workbook's own records hold into those of the sheet that are empty: formulas, which the
/// library leaves empty, or every cell of a workbook that it cannot read.
std::optional<Unreadable> put_stored(std::vector<SheetRow>& sheet, const StoredSheet& stored, const InputFile& source)
{
    for (const auto& [place, cell] : stored.cells) {
        const auto [row, column] = place;
        if (row >= max_rows || column >= max_columns)
            continue;
        // The library gives an error typed into a cell as the boolean 1; what it reads of any other cell stands.
        if (cell.kind != StoredCell::Kind::error && row < sheet.size() && column < sheet[row].size() &&
            !sheet[row][column].text.isEmpty())
            continue;
        auto read = cell_of(stored, place, cell, source);
        if (!read)
            return read.refusal();
        if (row >= sheet.size())
            sheet.resize(row + 1);
        if (column >= sheet[row].size())
            sheet[row].resize(column + 1);
        sheet[row][column] = std::move(*read);
    }
    return std::nullopt;
}

/// The refusal of a sheet whose records stop reading cleanly: what was read before would pass for the whole sheet.
Unreadable damaged(const InputFile& source, const StoredSheet& sheet)
{
    const std::optional<unsigned> last_row = sheet.damage->last_row;
    const QString readable =
        last_row ? QString("jego zapisy dają się odczytać tylko do wiersza %1").arg(qint64(*last_row) + 1)
                 : QString("żaden jego wiersz nie daje się odczytać");
    return Unreadable::at(source, FilePart::file, 0,
                          QString("Arkusz „%1” jest uszkodzony: %2 - nie można go wczytać...")
                              .arg(sheet.globals.first_sheet_name, readable));
}

/// Excel 5 and 95 workbooks that name no code page, or the Mac's, which the library refuses whole; the reader reads
/// their records itself.
bool library_refuses(const Globals& globals)
{
    return !globals.unicode && (!globals.code_page || *globals.code_page == 10000 || *globals.code_page == 32768);
}

/// The cell that the library reads from the workbook itself, from what it read in the quick copy, where the cell
/// held the day `quick_dates_from` with its own time; nothing when what it read is not what the copy holds.
std::optional<SheetCell> restored(const FreeXL_CellValue& value, double original)
{
    const double days = std::floor(original);
    const double copied = original - days + quick_dates_from;
    switch (value.type) {
    case FREEXL_CELL_INT:
    case FREEXL_CELL_DOUBLE: {
        const double read = value.type == FREEXL_CELL_INT ? value.value.int_value : value.value.double_value;
        if (read != copied)
            return std::nullopt;
        return SheetCell{QString::number(original, 'g', 15), original};
    }
    case FREEXL_CELL_TIME:
        return cell_of(value);
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // The copy shows 1900-03-01, or the day after where the time rounds up to midnight.
        const QString text = QString::fromUtf8(value.value.text_value);
        if (text.size() < 10 || !text.startsWith("1900-03-0") || text[9] < u'1' || text[9] > u'2')
            return std::nullopt;
        const qint64 shown = library_day(1900, 3, text[9].digitValue()) + qint64(days - quick_dates_from);
        return SheetCell{library_date(shown) + text.mid(10), std::nullopt};
    }
    default:
        return std::nullopt;
    }
}

/// The rows as the library reads them from `opened`, the workbook itself or its quick copy, whose `originals` are
/// put back; nothing when the copy did not read as it should.
std::optional<Read<std::vector<SheetRow>>> read_sheet(const QString& path, const QString& opened,
                                                      const QByteArray& bytes, const QuickDates& quick)
{
    const InputFile source{path, {}};
    const auto refused = [&] {
        return Unreadable::at(source, FilePart::file, 0, "Plik XLS ma błędny format - nie można go wczytać...");
    };
    const OpenWorkbook workbook(opened);
    unsigned int rows = 0;
    unsigned short columns = 0;
    const auto own = stored_cells(bytes, CellsRead::left_by_the_library);
    // The library gives the rows before such damage as the whole sheet.
    if (own && own->damage)
        return damaged(source, *own);
    if (!workbook.is_open() || freexl_select_active_worksheet(workbook.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(workbook.handle(), &rows, &columns) != FREEXL_OK) {
        auto every = own && library_refuses(own->globals) ? stored_rows(path, bytes) : std::nullopt;
        if (!every)
            return refused();
        return std::move(*every);
    }

    // A damaged header may claim any size; no sheet of these formats holds more.
    if (rows > max_rows || columns > max_columns)
        return refused();

    // The library reads the number formats of Excel 5 wrongly and turns plain numbers into dates; such a cell is
    // given back as the number that the file stores, unless its format really shows a date.
    std::map<std::pair<unsigned, unsigned>, StoredNumber> stored;
    if (unsigned int version = 0;
        freexl_get_info(workbook.handle(), FREEXL_BIFF_VERSION, &version) == FREEXL_OK && version == FREEXL_BIFF_VER_5)
        stored = excel5_numbers(bytes);
    const auto is_dated = [](const FreeXL_CellValue& value) {
        return value.type == FREEXL_CELL_DATE || value.type == FREEXL_CELL_DATETIME || value.type == FREEXL_CELL_TIME;
    };
    // The number of a cell that the library shows as a day where the workbook shows a number: one that no day of the
    // calendar has, which the library would show as its first day, or one of Excel 5 whose format is no date.
    const auto plain_number = [&](unsigned row, unsigned column) -> std::optional<double> {
        if (const auto number = stored.find({row, column}); number != stored.end() && !number->second.dated)
            return number->second.value;
        if (own)
            if (const auto outside = own->outside_calendar.find({row, column}); outside != own->outside_calendar.end())
                return outside->second;
        return std::nullopt;
    };

    // A row keeps its cells up to its last filled one, so that a sheet claiming its whole width costs no more memory
    // than the cells that it really holds.
    std::vector<SheetRow> sheet(rows);
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(workbook.handle(), row, column, &value) != FREEXL_OK)
                return Unreadable::at(source, FilePart::line, row + 1, "komórka nie daje się odczytać");
            if (value.type == FREEXL_CELL_NULL)
                continue;
            sheet[row].resize(column + 1);
            if (const auto number = is_dated(value) ? plain_number(row, column) : std::nullopt) {
                sheet[row][column] = SheetCell{QString::number(*number, 'g', 15), *number};
            } else if (const auto original = quick.originals.find({row, column}); original != quick.originals.end()) {
                auto cell = restored(value, original->second);
                if (!cell)
                    return std::nullopt;
                sheet[row][column] = std::move(*cell);
            } else {
                sheet[row][column] = cell_of(value);
            }
        }
    if (own)
        if (auto refusal = put_stored(sheet, *own, source))
            return *refusal;
    return sheet;
}

} // namespace

std::optional<Read<std::vector<SheetRow>>> stored_rows(const QString& path, const QByteArray& bytes)
{
    const auto every = stored_cells(bytes, CellsRead::every);
    if (!every)
        return std::nullopt;
    const InputFile source{path, {}};
    if (every->damage)
        return damaged(source, *every);
    std::vector<SheetRow> sheet;
    if (auto refusal = put_stored(sheet, *every, source))
        return *refusal;
    return sheet;
}

Read<std::vector<SheetRow>> first_sheet(const QString& path)
{
    QByteArray bytes;
    if (QFile file(path); file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // The library spends some 57 µs counting out each date of our century; from a copy without the days it reads the
    // same sheet at the cost of its numbers.
    const QuickDates quick = quick_dates(bytes);
    if (!quick.originals.empty()) {
        QTemporaryFile copy;
        if (copy.open() && copy.write(quick.file) == quick.file.size() && copy.flush()) {
            if (auto rows = read_sheet(path, copy.fileName(), bytes, quick))
                return std::move(*rows);
        }
    }
    return *read_sheet(path, path, bytes, {});
}

} // namespace qal::workbook
