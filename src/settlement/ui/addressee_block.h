#pragma once

#include "platform/print/report.h"
#include "platform/ui/kit.h"
#include "settlement/addressee.h"
#include "settlement/ui/settlement_share.h"

namespace qal {

/// The sender of the letters: the company's lines, and the further address line when one is set.
print::Letterhead letter_sender(const SettlementShare& share, bool with_further_line = true);

/// "ADRESAT" of the letters: the account's contractor card, which "popraw dane" opens for correction and "zapisz"
/// stores, the card that the sibling systems' central register holds, and the envelope.
class AddresseeBlock : public ui::Page {
public:
    /// `editing` is told when a correction begins (true) and when it is stored (false).
    AddresseeBlock(const SettlementShare& share, const Account& account, std::function<void(bool editing)> editing);

    /// The addressee as the fields show it, stored or not.
    Addressee addressee() const;
    bool is_editing() const { return editing_; }

private:
    void show(const Addressee& addressee);
    /// `bt_kor`.
    void correct();
    /// `Command1`.
    void print_envelope();

    const SettlementShare share_;
    Account account_;
    std::function<void(bool)> tell_editing_;
    bool editing_ = false;

    ui::TextField* name_1_ = ui::text_field("pole_n1", 50)->stretchy();
    ui::TextField* name_2_ = ui::text_field("pole_n2", 50)->stretchy();
    ui::TextField* postal_code_ = ui::text_field("pole_kod", 6)->chars_wide(8);
    ui::TextField* city_ = ui::text_field("pole_miasto", 43)->stretchy();
    ui::TextField* street_ = ui::text_field("pole_adres", 50)->stretchy();
    ui::TextField* nip_ = ui::text_field("pole_nip", 14);
    ui::TextField* e_mail_ = ui::text_field("pole_email", 100)->stretchy();
    ui::Button* correcting_;
    ui::TextBox* central_ = ui::text_view("pole_cent")->lines_high(5);
    ui::IntegerField* top_ = ui::integer_field("pole_g", 3);
    ui::IntegerField* left_ = ui::integer_field("pole_l", 5);
};

} // namespace qal
