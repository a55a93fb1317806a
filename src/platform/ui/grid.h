#pragma once

// The one grid, over a work list or a query of the store:
//
//     ui::Grid<Zapis>* lines_ = ui::grid<Zapis>("grid1", {
//         {"Data", 75, &Zapis::data},
//         {"Konto", 110, [](const Zapis& line) { return fun_ko(line.konto); }},
//         ui::Column<Zapis>("Dokument", 110, &Zapis::dokument).on_header([this] { order_by_document(); }),
//     });
//     lines_->row_style([](const Zapis& line) { return line.deleted ? ui::colour::yellow : QColor(); })
//         ->on_double_click([this](const Zapis& line) { show_entry(line); });
//     lines_->set_query(book.rows(zapisy1));   // or set_rows(std::move(list))

#include "platform/ui/control.h"
#include "platform/ui/grid_query.h"
#include "platform/ui/grid_view.h"
#include "platform/values/value.h"

namespace qal::ui {

/// A value as a cell shows it: a number with decimals has its thousands separated.
QString cell_text(const Value& value);

/// A column of a `Grid<Row>`.
template <class Row>
class Column {
public:
    /// `cell` is a member or a function of the row that gives a text, a number or a date. The width is in pixels.
    /// Numbers stand to the right, anything else to the left.
    template <class Cell>
    Column(QString header, int width, Cell cell) : Column(std::move(header), width, cell, usual_align<Cell>())
    {
    }

    template <class Cell>
    Column(QString header, int width, Cell cell, Align align)
        : core_{std::move(header), width, align,
                [cell](const void* row) { return cell_text(to_value(std::invoke(cell, as_row(row)))); }}
    {
    }

    /// Handles a click on the header.
    Column& on_header(Handler handler)
    {
        core_.on_header = std::move(handler);
        return *this;
    }
    /// Gives the column's cells a look of their own, on top of the row's.
    Column& style(std::function<CellStyle(const Row&)> style)
    {
        core_.style = [style = std::move(style)](const void* row) { return style(as_row(row)); };
        return *this;
    }
    /// Makes the cells bold.
    Column& bold()
    {
        core_.style = [](const void*) { return CellStyle({}, {}, true); };
        return *this;
    }
    /// Makes the header bold and of this colour.
    Column& header_colour(const QColor& colour)
    {
        core_.header_style = {{}, colour, true};
        return *this;
    }
    /// Lets the user type up to `length` characters into the cell. `edit` changes the row, or returns false to refuse
    /// the text. A work list keeps the changed row; over a table `edit` must write it as well.
    Column& editable(int length, std::function<bool(Row& row, const QString& typed)> edit)
    {
        core_.edit_length = length;
        edit_ = std::move(edit);
        return *this;
    }

private:
    template <class>
    friend class Grid;

    static const Row& as_row(const void* row) { return *static_cast<const Row*>(row); }

    template <class Cell>
    static constexpr Align usual_align()
    {
        using Shown = std::remove_cvref_t<std::invoke_result_t<Cell, const Row&>>;
        return std::integral<Shown> || std::convertible_to<Shown, Number> ? Align::right : Align::left;
    }

    GridColumn core_;
    std::function<bool(Row&, const QString&)> edit_;
};

/// Where a grid stands after it has been given other rows.
enum class Place { first, keep };

/// Rows in columns, one of them current. Of a table it holds only the rows near the screen.
template <class Row>
class Grid : public Control<Grid<Row>, GridView> {
public:
    using Control<Grid<Row>, GridView>::Control;
    /// Gets a row that stays valid for the whole call, whatever the handler does to the grid.
    using Action = std::function<void(const Row&)>;

    /// Replaces the columns; the rows and the place stay.
    Grid* set_columns(const std::vector<Column<Row>>& columns)
    {
        std::vector<GridColumn> cores;
        for (const Column<Row>& column : columns) {
            cores.push_back(column.core_);
            if (column.edit_)
                cores.back().edit = [this, edit = column.edit_](const void* row, const QString& typed) {
                    Row changed = Column<Row>::as_row(row);
                    const bool taken = edit(changed, typed);
                    if (const auto index = current_index(); taken && index)
                        (*list_)[*index] = std::move(changed);
                    return taken;
                };
        }
        this->set_grid_columns(std::move(cores));
        return this;
    }
    /// Gives each row its look; a QColor will do. Call `restyle` when something else that it reads has changed.
    Grid* row_style(std::function<CellStyle(const Row&)> style)
    {
        this->row_style_ = [style = std::move(style)](const void* row) { return style(Column<Row>::as_row(row)); };
        this->restyle();
        return this;
    }
    /// Sets the colour of the empty area and of rows without one of their own.
    Grid* back_colour(const QColor& colour)
    {
        this->set_background(colour);
        return this;
    }

