/*
 * Builds the page group that asks for a file name, a folder, four account masks and two rows of
 * account prefixes, and on its button has the closing balances written to a file. load() brings
 * the folder and prefixes in from the settings. generate() reads the widgets back through order(),
 * calls make_opening_balance, then keeps the folder and prefixes with save_family() and shows the
 * totals. The file name, the masks and the check box are not part of what is saved. The settings
 * are references into the window's context, so changes made here are changes to the shared
 * objects.
 */
#include "exchange/year_end/ui/opening_balance_group.h"

#include "exchange/year_end/opening_balance.h"
#include "ledger/ui/main_window.h"
#include "platform/ui/kit.h"
#include "platform/ui/wait_line.h"
#include "shell/context.h"

#include <algorithm>

namespace qal {
namespace {

constexpr auto account_mask = "!!!-!!!!-!!!!!!";

// Names are numbered from one while places count from zero: prefix_fields<6>("wn_") makes "wn_1"
// to "wn_6". A changed stem or count changes the names under which the fields are known.
template <size_t Count>
std::array<ui::MaskedField*, Count> prefix_fields(const QString& stem)
{
    std::array<ui::MaskedField*, Count> fields;
    for (size_t place = 0; place < Count; ++place)
        fields[place] = ui::masked_field(stem + QString::number(place + 1), "999");
    return fields;
}

template <size_t Count>
ui::Items items_of(const QString& caption, const std::array<ui::MaskedField*, Count>& fields)
{
    ui::Items items{caption};
    items.insert(items.end(), fields.begin(), fields.end());
    return items;
}

template <size_t Count>
std::array<QString, Count> values_of(const std::array<ui::MaskedField*, Count>& fields)
{
    std::array<QString, Count> values;
    std::ranges::transform(fields, values.begin(), &ui::MaskedField::value);
    return values;
}

// Fields and values share Count, so a settings array of another length fails to compile instead of
// being read past its end.
template <size_t Count>
void show_values(const std::array<ui::MaskedField*, Count>& fields, const Texts<Count>& values)
{
    for (size_t place = 0; place < Count; ++place)
        fields[place]->set_value(values[place]);
}

class OpeningBalanceGroup : public OptionsGroup {
public:
    explicit OpeningBalanceGroup(MainWindow& window)
        : OptionsGroup("grp_wyn"), book_(window.context().book()), clock_(window.context().clock),
          paths_(window.context().paths), contractor_export_(window.context().root_settings.contractor_export),
          settlements_(window.context().settings.settlements)
    {
        // The masks start from no_mask each time the group is built, since load() does not touch
        // them.
        for (ui::MaskedField* mask : masks_)
            mask->set_value(no_mask);
        stem_->set_value("BIL_OTW");
        show_fields({{OpeningBalancePart::file_name, stem_}});
        // The result labels stay hidden until there are totals to put in them.
        show_results(false);
        set_group("Generowanie wyników",
                  ui::column({
                      ui::row({"salda końcowe wyślij do pliku:", stem_, "w katalogu:", folder_}),
                      ui::row({"tylko konta:", masks_[0], "i konta:", masks_[1], ui::space(), "pomiń:", masks_[2],
                               "i konta:", masks_[3], ui::space(), specified_}),
                      ui::row({ui::row(items_of("należności ('faktura' po WN)", receivables_)), ui::space(),
                               ui::row(items_of("zobowiązania ('faktura' po MA)", payables_)), ui::space(),
                               ui::button("bt_wyn", "Generuj", [this] { generate(); }), result_caption_, result_debit_,
                               result_credit_}),
                  }));
    }

    void load() override
    {
        const ContractorExport& family = restore_settings(book_.folder(), contractor_export_);
        folder_->set_value(family.knt_pth);
        show_values(receivables_, family.knt_pth_wn);
        show_values(payables_, family.knt_pth_ma);
    }

private:
    OpeningBalanceOrder order() const
    {
        OpeningBalanceOrder order{
            .specified = specified_->value(), .receivables = values_of(receivables_), .payables = values_of(payables_)};
        // The masks are trimmed and the prefixes are passed as they stand in the fields. The
        // transform writes through a bare iterator, so order.masks needs at least as many places
        // as masks_.
        std::ranges::transform(masks_, order.masks.begin(),
                               [](const ui::MaskedField* mask) { return mask->value().trimmed(); });
        return order;
    }

