/*
 * Shows and corrects the addressee of a letter, and prints the envelope from the same fields. The
 * fields are the only copy of the addressee kept here: show() fills them and addressee() reads
 * them back, whether stored or not. editing_ decides whether they are read-only, and correct()
 * flips it, telling the owner through tell_editing_.
 */
#include "settlement/ui/addressee_block.h"

#include "settlement/ui/letter_layouts.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"
#include "shell/ui/letterhead.h"

namespace qal {

print::Letterhead letter_sender(const SettlementShare& share, bool with_further_line)
{
    print::Letterhead sender = letterhead(share.printer);
    const QString further = share.settings.interest.ods_adr.trimmed();
    // A further line of nothing but spaces counts as unset and adds no empty line to the sender.
    if (with_further_line && !further.isEmpty())
        sender.company << further;
    return sender;
}

AddresseeBlock::AddresseeBlock(const SettlementShare& share, const Account& account, std::function<void(bool)> editing)
    : Page("pg_adresat"), share_(share), account_(account), tell_editing_(std::move(editing)),
      correcting_(ui::button("bt_kor", "popraw dane", [this] { correct(); }))
{
    // editing_ is still false here, so the fields start read-only.
    show(addressee_of(share_.book, account_));
    const QString folder = share_.settings.general.std_cent_pth.trimmed();
    // Only a folder that has been set is resolved; an unset one is passed on empty. Without a card
    // the view stays blank.
    central_->set_value(central_card(folder.isEmpty() ? QString() : share_.resolve(folder), account_).value_or(""));
    const SettlementSettings& settings = share_.settings.settlements;
    top_->set_value(settings.nal_top);
    left_->set_value(settings.nal_left);

    ui::Button* envelope = ui::button("Command1", "Drukuj kopertę", [this] { print_envelope(); });
    set_content(ui::row({
        ui::grow(ui::group("ADRESAT", ui::column({
                                          ui::form({{"Nazwa:", name_1_},
                                                    {"", name_2_},
                                                    {"Kod poczt.", ui::row({postal_code_, "Miasto", city_})},
                                                    {"Adres:", street_},
                                                    {"NIP:", ui::row({nip_, "email", e_mail_})}}),
                                          ui::row({correcting_, ui::stretch(), envelope, "G:", top_, "L:", left_}),
                                      })),
                 3),
        ui::grow(ui::group("Kartoteka centralna", central_), 2),
    }));
}

Addressee AddresseeBlock::addressee() const
{
    return {.name_1 = name_1_->value(),
            .name_2 = name_2_->value(),
            .postal_code = postal_code_->value(),
            .city = city_->value(),
            .street = street_->value(),
            .nip = nip_->value(),
            .e_mail = e_mail_->value()};
}

void AddresseeBlock::show(const Addressee& addressee)
{
    name_1_->set_value(addressee.name_1);
    name_2_->set_value(addressee.name_2);
    postal_code_->set_value(addressee.postal_code);
    city_->set_value(addressee.city);
    street_->set_value(addressee.street);
    nip_->set_value(addressee.nip);
    e_mail_->set_value(addressee.e_mail);
    for (ui::TextField* field : {name_1_, name_2_, postal_code_, city_, street_, nip_, e_mail_})
        field->read_only(!editing_);
}

void AddresseeBlock::correct()
{
    // The button has two turns: the first press skips this and opens the fields, the second stores
    // them. The test must come before the flip below, or the card would be stored on opening.
    if (editing_)
        store_addressee(share_.book, account_, addressee());
    editing_ = !editing_;
    correcting_->setText(editing_ ? "zapisz" : "popraw dane");
    // Writes the same values back, for the sake of the read-only state that show() sets from
    // editing_.
    show(addressee());
    if (editing_)
        name_1_->setFocus();
    // Told last, so that a listener asking is_editing() gets the new state.
    tell_editing_(editing_);
}

void AddresseeBlock::print_envelope()
{
    // The envelope takes the fields as they stand, including a correction not yet stored, and
    // leaves out the further address line.
    print::to_printer(
        drk_wezk(letter_sender(share_, false), addressee().postal_lines(), top_->value(), left_->value()));
    // The two positions are saved after printing, and the constructor offers them again next time.
    SettlementSettings& settings = share_.restore(share_.settings.settlements);
    settings.nal_top = top_->value();
    settings.nal_left = left_->value();
    share_.save(settings);
}

} // namespace qal
