/*
 * Runs the form of a new register entry and returns what it saved. The constructor fills the
 * controls from the request, and the register's number then decides the kind and with it which
 * controls are shown. A typed gross is turned into amounts in one of two ways, by the ordinary
 * spreading or, while vehicle_ is set, by the split of a vehicle's cost. Saving gathers the entry,
 * proposes lines if a symbol was given, and stores it; a refusal keeps the form open.
 */
#include "vat/ui/new_entry.h"

#include "vat/ui/entry_form.h"
#include "vat/ui/pickers.h"

namespace qal {
namespace {

class NewRej : public EntryForm {
public:
    NewRej(const RegisterWork& work, const EntryRequest& request)
        : EntryForm(work, "new_rej", title_of(request), "split payment"), request_(request)
    {
        compose(
            {.period_caption = "Rejestr zak.za miesiąc:",
             .register_date_caption = "Data wpływu / sprzedaży",
             .beside_register = ui::button("bt_rejestr", "?", [this] { pick_register(); })->compact()->no_tab_stop(),
             .beside_gross = to_8_percent_,
             .below_amounts = ui::table({{mixed_use_, at_23_}, {private_use_, at_8_}})},
            request.tev_help);
        connect_controls();

        // Must precede show_entry, whose amounts are computed with this spreading.
        amounts_.spreading = new_entry_spreading();
        const auto card = card_of_account(work.book, request.konto);
        show_entry({.key = {.rejestr = request.rejestr},
                    .period = Month::of(request.data),
                    .dokument = request.dokument,
                    .data = request.data,
                    .register_date = request.register_date,
                    .amounts = with_gross(request.gross, amounts_.spreading),
                    .contractor = copy_by_name<Contractor>(card.value_or(AdrKnt()))});
        // An account without a card leaves the contractor blank, and the account is then not set
        // either.
        if (card)
            contractor_.set_account(card->konto);
        // Both calls read controls that show_entry has just filled: the date and the register's
        // number.
        preset_vehicle_rate();
        follow_register();
    }

    const SavedEntry& saved() const { return saved_; }

private:
    static QString title_of(const EntryRequest& request)
    {
        return "Dokument: " + request.dokument.trimmed() + "   Konto: " + request.konto.text() + "      " +
               kind_mark(request.kind);
    }

    void connect_controls()
    {
        register_->on_typed([this] { follow_register(); });
        // A newly typed date overwrites the payment date and presets the vehicle rate anew: 31
        // January 2022 gives 23 %, the next day 8 %.
        date_->on_typed([this] {
            payment_date_->set_value(date_->value());
            preset_vehicle_rate();
        });
        contractor_.account_follows_card = true;
        contractor_.nip()->on_double_click([this] { pick_contractor(); });

        amounts_.on_gross_typed = [this] { split_gross(); };
        to_8_percent_->on_click([this] { amounts_.change(at_one_rate(amounts_.value().gross, Rate::p8)); });
        mixed_use_->on_change([this] { switch_vehicle_split(mixed_use_, private_use_); });
        private_use_->on_change([this] { switch_vehicle_split(private_use_, mixed_use_); });
        // Unticking one rate chooses the other, so that the split has a rate at all times.
        at_23_->on_change([this] { choose_vehicle_rate(at_23_->value() ? Rate::p23 : Rate::p8); });
        at_8_->on_change([this] { choose_vehicle_rate(at_8_->value() ? Rate::p8 : Rate::p23); });
    }

    // Nothing means that either kind will do, also when only_this_kind is set but the request
    // names no kind.
    std::optional<RegisterKind> allowed_kind() const { return request_.only_this_kind ? request_.kind : std::nullopt; }

    void pick_register()
    {
        // 0 means that nothing was picked and leaves the typed number as it is.
        if (const int number = get_rej(work_.book, allowed_kind())) {
            register_->set_value(number);
            follow_register();
        }
    }

    void pick_contractor() override
    {
        if (register_->value() == 0)
            return refuse({"Najpierw określ numer rejestru...", "Powolutku...", {}, 4}, register_);
        EntryForm::pick_contractor();
    }

    // Brings the form in line with the register's number. A change to a sales register ends a
    // vehicle split: vehicle_ is reset before split_gross, which would otherwise split the cost
    // once more. A number that gives no kind hides the vehicle boxes but keeps a split that is
    // under way.
    void follow_register()
    {
        show_register(allowed_kind(), "???");
        if (vehicle_ && register_kind() == RegisterKind::sales) {
            mixed_use_->set_value(false);
            private_use_->set_value(false);
            vehicle_.reset();
            split_gross();
        }
        show_vehicle_state();
        show_kind(register_kind());
    }

