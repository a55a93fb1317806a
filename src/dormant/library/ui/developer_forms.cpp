/*
 * Holds three developer's windows behind three free functions. `test1` reads a workbook's first
 * sheet, turns its rows into `Test2` records and opens a grid whose current row is echoed in two
 * fields below it. `empty_test_form` runs a dialog with no content. `has_og` runs a prompt that
 * compares the typed identifier with the given password, and folds the way the dialog ended and
 * the comparison into one optional answer.
 */
#include "dormant/library/ui/developer_forms.h"

#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/values/row.h"
#include "shell/sealed_phrase.h"

namespace qal {
namespace {

#define TEST2_FIELDS(FIELD) \
    FIELD(poz, N<10>)       \
    FIELD(naz, M)           \
    FIELD(jm, C<10>)        \
    FIELD(il, N<10, 2>)     \
    FIELD(cen, N<10, 2>)    \
    FIELD(war, N<10, 2>)    \
    FIELD(lok, C<20>)       \
    FIELD(kto, C<20>)
/// A row of a sheet, the columns in the fields' order.
QAL_ROW(Test2, TEST2_FIELDS);

/// A number cell as it is; a text read leniently, as such a form reads what it is given.
Number number_of(const SheetCell& cell, int decimals)
{
    return cell.number ? round_double(*cell.number, decimals) : leading_number(cell.text, decimals);
}

std::vector<Test2> test2_of(const std::vector<SheetRow>& sheet)
{
    std::vector<Test2> rows;
    for (const SheetRow& cells : sheet) {
        // A sheet row may hold fewer cells than there are columns, so a column past its end reads
        // as an empty cell instead of indexing out of range: a row of three cells leaves `il` to
        // `kto` to empty cells.
        const auto cell = [&](size_t column) { return column < cells.size() ? cells[column] : SheetCell(); };
        rows.push_back({.poz = int(number_of(cell(0), 0).units),
                        .naz = cell(1).text,
                        .jm = cell(2).text,
                        .il = Decimal<2>(number_of(cell(3), 2)),
                        .cen = Decimal<2>(number_of(cell(4), 2)),
                        .war = Decimal<2>(number_of(cell(5), 2)),
                        .lok = cell(6).text,
                        .kto = cell(7).text});
    }
    return rows;
}

class Test1 : public ui::Window {
public:
    explicit Test1(const std::vector<Test2>& rows) : Window("test1", "Form1")
    {
        grid_->on_change([this] { show_current(); });
        set_content(ui::column({ui::grow(grid_), ui::row({text1_, ui::grow(edit1_)})}));
        grid_->setMinimumSize(720, 300);
        grid_->set_rows(rows);
        // The handler above serves later changes of the current row; this direct call fills the
        // fields for the first time, also when the grid is empty.
        show_current();
    }

private:
    void show_current()
    {
        // With no current row a default `Test2` stands in, so the fields are reset rather than
        // left showing an earlier row.
        const Test2 row = grid_->current().value_or(Test2());
        edit1_->set_value(row.naz);
        text1_->set_value(QString::number(row.poz));
    }

    ui::Grid<Test2>* grid_ = ui::grid<Test2>("Grid1", {{"poz", 60, &Test2::poz},
                                                       {"naz", 200, &Test2::naz},
                                                       {"jm", 50, &Test2::jm},
                                                       {"il", 80, &Test2::il},
                                                       {"cen", 80, &Test2::cen},
                                                       {"war", 80, &Test2::war},
                                                       {"lok", 90, &Test2::lok},
                                                       {"kto", 90, &Test2::kto}});
    ui::TextBox* edit1_ = ui::text_box("Edit1")->lines_high(3);
    ui::TextField* text1_ = ui::text_field("Text1", 10);
};

class TestForm : public ui::Dialog {
public:
    TestForm() : Dialog("test_form", "Form1") { setMinimumSize(360, 240); }
};

class HasOg : public ui::Dialog {
public:
    explicit HasOg(QString line_haslo) : Dialog("has_og", "Logowanie"), line_haslo_(std::move(line_haslo))
    {
        // Without the close box the prompt is left through its buttons and keys, so Enter and Tab
        // both lead to `check` just as "Zatwierdź" does.
        remove_close_box();
        ident_->on_enter([this] { check(); })->on_key(Qt::Key_Tab, [this] { check(); });
        set_content(ui::column({
            ui::row({"Identyfikator administratora", ident_}),
            ui::row({ui::stretch(), ui::button("bt_ok", "Zatwierdź", [this] { check(); }),
                     ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    bool matches() const { return matches_; }

private:
    void check()
    {
        // The dialog is accepted whether or not the phrase fits, so a wrong identifier ends the
        // prompt too; `matches` carries the difference to the caller.
        matches_ = is_phrase_in_any_case(ident_->value(), line_haslo_);
        accept();
    }

    const QString line_haslo_;
    bool matches_ = false;
    ui::TextField* ident_ = ui::password_field("pole_ident", 4)->upper_case();
};

} // namespace

void test1(const QString& workbook)
{
    std::vector<Test2> rows;
    // A missing workbook opens an empty grid without a word, as one that cannot be read does after its message.
    if (file_exists(workbook)) {
        if (const auto sheet = read_first_sheet(workbook))
            rows = test2_of(*sheet);
        else
            ui::message("Plik XLS ma błędny format - nie można go wczytać...", "Nic z tego...", 4);
    }
    (new Test1(rows))->open();
}

void empty_test_form()
{
    TestForm().run();
}

std::optional<bool> has_og(const QString& line_haslo)
{
    HasOg prompt(line_haslo);
    // `matches` counts only after an accepted run; a rejected one gives nullopt, which is not the
    // same answer as false.
    return prompt.run() ? std::optional(prompt.matches()) : std::nullopt;
}

} // namespace qal
