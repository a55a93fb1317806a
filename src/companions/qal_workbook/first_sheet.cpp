#include "companions/qal_workbook/first_sheet.h"

#include "companions/qal_workbook/excel5_numbers.h"

#include <QFile>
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

} // namespace

Read<std::vector<SheetRow>> first_sheet(const QString& path)
{
    const InputFile source{path, {}};
    const auto refused = [&] {
        return Unreadable::at(source, FilePart::file, 0, "Plik XLS ma błędny format - nie można go wczytać...");
    };
    const OpenWorkbook workbook(path);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (!workbook.is_open() || freexl_select_active_worksheet(workbook.handle(), 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(workbook.handle(), &rows, &columns) != FREEXL_OK)
        return refused();

    // A damaged header may claim any size; no sheet of these formats holds more.
    if (rows > max_rows || columns > max_columns)
        return refused();

    // The library reads the number formats of Excel 5 wrongly and turns plain numbers into dates; such a cell is
    // given back as the number that the file stores, unless its format really shows a date.
    std::map<std::pair<unsigned, unsigned>, StoredNumber> stored;
    if (unsigned int version = 0; freexl_get_info(workbook.handle(), FREEXL_BIFF_VERSION, &version) == FREEXL_OK &&
                                  version == FREEXL_BIFF_VER_5) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            stored = excel5_numbers(file.readAll());
    }
    const auto is_dated = [](const FreeXL_CellValue& value) {
        return value.type == FREEXL_CELL_DATE || value.type == FREEXL_CELL_DATETIME || value.type == FREEXL_CELL_TIME;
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
            const auto number = is_dated(value) ? stored.find({row, column}) : stored.end();
            sheet[row][column] = number != stored.end() && !number->second.dated
                                     ? SheetCell{QString::number(number->second.value, 'g', 15), number->second.value}
                                     : cell_of(value);
        }
    return sheet;
}

} // namespace qal::workbook
