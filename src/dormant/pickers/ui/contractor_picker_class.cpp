/*
 * Runs a contractor picker whose columns come from the caller, while the base class
 * ContractorPicker supplies the grid, the search field and the card's fields. Typing goes through
 * seek, which chooses between the account order and the tax number order by the shape of the text.
 * Clicks on the first two headings choose the same orders by hand.
 */
#include "dormant/pickers/ui/contractor_picker_class.h"

#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/texts.h"
#include "vat/contractors.h"
#include "vat/ui/contractor_picker.h"

namespace qal {
namespace {

// The least length also keeps index 8 inside the text, so it has to be tested before the
// characters are.
constexpr int account_shape = 9;

/// A text that has an account's shape: nine characters at least, with a dash as the fourth or the ninth.
bool looks_like_account(const QString& text)
{
    return text.size() >= account_shape && (text[3] == u'-' || text[8] == u'-');
}

class GetKli : public ContractorPicker {
public:
    GetKli(const Book& book, const ContractorPickerLook& look)
        : ContractorPicker(book, look.title,
                           {.grid = "Grid1",
                            .sought = "pole_seek",
                            .nip_width = 14,
                            .any_choice_restarts = true,
                            .failure_goes_last = false})
    {
        // A copy, because the heading handlers are added to the columns before the grid takes
        // them; a look with fewer than two columns simply lacks the matching click.
        std::vector<ui::Column<AdrKnt>> columns = look.columns;
        if (!columns.empty())
            columns[0].on_header([this] { order_by(adr_knt1)->focus(); });
        if (columns.size() > 1)
            columns[1].on_header([this] { order_by(adr_knt2)->focus(); });
        grid_->set_columns(columns);
        grid_->setMinimumSize(820, 300);
        sought_->on_typed([this] { seek(); });

        set_content(ui::column({
            ui::row({sought_, ui::button("Command2", "szukaj", [this] { search(); }), ui::stretch()}),
            ui::grow(grid_),
            ui::table(
                {{"Nazwa", names_[0], {}, account_}, {{}, names_[1], "NIP:", nip_}, {{}, names_[2]}, {{}, names_[3]}}),
            ui::row({ui::grow(info_), anchor_, ui::button("Command4", "OK", [this] { accept(); }),
                     ui::button("Command6", "Rezygnacja", [this] { reject(); })->no_tab_stop()}),
        }));
        info_->lines_high(2);
        start();
    }

private:
    /// An account when the text has an account's shape, else a tax number.
    void seek()
    {
        const QString text = sought_->value().trimmed();
        if (looks_like_account(text))
            stand_on_prefix(adr_knt1, text.toUpper());
        else
            stand_on_prefix(adr_knt2, cnv_nip(text).trimmed());
        // Whichever order was used, the focus goes back to the field so that typing can continue.
        sought_->focus();
    }

    ui::TextBox* info_ = ui::text_box("pole_info");
    ui::TextField* anchor_ = ui::text_field("pk", 1)->shown(false); ///< where a creator would add controls
};

} // namespace

std::optional<AdrKnt> get_kli_class(const Book& book, const ContractorPickerLook& look)
{
    GetKli picker(book, look);
    // The choice is put into the optional while the picker still exists, since the dialog ends
    // with this function.
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