    /// Handles the user moving to a row or clicking one, the current one too.
    Grid* on_select(Action action) { return bind(this->on_select_, std::move(action)); }
    /// Handles every change or new reading of the current row, by the user or the program; there may be none left.
    Grid* on_change(Handler handler)
    {
        this->on_change_ = std::move(handler);
        return this;
    }
    /// Handles Enter on a row, in place of moving on.
    Grid* on_enter(Action action) { return bind(this->on_enter_, std::move(action)); }
    /// Handles a double click on a row.
    Grid* on_double_click(Action action) { return bind(this->on_double_click_, std::move(action)); }
    /// Handles both Enter and a double click, as a picker does.
    Grid* on_pick(const Action& action) { return on_enter(action)->on_double_click(action); }
    /// Handles a right click on a row, which has become current.
    Grid* on_right_click(Action action) { return bind(this->on_right_click_, std::move(action)); }
    /// Handles the typing of any of these characters; other keys go through `on_key`.
    Grid* on_typed(const QString& characters, Handler handler)
    {
        this->on_typed_.emplace_back(characters, std::move(handler));
        return this;
    }

    /// Shows a work list; `Place::keep` stays at the same index.
    void set_rows(std::vector<Row> rows, Place place = Place::first)
    {
        std::optional<GridItem> anchor;
        if (place == Place::keep && list_)
            anchor = this->current_item();
        list_ = std::make_shared<std::vector<Row>>(std::move(rows));
        this->set_source(
            std::make_shared<ListSource>(std::shared_ptr<const void>(list_, list_->data()), list_->size(), sizeof(Row)),
            anchor);
    }
    /// Shows a query; `Place::keep` stays on the current row, as after a change of the order.
    void set_query(const Query<Row>& query, Place place = Place::first) { set_pager(pager_of(query), place); }
    /// Shows rows that are paged by some other key.
    void set_pager(Pager<Row> pager, Place place = Place::first)
    {
        const auto anchor = place == Place::keep && !list_ ? this->current_item() : std::nullopt;
        list_.reset();
        this->set_source(std::make_shared<PagedSource<Row>>(std::move(pager)), anchor);
    }
    /// Shows no rows.
    void clear() { set_rows({}); }

    /// A copy of the current row; nothing when there are no rows.
    std::optional<Row> current() const
    {
        const auto& item = this->current_item();
        return item ? std::optional(Column<Row>::as_row(item->row.get())) : std::nullopt;
    }
    /// In a query: makes that stored row current or, when the query lacks it, the row that follows its place.
    void go_to(const Row& row) { this->go_to_item(PagedSource<Row>::item(row)); }

    /// The work list; empty for a query.
    const std::vector<Row>& rows() const
    {
        static const std::vector<Row> none;
        return list_ ? *list_ : none;
    }
    /// In a work list: the index of the current row.
    std::optional<std::size_t> current_index() const
    {
        const auto& item = this->current_item();
        return list_ && item ? std::optional<std::size_t>(item->id) : std::nullopt;
    }
    /// In a work list: makes that row current; the last one when the index lies beyond it.
    void go_to_index(std::size_t index) { this->go_to_item({nullptr, static_cast<qint64>(index)}); }
    /// In a work list: makes the first row that `matches` current. False, and no move, when there is none.
    bool go_to_first(const std::function<bool(const Row&)>& matches)
    {
        const auto found = std::ranges::find_if(rows(), matches);
        if (found == rows().end())
            return false;
        go_to_index(found - rows().begin());
        return true;
    }

private:
    Grid* bind(GridView::RowHandler& slot, Action action)
    {
        slot = [action = std::move(action)](const void* row) { action(Column<Row>::as_row(row)); };
        return this;
    }

    std::shared_ptr<std::vector<Row>> list_;
};

/// Makes a grid without rows.
template <class Row>
Grid<Row>* grid(const QString& name, const std::vector<Column<Row>>& columns = {})
{
    return (new Grid<Row>(name))->set_columns(columns);
}

} // namespace qal::ui