    // Recomputes the amounts from the gross control. In a vehicle split it also renews the costs
    // in vehicle_, which save passes on to the proposed lines, so each change of the gross, the
    // rate or the use has to come through here.
    void split_gross()
    {
        const Amount gross = amounts_.gross()->value();
        if (!vehicle_)
            return amounts_.change(with_gross(gross, amounts_.spreading));

        const VehicleSplit split = vehicle_split(gross, at_8_->value() ? Rate::p8 : Rate::p23,
                                                 mixed_use_->value() ? VehicleUse::mixed : VehicleUse::privately_owned);
        amounts_.set_value(split.amounts);
        vehicle_ = split.costs;
    }

    // Starts or ends a vehicle split; the two uses exclude each other. The other box is cleared
    // before vehicle_ is set, because that box's own handler resets vehicle_.
    void switch_vehicle_split(ui::CheckBox* switched, ui::CheckBox* other)
    {
        if (switched->value()) {
            other->set_value(false);
            // Blank costs for now: split_gross takes the vehicle's way only when vehicle_ holds
            // something, and then fills it. The rate starts at 23 %, whatever the date had preset.
            vehicle_.emplace();
            choose_vehicle_rate(Rate::p23);
        } else
            vehicle_.reset();
        show_vehicle_state();
    }

    // While a vehicle's cost is split, the gross alone decides the amounts.
    void show_vehicle_state()
    {
        const bool purchase = register_kind() == RegisterKind::purchases;
        mixed_use_->shown(purchase);
        private_use_->shown(purchase);
        at_23_->shown(purchase && vehicle_);
        at_8_->shown(purchase && vehicle_);
        to_8_percent_->enabled(!vehicle_);
        amounts_.set_rates(amounts_.spreading.takers, vehicle_ ? RateSet() : amounts_.spreading.takers);
    }

    void show_vehicle_rate(Rate rate)
    {
        at_23_->set_value(rate == Rate::p23);
        at_8_->set_value(rate == Rate::p8);
    }

    // The boxes are set first because split_gross reads the rate back from at_8_.
    void choose_vehicle_rate(Rate rate)
    {
        show_vehicle_rate(rate);
        split_gross();
    }

    // Motor fuel went down to 8 % in February 2022.
    void preset_vehicle_rate() { show_vehicle_rate(date_->value() > Date(2022, 1, 31) ? Rate::p8 : Rate::p23); }

    // Scaling would part the amounts from the costs in vehicle_, so the right button does nothing
    // during a split.
    void offer_scaling() override
    {
        if (!vehicle_)
            EntryForm::offer_scaling();
    }

    void save() override
    {
        VatEntry entry = typed_entry();
        // The register's own kind comes first, then the kind the caller expects, then purchases.
        // With an unknown number and no kind in the request the key therefore says purchases.
        entry.key.kind = register_kind().value_or(request_.kind.value_or(RegisterKind::purchases));
        entry.key.time_rej = request_.time_rej;
        entry.link = request_.link;
        // The lines are proposed before the entry is stored. If add_entry refuses, they stay in
        // saved_ unseen, since new_rej returns it only after accept(), and the next attempt
        // replaces them.
        if (!request_.symbol.isEmpty())
            saved_.lines = propose_lines(work_.book, request_.symbol, entry, contractor_.account(), vehicle_);

        const auto key = add_entry(work_.book, author(), entry, contractor_.account());
        if (!key)
            return refuse(key.refusal());
        // The key is the one add_entry returned, not the one put together above.
        saved_.key = *key;
        saved_.dokument = entry.dokument;
        accept();
    }

    // Only a reference: the request has to outlive the form, which it does because new_rej runs
    // the form within its own call.
    const EntryRequest& request_;
    SavedEntry saved_;
    std::optional<VehicleCosts> vehicle_; ///< set while one of the two splits is ticked

    ui::Button* to_8_percent_ = ui::button("bt_23_8", "23 > 8")->compact()->no_tab_stop();
    ui::CheckBox* mixed_use_ = ui::check_box("ch_50", "rozliczenie kosztu 50 / 75 %");
    ui::CheckBox* private_use_ = ui::check_box("ch_2050", "rozliczenie kosztu 20 / 50 %");
    ui::CheckBox* at_23_ = ui::check_box("ch5_23", "23%");
    ui::CheckBox* at_8_ = ui::check_box("ch5_8", "8%");
};

} // namespace

std::optional<SavedEntry> new_rej(const RegisterWork& work, const EntryRequest& request)
{
    NewRej form(work, request);
    // saved() refers into the form, so the result is copied out before the form is destroyed.
    return form.run() ? std::optional(form.saved()) : std::nullopt;
}

} // namespace qal
