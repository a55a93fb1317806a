/*
 * Gathers the filter fields of one turnover report and declares how they become a KeyChoice, a
 * printout and a file copy. The controls are made by member initializers, so they exist before the
 * constructor body runs. The base ReportBlock is built before them and brings the copy controls
 * and the print button, whose press reaches print() through print_once().
 */
#pragma once

#include "reports/key_turnover.h"
#include "reports/ui/report_block.h"
#include "reports/ui/report_group_windows.h"

namespace qal {

/// "Obroty według klucza": the lines that a compound filter chooses, or their sums by account and month.
class KeyBlock : public ReportBlock {
public:
    explicit KeyBlock(const ReportWork& work);

private:
    /// An account mask field with its side.
    struct MaskWithSide {
        ui::MaskedField* mask;
        ui::MaskedField* side;

        // Reads both fields at the moment of the call; the mask goes on as typed, while the side's
        // text is first converted by typed_side.
        MaskedSide value() const { return {mask->value(), MaskedSide::typed_side(side->value())}; }
    };

    // Replaces ReportBlock::activated, so the copy folder is put back to the usual one only if
    // this override calls the base.
    void activated() override;
    void print() override;
    KeyChoice choice() const;
    void copy_of(const KeyTurnover& turnover, bool lines);
    void pick_group();

    // Static, because the member initializers below call these two while the block is still under
    // construction; they can use no state of the block.
    static ui::MaskedField* account_mask(const QString& name);
    static ui::MaskedField* side_field(const QString& name);

    ui::Single<DefGrupy> group_editor_;

    MaskWithSide account_{account_mask("pole_konto"), side_field("pole_strona")};
    MaskWithSide or_account_{account_mask("pole_lub_konto"), side_field("pole_lub_strona")};
    std::array<ui::MaskedField*, 3> counter_ = {account_mask("pole_konto1"), account_mask("pole_konto2"),
                                                account_mask("pole_konto3")};
    MaskWithSide skip_{account_mask("pole_pomin"), side_field("strona_pomin")};
    MaskWithSide skip_too_{account_mask("pole_pomin2"), side_field("strona_pomin2")};
    MonthFields first_{"pole_m1", "pole_r1"};
    MonthFields last_{"pole_m2", "pole_r2"};
    ui::MaskedField* symbol_ = ui::masked_field("pole_dok", "!!")->with(DocumentFilter::any_symbol);
    ui::TextField* description_ = ui::text_field("pole_opis", 50)->chars_wide(24);
    ui::AmountField* lowest_ = ui::amount_field("pole_kw1", "99999999999.99");
    ui::AmountField* highest_ = ui::amount_field("pole_kw2", "99999999999.99");
    ui::DateField* posted_from_ = ui::date_field("pole_dk1");
    ui::DateField* posted_until_ = ui::date_field("pole_dk2");
    ui::DateField* dated_from_ = ui::date_field("pole_dd1");
    ui::DateField* dated_until_ = ui::date_field("pole_dd2");
    // Seven places, the same length that DefGrupy allows for a category pattern.
    ui::MaskedField* category_1_ = ui::masked_field("pole_kat1", "!!!!!!!")->with(no_category_mask);
    ui::MaskedField* category_2_ = ui::masked_field("pole_kat2", "!!!!!!!")->with(no_category_mask);
    // Ten characters in upper case, as in the code field of DefGrupy, so any code entered there
    // also fits here.
    ui::TextField* group_ = ui::text_field("pole_grupa", 10)->upper_case();
    ui::MaskedField* types_ = ui::masked_field("pole_typ", "!!!!!!!!!!!!!!!")->with(no_types);
    ui::CheckBox* by_type_ = ui::check_box("ch_typ", "wydruk dziel na typy");
    ui::OptionGroup* output_ = ui::option_group("opc_all", {"poszczególne zapisy", "podsumowania kont"});
    // Starts disabled, so the split by month cannot be ticked until something enables it.
    ui::CheckBox* split_months_ = ui::check_box("ch_mies", "podziel na miesiące")->enabled(false);
    ui::OptionGroup* code_page_ = ui::option_group("opc_pgk", {"852", "1250"}, Qt::Horizontal);
    ui::TextField* copy_name_ = ui::text_field("pole_plkk", 40)->with(QString("OBR_KL"))->chars_wide(12);
};

} // namespace qal
