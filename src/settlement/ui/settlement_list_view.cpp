/*
 * Draws one of the two lists in a shared SettlementWork and keeps the grid, the totals and the key
 * panel in step with it. The work holds the rows: a grid index is used as an index into its list,
 * so after that list is reordered or changed show_rows must run before the current row is read
 * again. show_rows refills the grid and ends in redraw, which repaints and sums. The panel
 * remembers its row by `sequence`, since indexes change with a sort. Clicks and buttons only go
 * out through the handlers; nothing here marks a row or rekeys it.
 */
#include "settlement/ui/settlement_list_view.h"

#include "platform/values/picture.h"

namespace qal {
namespace {

const QColor marked_colour = ui::colour::yellow;
const QColor same_key_colour{0, 255, 255};

QString name_of(List list, const QString& charges, const QString& payments)
{
    return list == List::charges ? charges : payments;
}

} // namespace

QString total_text(Amount amount)
{
    return format_picture(amount, u"999,999,999.99").trimmed();
}

// The work is held by reference and must outlive the view. The lambdas reach the handlers through
// `this`; select and mark are called without a test, so both must be filled, while right_click may
// be empty.
SettlementListView::SettlementListView(List list, SettlementWork& work, Handlers handlers)
    : Page(name_of(list, "pg_faktury", "pg_zaplaty")), list_(list), work_(work), handlers_(std::move(handlers)),
      grid_(ui::grid<SettlementItem>(name_of(list, "Grid2", "Grid3"))),
      total_(ui::label(name_of(list, "lab_fak", "lab_zap"), "000,000,000.00")->right_aligned()),
      marked_total_(ui::label(name_of(list, "lab_fakz", "lab_zapz"), "000,000,000.00")->right_aligned()),
      key_total_(ui::label(name_of(list, "lab_fakt", "lab_zapt"), "000,000,000.00")->right_aligned()),
      symbol_(ui::text_field(name_of(list, "psf", "psz"), 2)->upper_case()),
      document_(ui::text_field(name_of(list, "ptf", "ptz"), 30)->stretchy()),
      date_(ui::date_field(name_of(list, "pdf", "pdz"))),
      amount_(ui::amount_field(name_of(list, "pkf", "pkz"), "999,999,999.99")->read_only()),
      source_(ui::text_field(name_of(list, "pwf", "pwz"), 60)->read_only()->stretchy()),
      rekey_(ui::button(name_of(list, "bt_f", "bt_z"), "T", [this] { handlers_.change_key(); })
                 ->compact()
                 ->tip("zmiana kodu transakcji")),
      mover_(ui::button(name_of(list, "bt_doz", "bt_dof"), name_of(list, "do zapłat >", "< do faktur"), [this] {
                 handlers_.move();
             })->enabled(false))
{
    // For charges both description pointers stay null, so later code tests them. They must be made
    // before key_panel lays them out below.
    if (!charges()) {
        description_ = ui::text_field("pole_op1", 50)->read_only()->stretchy();
        description_2_ = ui::text_field("pole_op2", 50)->read_only()->stretchy();
    }
    grid_->set_columns(columns())
        ->row_style([this](const SettlementItem& item) {
            // The mark is tested first, so a marked row that also has the chosen key is yellow,
            // not cyan.
            if (work_.is_marked(item))
                return marked_colour;
            return work_.is_selected(item) ? same_key_colour : ui::colour::light_grey;
        })
        ->back_colour(ui::colour::light_grey)
        ->on_select([this](const SettlementItem& item) { handlers_.select(item); })
        ->on_double_click([this](const SettlementItem& item) { handlers_.mark(item); });
    if (handlers_.right_click)
        grid_->on_right_click([this](const SettlementItem& item) { handlers_.right_click(item); });
    grid_->setMinimumHeight(120);

    ui::Items head{ui::label("lab_lista", name_of(list, "FAKTURY", "ZAPŁATY"))->bold(), ui::stretch(), totals()};
    set_content(ui::column({ui::row(head), ui::grow(grid_), key_panel()}));
}

std::vector<ui::Column<SettlementItem>> SettlementListView::columns()
{
    using Item = SettlementItem;
    const auto line = [](auto member) { return [member](const Item& item) { return item.line.*member; }; };
    // Either order lasts until the next pairing, which puts the list back in key order; the current row stays.
    const auto order = [this](auto projection) {
        return [this, projection] {
            // The work's own list is sorted, not just the grid, so that indexes still match. The
            // sequence is copied first because after the sort the pointer would see whichever item
            // landed in that slot. When no row matches, the place equals the list's size, say 5
            // for five rows, and show_rows then moves nowhere.
            const SettlementItem* row = current_item();
            const qint64 sequence = row ? row->sequence : -1;
            std::vector<Item>& items = work_.lists.list(list_);
            std::ranges::stable_sort(items, {}, projection);
            show_rows(size_t(std::ranges::find(items, sequence, &Item::sequence) - items.begin()));
        };
    };
    // The sequence breaks ties within one key, whereas the sort by amount leaves equal amounts in
    // the order they had.
    const auto by_key = order([](const Item& item) { return std::tie(item.key, item.sequence); });
    std::vector<ui::Column<Item>> made{
        {"#", 18, [this](const Item& item) { return work_.is_marked(item) ? QString("#") : QString(); }},
        ui::Column<Item>("Sym.", 34, line(&Zapis::symbol_k)).on_header(by_key),
        ui::Column<Item>("Transakcja", 110, line(&Zapis::dokument_k)).on_header(by_key),
        ui::Column<Item>("z dnia", 76, line(&Zapis::z_dnia_k)).on_header(by_key),
        ui::Column<Item>("Kwota", 96, line(&Zapis::kwota)).on_header(order([](const Item& item) {
            return item.line.kwota;
        })),
    };
    if (charges())
        made.emplace_back("termin", 76, line(&Zapis::data_plat));
    made.emplace_back("Sym.", 34, line(&Zapis::symbol));
    made.emplace_back("Dokument", 110, line(&Zapis::dokument));
    made.emplace_back("z dnia", 76, line(&Zapis::z_dnia));
    made.emplace_back("Opis", 160, line(&Zapis::opis));
    made.emplace_back("Opis-2 ", 120, line(&Zapis::opis_2));
    return made;
}

ui::Item SettlementListView::totals()
{
    return ui::row({total_, ui::space(), "zazn.", marked_total_, ui::space(), "kod", key_total_});
}

ui::Item SettlementListView::key_panel()
{
    ui::Items first{"Symbol", symbol_, "Transak.", document_, "z_dnia", date_, rekey_};
    ui::Items second{"Kwota", amount_, "wg", source_};
    std::vector<ui::Items> rows{first, second};
    if (!charges())
        rows.push_back({"Opis", description_, description_2_});
    rows.push_back({ui::stretch(), mover_});
    std::vector<ui::Item> lines;
    for (const ui::Items& row : rows)
        lines.push_back(ui::row(row));
    return ui::column(lines);
}

void SettlementListView::show_rows(std::optional<size_t> place)
{
    grid_->set_rows(work_.lists.list(list_));
    if (place && *place < work_.lists.list(list_).size())
        grid_->go_to_index(*place);
    redraw();
}

void SettlementListView::blank()
{
    // The totals are summed from the work's list, not from the grid, so they fall to zero only
    // when that list is empty too.
    grid_->clear();
    clear_panel();
    redraw();
}

void SettlementListView::redraw()
{
    grid_->restyle();
    // With 100 marked and of the chosen key, 50 of that key only and 30 neither, the three totals
    // read 180, 100 and 150.
    const std::vector<SettlementItem>& items = work_.lists.list(list_);
    total_->setText(total_text(total_of(items)) + " zł");
    marked_total_->setText(
        total_text(total_of(items, [this](const SettlementItem& item) { return work_.is_marked(item); })));
    key_total_->setText(
        total_text(total_of(items, [this](const SettlementItem& item) { return work_.is_selected(item); })));
}

// The pointer leads into the work's vector, so it must not be kept across a sort, an insertion or
// a removal. It is null without a current row or when the grid's index lies beyond the list.
const SettlementItem* SettlementListView::current_item() const
{
    const auto row = current();
    const std::vector<SettlementItem>& items = work_.lists.list(list_);
    return row && *row < items.size() ? &items[*row] : nullptr;
}

void SettlementListView::load_panel()
{
    const SettlementItem* item = current_item();
    if (!item)
        return clear_panel();
    const Zapis& line = item->line;
    loaded_ = item->sequence;
    symbol_->set_value(line.symbol_k);
    document_->set_value(line.dokument_k);
    date_->set_value(line.z_dnia_k);
    amount_->set_value(line.kwota);
    // Built from the plain fields, not from the `_k` ones loaded above, so typing a new key leaves
    // this text as it was.
    source_->set_value(line.symbol.trimmed() + " / " + line.dokument.trimmed() + " " + line.z_dnia.text());
    if (description_) {
        description_->set_value(line.opis);
        description_2_->set_value(line.opis_2);
    }
    enable_move();
}

bool SettlementListView::shows_in_panel(size_t row) const
{
    // If the row with sequence 7 was loaded from index 0 and a sort moves it to index 3, this is
    // true for 3 and false for 0.
    const std::vector<SettlementItem>& items = work_.lists.list(list_);
    return loaded_ && row < items.size() && items[row].sequence == *loaded_;
}

void SettlementListView::clear_panel()
{
    loaded_.reset();
    for (ui::TextField* field : {symbol_, document_, source_, description_, description_2_})
        if (field)
            field->set_value({});
    date_->set_value({});
    amount_->set_value({});
    enable_move();
}

// Goes by the grid's current row, not by the panel, so the button can stay enabled after
// clear_panel.
void SettlementListView::enable_move()
{
    const SettlementItem* item = current_item();
    mover_->setEnabled(item && item->is_movable());
}

SettlementKey SettlementListView::typed_key() const
{
    // A blank panel gives a key of blank values; nothing is checked here.
    return {symbol_->value(), document_->value(), date_->value()};
}

void SettlementListView::set_font_size(int points)
{
    QFont font = grid_->font();
    font.setPointSize(points);
    grid_->setFont(font);
}

} // namespace qal
