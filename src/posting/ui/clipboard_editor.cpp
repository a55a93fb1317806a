/*
 * Shows the posting clipboard in a grid with one editable column for each field of the row type.
 * Typed text must pass `parse` before it reaches a line. When the dialog ends, in whatever way,
 * the grid's rows replace the clipboard.
 */
#include "posting/ui/clipboard_editor.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/values/text.h"

namespace qal {
namespace {

/// The typed text as a value of the field; nothing when the field cannot hold it.
std::optional<Value> parse(const QString& typed, const FieldSpec& field)
{
    if (field.type == FieldType::number) {
        // A blank cell counts as zero. The width limits the number's text: in a field of width 5
        // without decimals, 123456 is refused.
        const std::optional<Number> number = parse_number(is_blank(typed) ? QString("0") : typed, field.decimals);
        return number && number->text().size() <= field.width ? std::optional<Value>(*number) : std::nullopt;
    }
    // An unreadable date parses as empty, so it is told apart from a blank cell, which is a valid
    // empty date.
    if (field.type == FieldType::date && !is_blank(typed) && Date::parse(typed).is_empty())
        return std::nullopt;
    return fit_to_field(typed, field);
}

ui::Column<Dokum> editable_column(const RowField& field)
{
    const int length = field.type == FieldType::date ? 10 : field.width;
    // Both lambdas refer to the field description, which must outlive the grid.
    const auto cell = [&field](const Dokum& line) { return as_text(field.get(&line)); };
    // Eight units a character within limits: a date gets 80, a width of 30 gets 180 instead of
    // 240.
    return ui::Column<Dokum>(field.name, std::clamp(8 * length, 75, 180), cell,
                             field.type == FieldType::number ? ui::Align::right : ui::Align::left)
        .editable(length, [&field](Dokum& line, const QString& typed) {
            const std::optional<Value> value = parse(typed, field);
            if (value)
                field.set(&line, *value);
            // False means that the line was left unchanged.
            return value.has_value();
        });
}

class BufEdit : public ui::Dialog {
public:
    explicit BufEdit(const PostingClipboard& buf) : Dialog("buf_edit", "Edycja bufora")
    {
        std::vector<ui::Column<Dokum>> columns;
        std::ranges::transform(Dokum::row_type().fields, std::back_inserter(columns), editable_column);
        lines_->set_columns(columns)->set_rows(buf);
        set_content(ui::column({
            lines_,
            ui::row({ui::button("bt_del_all", "skasuj wszystko", [this] { delete_all(); }),
                     ui::button("bt_del", "skasuj rekord", [this] { delete_current(); })}),
        }));
        resize(1000, 360);
    }

    const PostingClipboard& lines() const { return lines_->rows(); }

private:
    void delete_all()
    {
        lines_->clear();
        accept();
    }

    void delete_current()
    {
        if (const auto index = lines_->current_index()) {
            // The grid gives its rows read-only, so a copy is shortened and put back.
            PostingClipboard rest = lines();
            rest.erase(rest.begin() + *index);
            lines_->set_rows(std::move(rest), ui::Place::keep);
        }
    }

    ui::Grid<Dokum>* lines_ = ui::grid<Dokum>("grid1");
};

} // namespace

void buf_edit(PostingClipboard& buf)
{
    BufEdit editor(buf);
    editor.run();
    buf = editor.lines();
}

} // namespace qal
