/*
 * Shows one stored register entry in a window that opens locked, and replaces the entry once the
 * user has unlocked and changed it. pok_rej looks the entry up by key and runs the dialog only if
 * it is found. PokRej builds on EntryForm for the controls and the reading of fields, and adds the
 * lock, the choice of rates and the saving.
 */
#include "vat/ui/correction.h"

#include "shell/settings/year_settings.h"
#include "shell/vat_rates.h"
#include "vat/rate_switches.h"
#include "vat/ui/entry_form.h"

namespace qal {
namespace {

class PokRej : public EntryForm {
public:
    PokRej(const RegisterWork& work, const VatEntry& entry, const HelpSlot& tev_help)
        : EntryForm(work, "pok_rej", "Dokument: " + entry.dokument.trimmed() + "  " + kind_mark(entry.key.kind),
                    "split payment MPP"),
          key_(entry.key)
    {
        compose({.period_caption = "Rejestr zakupów za miesiąc:",
                 .register_date_caption = "Data wpływu/sprzedaży",
                 .before_save = unlock_},
                tev_help);
        register_->on_typed([this] { show_register({}, {}); });

        show_entry(entry);
        // Needs the register number that show_entry has just put into the field.
        show_register({}, {});
        show_kind(key_.kind);
        show_rates();
        set_locked(true);
    }

private:
    void opened() override { unlock_->focus(); }

    void show_rates()
    {
        VatSwitches& switches = work_.settings.vat;
        display_main_rates(switches, work_.rates);
        // Only the takers are given, so kept_after_vat stays at its default, which returns the
        // typed rate. A VAT amount typed at 23 % therefore leaves the very next rate open to the
        // rest, unlike in a new entry.
        amounts_.spreading = {correction_takers(switches)};
        amounts_.set_rates(correction_rates(switches), typable_rates(switches));
    }

    void flip_rate(Rate rate) override
    {
        // The base flips and saves the switch first; show_rates then reads the new state to redraw
        // the rows.
        EntryForm::flip_rate(rate);
        show_rates();
    }

    void set_locked(bool locked)
    {
        for (ui::IntegerField* field : {register_, month_, year_})
            field->read_only(locked);
        document_->read_only(locked);
        date_->read_only(locked);
        register_date_->read_only(locked);
        amounts_.gross()->read_only(locked);
        contractor_.set_locked(locked);
        markers_.set_locked(locked);
        // The two buttons are enabled in turn: saving while unlocked, unlocking while locked.
        save_->enabled(!locked);
        unlock_->enabled(locked);
    }

    void unlock()
    {
        // Without a known kind of register and a number above zero the window stays locked.
        if (!register_kind() || register_->value() <= 0)
            return refuse({"Niezdefiniowany typ rejestru - korekta niedostępna...", "Nic z tego....", {}, 4});
        set_locked(false);
        document_->focus();
    }

    void save() override
    {
        // key_ names the stored entry and typed_entry gives its new contents. On a refusal the
        // window stays open with what was typed.
        if (const auto corrected = correct_entry(work_.book, author(), key_, typed_entry()))
            accept();
        else
            refuse(corrected.refusal());
    }

    // Fixed when the window opens, so the stored entry is still found after another register
    // number has been typed.
    EntryKey key_;
    ui::Button* unlock_ = ui::button("bt_kor", "Popraw", [this] { unlock(); });
};

} // namespace

void pok_rej(const RegisterWork& work, const EntryKey& key, const HelpSlot& tev_help)
{
    // The key may point to an entry that no longer exists, in which case a message takes the place
    // of the window.
    if (const auto entry = find_entry(work.book, key))
        PokRej(work, *entry, tev_help).run();
    else
        ui::message(entry_is_gone());
}

} // namespace qal
