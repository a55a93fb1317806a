/*
 * Asks for a range of accounts, a target and a month, and shows the lines that would transfer the
 * balances. Typing fills the order and looks up the account names, `prepare` turns the order into
 * preview rows, and accepting hands over those rows as they stand. Nothing is added to a document
 * here; the caller receives the lines.
 */
#include "posting/ui/balance_transfer_dialog.h"

#include "ledger/accounts.h"
#include "ledger/sound_files.h"
#include "platform/ui/desktop.h"
#include "platform/ui/kit.h"
#include "posting/balance_transfer.h"
#include "posting/ui/line_list.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"

namespace qal {
namespace {

constexpr int ready_sound = 3;

class PksAut : public ui::Dialog {
public:
    PksAut(Book& book, const FiscalYear& year, const GeneralSettings& settings)
        : Dialog("pks_aut", "Przeksięgowania automatyczne"), book_(book), year_(year), settings_(settings)
    {
        // The order changes only on typing, so the opening text of a field never reaches it.
        range_->on_typed([this] {
            order_.range = range_->value();
            describe(range_name_, range_head(book_, order_.range));
        });
        target_->on_typed([this] {
            order_.target = Account(target_->value());
            describe(target_name_, find_account(book_, order_.target));
        });
        set_content(ui::column({
            ui::form({{"Przenieś salda końcowe konta:", range_, range_name_},
                      {"na konto:", target_, target_name_},
                      {"miesiąc", month_, ui::row({ui::button("bt_przygotuj", "Przygotuj", [this] { prepare(); })})}}),
            ui::grow(preview_),
            ui::row({ui::stretch(), transfer_, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        preview_->setMinimumSize(1140, 340);
    }

    const std::vector<Dokum>& lines() const { return preview_->rows(); }

private:
    static void describe(ui::Label* label, const std::optional<Konto>& row) { label->setText(row ? row->opis : "???"); }

    void prepare()
    {
        // The month has no typing handler and is read here, so the value it opens with counts as
        // well.
        order_.month = month_->value();
        auto prepared = transfer_lines(book_, year_, order_);
        if (!prepared)
            return refuse(prepared.refusal());
        preview_->set_rows(std::move(*prepared));
        // An empty result is no refusal, but it leaves nothing to transfer, so the button stays
        // off.
        transfer_->setEnabled(!lines().empty());
        ui::play_sound(sound_file(book_.folder(), ready_sound));
    }

    // These references must stay declared before the fields below, whose initializers use them to
    // find the opening month and build the list.
    Book& book_;
    const FiscalYear& year_;
    const GeneralSettings& settings_;
    /// Takes only what is typed: the zeros that the fields open with name no account.
    BalanceTransfer order_;
    ui::MaskedField* range_ = ui::masked_field("pole_z", "999-!!!!")->with("000-0000");
    ui::Label* range_name_ = ui::label("lab_z");
    ui::MaskedField* target_ = ui::masked_field("pole_na", "999-!!!!-!!!!!!")->with(Account::none().text());
    ui::Label* target_name_ = ui::label("lab_na");
    ui::IntegerField* month_ = ui::integer_field("pole_m", 2)->with(current_balances_month(book_, year_));
    ui::Grid<Dokum>* preview_ = line_list(book_, settings_);
    ui::Button* transfer_ = ui::button("bt_przenies", "Przenieś do dokumentu", [this] { accept(); })->enabled(false);
};

} // namespace

std::vector<Dokum> pks_aut(Book& book, const FiscalYear& year, const GeneralSettings& settings)
{
    PksAut dialog(book, year, settings);
    // The rows are copied out before the dialog is destroyed. A cancelled dialog gives an empty
    // list.
    return dialog.run() ? dialog.lines() : std::vector<Dokum>();
}

} // namespace qal
