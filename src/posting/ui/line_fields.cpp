/*
 * Turns typed fields into a Dokum and back, and keeps the dependent fields in step with the
 * account. A change of account runs follow_account(), which refreshes names, categories, units and
 * price. On the way through the parallel entry, leaving the unit fetches a rate and leaving the
 * price works out the amount. The mode kept in material_ links these steps, since a material has a
 * price but no rate to look up.
 */
#include "posting/ui/line_fields.h"

#include "shell/book.h"
#include "shell/settings/root_settings.h"

namespace qal {

LineFields::LineFields(Book& book, const LineDescriptions& descriptions, PostingDefaults& defaults,
                       const ui::DateField& document_date)
    : book_(book), descriptions_(descriptions), defaults_(defaults), document_date_(document_date),
      account_(book, [this] { follow_account(); }), categories_{{{book, "1"}, {book, "2"}}}
{
    // The next level's field when it is shown; the quantity, or the side after it, when it is not.
    account_.picked = [this](int level) { account_.field(level)->move_on(); };
    description_->on_typed([this] {
        const QString fixed = fixed_description(descriptions_.opst, description_->value());
        if (!fixed.isEmpty())
            description_->set_value(fixed);
    });
    key_date->set_value(defaults.glob_data);
    handle_parallel_entry();
    // Nothing has been typed yet; this run gives the captions, the unit list and the enabled
    // fields their first state.
    follow_account();
}

ui::Item LineFields::layout(ui::Button* pick_settled)
{
    auto* other_side = ui::button("bt_str", "<>")->compact()->no_tab_stop();
    other_side
        ->on_click([this] {
            side->set_value(opposite(Side(side->value())).text());
            side->focus();
        })
        ->on_right_click([this] {
            // The switch lives in the shared defaults and so outlasts this line. Following the
            // account again applies it at once, which also puts the price back to the account's
            // own.
            defaults_.glob_enabl = !defaults_.glob_enabl;
            follow_account();
        });

    const ui::Item segments = ui::row({account_.field(1), account_.field(2), account_.field(3)});
    return ui::form({
        {ui::column({ui::space(4), "Konto:"}), ui::column({segments, composed_->chars_wide(24)}), account_names_},
        {"Zapis równoległy", quantity_, unit_caption_, unit_, price_caption_, price_, price_unit_},
        {"Strona:", side, other_side, ui::space(), "Kwota:", amount->bold()->chars_wide(16)},
        {"Opis:", description_, second_description, categories_[0].field, categories_[0].button, categories_[1].field,
         categories_[1].button},
        {"Dokument: korespondujący:", key_symbol, key_document, "z dnia:", key_date, pick_settled},
    });
}

// The price is left out because it serves only to work out the amount, and the payment term is
// added by ManualPage::checked_line().
Dokum LineFields::value() const
{
    Dokum line;
    line.konto = account();
    line.strona = side->value();
    line.kwota = amount->value();
    line.ilosc = quantity_->value();
    line.waluta = unit_->value();
    line.opis = description_->value();
    line.opis_2 = second_description->value();
    line.kat_1 = categories_[0].field->value();
    line.kat_2 = categories_[1].field->value();
    line.symbol_k = key_symbol->value();
    line.dokument_k = key_document->value();
    line.z_dnia_k = key_date->value();
    return line;
}

void LineFields::set_value(const Dokum& line)
{
    // The account goes first: follow_account() can empty the categories and replaces the unit
    // list, so those fields have to be filled after it.
    account_.set_value(line.konto);
    side->set_value(line.strona);
    amount->set_value(line.kwota);
    quantity_->set_value(line.ilosc);
    // A pasted line may have a unit that the list lacks; correcting the line must not change it.
    if (!line.waluta.isEmpty() && unit_->findText(line.waluta) < 0)
        unit_->addItem(line.waluta);
    unit_->set_value(line.waluta);
    description_->set_value(line.opis);
    second_description->set_value(line.opis_2);
    categories_[0].field->set_value(line.kat_1);
    categories_[1].field->set_value(line.kat_2);
    set_key({line.symbol_k, line.dokument_k, line.z_dnia_k});
}

void LineFields::set_key(const PickedKey& key)
{
    key_symbol->set_value(key.symbol);
    key_document->set_value(key.dokument);
    key_date->set_value(key.z_dnia);
}

void LineFields::look_account_up()
{
    const auto typed = [this](int level) { return account_.field(level)->value(); };
    account_.set_value(Account::from_segments(typed(1), typed(2), typed(3)));
}

void LineFields::handle_parallel_entry()
{
    // Only on the way forward: going back to the account, or clicking elsewhere, must stay possible.
    quantity_->on_leave([this] {
        if (quantity_->value().is_zero() && unit_->hasFocus())
            side->focus();
    });
    unit_->on_leave([this] { look_up_rate(); });
    price_->on_leave([this] {
        // Without a result from amount_at() the amount typed by hand stays.
        if (const std::optional<Amount> worth = amount_at(quantity_->value(), price_->value()))
            amount->set_value(*worth);
    });
}

void LineFields::follow_account()
{
    composed_->set_value(account().text());
    account_names_->set_value(account_.descriptions());

    for (CategoryField& category : categories_)
        category.offer_for(account());

    const AccountTerms terms = account_terms(book_, account());
    for (QWidget* field : std::initializer_list<QWidget*>{quantity_, unit_, price_})
        field->setEnabled(terms.parallel || defaults_.glob_enabl);
    // Remembered for look_up_rate(), which runs later, when the unit is left.
    material_ = terms.material;
    unit_caption_->setText(material_ ? "Jedn.m" : "Waluta");
    price_caption_->setText(material_ ? "Cena" : "Kurs");
    unit_->set_items(material_ ? tb_jm() : defaults_.tb_wal);
    // The picture is set before the price so that the value meets the right format: two decimals
    // for a price, six for a rate.
    price_->set_picture(material_ ? "9999999.99" : "99.999999");
    price_->chars_wide(12)->set_value(terms.price);
}

void LineFields::look_up_rate()
{
    price_unit_->setText("zł / " + unit_->value());
    if (material_)
        return;
    const std::optional<TabKur> rates = rate_before(book_, unit_->value(), document_date_.value());
    // With no rate the price falls back to its default, so the previous unit's rate is not applied
    // to this one.
    price_->set_value(rates ? rates->kurs_sr : Price());
    if (rates)
        price_caption_->setText("Kurs z dn." + rates->data.text());
    // When the focus has already reached the price, the fetched rate is selected and typing
    // replaces it.
    if (price_->hasFocus())
        price_->selectAll();
}

} // namespace qal