    // Changes only the folder and the two prefix arrays, and saves the object whole, so the other
    // settings in it are written back as they were. The folder is kept as typed, not in its
    // resolved form.
    void save_family(const QString& folder)
    {
        ContractorExport& family = contractor_export_;
        family.knt_pth = folder;
        std::ranges::copy(values_of(receivables_), family.knt_pth_wn.begin());
        std::ranges::copy(values_of(payables_), family.knt_pth_ma.begin());
        save_settings(book_.folder(), family);
    }

    void show_totals(const Sides& totals)
    {
        result_debit_->setText("WN: " + totals.wn.text());
        result_credit_->setText("MA: " + totals.ma.text() + ", WN-MA: " + totals.difference().text());
        show_results(true);
    }

    void show_results(bool shown)
    {
        for (ui::Label* label : {result_caption_, result_debit_, result_credit_})
            label->shown(shown);
    }

    void generate()
    {
        // Totals of an earlier run go first, so that a refusal does not leave them standing beside
        // new input.
        show_results(false);
        const QString folder = folder_->value().trimmed();
        // The work runs in a lambda called on the spot so that the wait line is destroyed before a
        // refusal or a message is shown.
        const auto made = [&] {
            // Each specified account's analysis, gathering and pairing show on the line as they come.
            ui::WaitLine line("Generowanie sald końcowych, czekaj...");
            // The settlement settings are restored again for each run, not taken from when the
            // page was opened.
            const SettlementRules rules(restore_settings(book_.folder(), settlements_));
            return make_opening_balance(book_, rules, order(), paths_.resolve(folder, book_.folder()), stem_->value(),
                                        clock_.today(), line.progress());
        }();
        // Leaves before save_family(), so a refused folder or prefix does not replace the saved
        // ones.
        if (!made)
            return refuse(made.refusal());
        save_family(folder);
        const Sides& totals = made->totals;
        show_totals(totals);
        // Unequal sums are a warning and not a refusal: by this point the file has been made, the
        // settings saved and the totals shown, and only the message differs.
        if (totals.wn != totals.ma)
            return ui::message("Suma sald WN: " + totals.wn.text() + " Suma sald MA: " + totals.ma.text() +
                                   "\nKonta nie są zbilansowane (o kwotę: " + totals.difference().text() +
                                   ") ale plik zostanie wygenerowany...",
                               "Masz świadomość, że dane są dziwne?", 6);
        ui::message("Plik został wygenerowany...", "Gotowe...", 4);
    }

    // These references point into the window's context, which has to outlive the group because the
    // button's handler uses them long after construction.
    Book& book_;
    const Clock& clock_;
    const Paths& paths_;
    ContractorExport& contractor_export_;
    SettlementSettings& settlements_;
    ui::TextField* stem_ = ui::text_field("pole_plk", 20)->chars_wide(12);
    ui::TextField* folder_ = ui::text_field("pole_pth", 200)->chars_wide(50);
    // The place decides the meaning: 0 and 1 pick the accounts to take, 2 and 3 those to leave
    // out. order() passes them on in this sequence.
    std::array<ui::MaskedField*, 4> masks_{
        ui::masked_field("pole_kontoA", account_mask), ui::masked_field("pole_kontoB", account_mask),
        ui::masked_field("pole_kontoC", account_mask), ui::masked_field("pole_kontoD", account_mask)};
    ui::CheckBox* specified_ = ui::check_box("ch_lista", "dla poniższych kont generuj specyfikację salda");
    std::array<ui::MaskedField*, 6> receivables_ = prefix_fields<6>("wn_");
    std::array<ui::MaskedField*, 6> payables_ = prefix_fields<6>("ma_");
    ui::Label* result_caption_ = ui::label("lab_wyn", "Wynik:");
    ui::Label* result_debit_ = ui::label("lab_wyn1");
    ui::Label* result_credit_ = ui::label("lab_wyn2");
};

} // namespace

// The group is made with new and nothing here keeps hold of it, so releasing it is up to whoever
// receives the pointer.
OptionsGroup* opening_balance_group(MainWindow& window)
{
    return new OpeningBalanceGroup(window);
}

} // namespace qal
