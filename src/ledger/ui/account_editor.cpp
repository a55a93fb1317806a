/*
 * Creates an account or corrects an existing one, with descriptions for its three levels and an
 * optional contractor card. Typing in a segment runs look_up(), which reads the stored
 * descriptions from that level down and then calls classify() to find the matching card in a
 * sibling register. Picking a card or checking a tax number merely fills fields; the account
 * itself is stored by save(). Importing a chart and adding a card to the register take effect at
 * once, whatever happens to the dialog later.
 */
#include "ledger/ui/account_editor.h"

#include "ledger/account_composer.h"
#include "ledger/account_editing.h"
#include "ledger/accounts.h"
#include "ledger/contractor_link.h"
#include "ledger/taxpayer_query.h"
#include "ledger/ui/address_fields.h"
#include "ledger/ui/pickers.h"
#include "ledger/ui/register_picker.h"
#include "platform/files/paths.h"
#include "platform/ui/kit.h"
#include "platform/ui/waiting.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/root_settings.h"

#include <map>

namespace qal {
namespace {

/// The segment of one level with its two descriptions.
struct LevelFields {
    LevelFields(const QString& name, const QString& mask)
        : segment(ui::masked_field("pole_" + name, mask)), opis(ui::text_field("pole_opis_" + name, 60)),
          opis_bis(ui::text_field("pole_bis_" + name, 60))
    {
    }

    ui::Items row(const QString& caption) const { return {caption, segment, opis->stretchy(), opis_bis->stretchy()}; }

    ui::MaskedField* segment;
    ui::TextField* opis;
    ui::TextField* opis_bis;
};

class NoweKonto : public ui::Dialog {
public:
    NoweKonto(const AccountWork& work, const Account& account)
        : Dialog("nowe_konto",
                 account.is_empty() ? "Zakładanie nowego konta" : "Korygowanie opisu konta / Zakładanie nowego konta"),
          work_(work)
    {
        lay_out();
        for (const int level : {1, 2, 3})
            fields(level).segment->on_typed([this, level] { look_up(level); })->on_key(Qt::Key_F2, [this, level] {
                pick_segment(level);
            });
        kind_->on_change([this] {
            show_kind();
            if (kind().has_contractor())
                contractor_.lines[0]->focus();
        });
        contractor_.nip->on_typed([this] { show_nip(); });
        import_folder_->set_value(import_settings().knt_pth);
        load(account);
    }

private:
    const LevelFields& fields(int level) const { return levels_[level - 1]; }
    const GeneralSettings& settings() const { return work_.general; }
    /// The options stand in the order of the named kinds.
    AccountKind kind() const { return AccountKind::Named(kind_->value()); }

    // The three segment fields are the source of the number; account_ just displays it, so code
    // that changes a segment has to go through look_up() to keep the two alike.
    Account account() const
    {
        return Account::from_segments(fields(1).segment->value(), fields(2).segment->value(),
                                      fields(3).segment->value());
    }

    void lay_out()
    {
        const ui::Item features = ui::form({{"Konto:", account_},
                                            {"Rodzaj konta:", type_},
                                            {"Konto bis:", second_number_},
                                            {"Kod do raportów:", report_code_},
                                            {"Strona:", report_side_}});
        const ui::Item contractor = ui::form({{"Nazwa:", contractor_.lines[0]},
                                              {"", contractor_.lines[1]},
                                              {"Kod/miasto", contractor_.lines[2]},
                                              {"Adres:", contractor_.lines[3]},
                                              {"NIP", ui::row({contractor_.nip, check_nip_})},
                                              {"Bank", bank_},
                                              {"Konto bank.", ui::row({bank_account_, "z dnia", bank_date_})}});
        auto* save_button = ui::button("bt_ok", "Zapisz nowe konto", [this] { save(); })->bold();
        set_content(ui::column({
            ui::table({{{}, {}, "Opis podstawowy", "Opis alternatywny"},
                       fields(1).row("Syntetyka"),
                       fields(2).row("Analityka I"),
                       fields(3).row("Analityka II")}),
            ui::row({ui::column({ui::group("Konto", ui::row({kind_, kind_letter_})), features}),
                     ui::group("Kontrahent", contractor),
                     ui::grow(ui::group("Kartoteka centralna",
                                        ui::column({ui::grow(central_card_), show_register_, add_card_})))}),
            ui::row({"Pobierz definicję kont z pliku w folderze:", import_folder_->chars_wide(36),
                     ui::button("bt_pobierz", "Pobierz", [this] { import(); }), ui::stretch(), save_button,
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        // The chain leads from a segment to its basic description and on to the next level; the
        // alternative descriptions, the second number and the report fields are not part of it.
        ui::tab_order({fields(1).segment, fields(1).opis, fields(2).segment, fields(2).opis, fields(3).segment,
                       fields(3).opis, kind_, type_, contractor_.lines[0], contractor_.lines[1], contractor_.lines[2],
                       contractor_.lines[3], contractor_.nip, bank_, bank_account_, bank_date_, save_button});
    }

    void load(const Account& account)
    {
        // An account that is not in the chart gives an empty row, so the dialog opens with blank
        // fields and the kind `other`. A stored kind without a name is shown as `other` too.
        const Konto row = find_account(work_.book, account).value_or(Konto());
        kind_->set_value(row.rodzaj.named().value_or(AccountKind::other));
        type_->set_value(row.rodzaj_2);
        second_number_->set_value(row.konto_bis);
        report_code_->set_value(row.alt_konto);
        report_side_->set_value(row.alt_strona);

        // The card is looked for only when the account itself was found, so a card without an
        // account in the chart is not shown.
        const AdrKnt card = row.konto.is_empty() ? AdrKnt() : find_card(work_.book, account).value_or(AdrKnt());
        contractor_.set_value(card);
        bank_->set_value(card.bank_1);
        bank_account_->set_value(card.bank_3);
        stored_bank_account_ = card.bank_3;
        // Attached after the field was filled, so that loading does not count as typing and the
        // stored number survives.
        bank_account_->on_typed([this] { stored_bank_account_.reset(); });
        bank_date_->set_value(card.bank_data);

        set_account(account.is_empty() ? Account::none() : account);
        show_kind();
        show_nip();
    }

    void opened() override { kind().has_contractor() ? contractor_.lines[0]->focus() : fields(1).segment->focus(); }

    // Writes all three segments but reads descriptions again from `first_changed` down, which
    // spares what the user typed above that level.
    void set_account(const Account& account, int first_changed = 1)
    {
        for (const int level : {1, 2, 3})
            fields(level).segment->set_value(segment_of(account, level));
        look_up(first_changed);
    }

    void look_up(int first_changed)
    {
        // A change at level 2 alters the accounts of levels 2 and 3, so both descriptions are read
        // again, while level 1 keeps its text. A level whose account does not exist yet gets empty
        // descriptions.
        for (int level = first_changed; level <= 3; ++level) {
            const Konto row = find_account(work_.book, account_at_level(account(), level)).value_or(Konto());
            fields(level).opis->set_value(row.opis);
            fields(level).opis_bis->set_value(row.opis_bis);
        }
        account_->set_value(account().text());
        classify();
    }

    void pick_segment(int level)
    {
        ui::MaskedField* field = fields(level).segment;
        // Of the chosen account just the segment of this level is taken over; the other segments
        // stay as typed. The focus returns to the field even when nothing was chosen.
        if (const auto chosen = get_konto(work_.book, level, account(), field->value(), field)) {
            field->set_value(segment_of(*chosen, level));
            look_up(level);
        }
        field->focus();
    }

    void show_kind()
    {
        // Locking does not empty the fields: their text stays, and save() puts it into the draft
        // whatever the kind.
        const bool locked = !kind().has_contractor();
        kind_letter_->setText(kind());
        for (ui::TextField* field : contractor_.lines)
            field->read_only(locked);
        contractor_.nip->read_only(locked);
        bank_->read_only(locked);
        bank_account_->read_only(locked);
        bank_date_->read_only(locked);
        show_register_->setEnabled(!locked);
    }

    void show_nip() { check_nip_->setEnabled(!contractor_.nip->value().isEmpty()); }

    // The stored number counts until the user types. One with a letter prefix, which the digit
    // mask cannot show, is thus saved back unchanged when other fields are corrected.
    QString bank_account() const { return stored_bank_account_.value_or(bank_account_->value()); }

    void save()
    {
        AccountDraft draft{.konto = account(),
                           .rodzaj = kind(),
                           .rodzaj_2 = type_->value(),
                           .konto_bis = second_number_->value(),
                           .alt_konto = report_code_->value(),
                           .alt_strona = report_side_->value(),
                           .card = contractor_.value()};
        for (const int level : {1, 2, 3})
            draft.levels[level - 1] = {fields(level).opis->value(), fields(level).opis_bis->value()};
        // The bank fields are not part of contractor_, so its value() lacks them and they are
        // added here.
        draft.card.bank_1 = bank_->value();
        draft.card.bank_3 = bank_account();
        draft.card.bank_data = bank_date_->value();

        // The number is checked before the question about overwriting, so the user is not asked
        // about one that will be refused. A refusal or a "no" leaves the dialog open with
        // everything typed.
        if (const auto valid = check_account_number(draft.konto); !valid)
            return refuse(valid.refusal());
        if (find_account(work_.book, draft.konto) &&
            !ui::ask("Konto: " + draft.konto.text() + " jest już w planie kont, zapisać zmiany?", "Czy na pewno?",
                     {.default_no = true}))
            return;
        save_account(work_.book, draft, work_.clock.now());
        accept();
    }

    QString folder_of(SiblingTable table) const { return work_.resolve(register_folder(settings(), table)); }

    /// `open_kart`: the cards of the account's register, read once for all the keystrokes of a number.
    const std::optional<std::vector<SiblingCard>>& cards_of(SiblingTable table)
    {
        // An empty result is kept as well, so a register that cannot be opened is not tried again
        // at every keystroke. If or_throw() throws, no entry is made, because the right side of an
        // assignment is evaluated first. The returned reference holds until registers_ is cleared.
        if (!registers_.contains(table))
            registers_[table] = open_sibling_register(folder_of(table), table).or_throw();
        return registers_[table];
    }

    void classify()
    {
        // Decides link_ for the current number; add_card() relies on it, as its button is enabled
        // only while a link exists.
        link_ = classify_contractor(settings(), account());
        add_card_->enabled(link_.has_value())
            ->setText("Zapisz w kartotece " + (link_ ? register_owners(link_->table) : QString()));
        show_register_->back_colour(link_ ? ui::colour::green : ui::colour::light_grey);
        central_card_->set_value({});
        // The card view was emptied just before, so without a link, without access or without a
        // card of that number no earlier contractor remains in view.
        if (!link_ || !cards_of(link_->table))
            return;
        const std::vector<SiblingCard>& cards = *cards_of(link_->table);
        if (const auto card = std::ranges::find(cards, link_->number, &SiblingCard::kod); card != cards.end())
            central_card_->set_value(sibling_name(*card) + '\n' + sibling_address(*card) + '\n' + card->nip.trimmed());
    }

    void pick_card()
    {
        // Drops the cached cards, so the choice is made from the register as it is now and a
        // failed opening gets another try.
        registers_.clear();
        if (!link_ || !cards_of(link_->table))
            return refuse(no_sibling_access(link_ ? std::optional(link_->table) : std::nullopt));
        const auto card = ktr_qal(link_->table, *cards_of(link_->table));
        if (!card || card->kod == 0)
            return;
        const auto linked = account_of_card(settings(), {link_->table, card->kod}, account());
        if (!linked)
            return refuse(linked.refusal());
        // Descriptions typed for levels that stay the same are kept.
        const int level = linked->level();
        // If the new account differs from the typed one in its last level alone, say level 3,
        // descriptions are read again from level 3 on. If a higher level differs, all three are
        // read again.
        set_account(*linked,
                    account_at_level(*linked, level - 1) == account_at_level(account(), level - 1) ? level : 1);
        // Has to follow set_account(), whose look_up() would overwrite the name with the stored
        // description of that level.
        fields(level).opis->set_value(card->nazwa);
        contractor_.set_value(*card);
        show_nip();
    }

    void add_card()
    {
        auto card = copy_by_name<SiblingCard>(contractor_.value());
        // The card gets the number derived from the account, the same one by which classify()
        // searches the register.
        card.kod = link_->number;
        // The name is the description of level 3, or of level 2 when level 3 has none.
        card.nazwa = fields(fields(3).opis->value().isEmpty() ? 2 : 3).opis->value();
        if (const auto added = add_sibling_card(folder_of(link_->table), link_->table, card); !added)
            return refuse(added.refusal());
        // Forces the next lookup to read the register again; the cached cards do not contain the
        // new one.
        registers_.clear();
        central_card_->set_value("założono kontrahenta...");
    }

    void check_nip()
    {
        const TaxpayerQuery query{contractor_.nip->value(), bank_account(), work_.clock.now().date()};
        const auto answer = ui::waiting("Sprawdzanie numeru NIP, czekaj...", [&] {
            return query_taxpayer(query, {work_.companions, settings().std_ask_pth, work_.paths, work_.book.folder(),
                                          work_.launch_folder});
        });
        if (!answer)
            return refuse(answer.refusal());
        ui::message(answer->text, "Dane z bazy REGON i bazy podatników MF");

        const auto& lines = contractor_.lines;
        // Names are taken over only when the answer has them and the first two lines are still
        // empty, so a contractor's name already typed is not replaced.
        if (answer->name_lines.isEmpty() || !lines[0]->value().isEmpty() || !lines[1]->value().isEmpty())
            return;
        // Runs over the dialog's address lines and so relies on name_lines, once not empty, having
        // at least as many entries.
        for (size_t index = 0; index < lines.size(); ++index)
            lines[index]->set_value(answer->name_lines[index]);
        fields(fields(2).opis->value().isEmpty() ? 2 : 3).opis->set_value(answer->name_lines.first());
    }

    ContractorExport import_settings() const
    {
        ContractorExport family = work_.contractor_export;
        // The default folder is set before restore(), so that a remembered one can take its place.
        family.knt_pth = "c:\\dane";
        return work_.restore(family);
    }

    void import()
    {
        const QString folder = import_folder_->value();
        const auto imported =
            ui::waiting("Wczytywanie kont, czekaj...", [&] { return import_chart(work_.book, work_.resolve(folder)); });
        if (!imported)
            return refuse(imported.refusal());
        // Reached only after a successful import, so a folder that failed is not remembered. work_
        // is const and yet its contractor_export can be assigned, as it refers to settings held
        // outside the dialog; the change is therefore visible beyond it.
        ContractorExport& family = work_.contractor_export = import_settings();
        family.knt_pth = folder;
        work_.save(family);
        ui::message("Konta zostały wczytane...", "GOTOWE");
    }

    const AccountWork work_;
    std::optional<ContractorLink> link_;
    // The cards by register; an empty optional records that the register was tried and gave no
    // access.
    std::map<SiblingTable, std::optional<std::vector<SiblingCard>>> registers_;
    /// Until the user types in the field: its mask would mangle a number that was stored in another shape.
    std::optional<QString> stored_bank_account_;

    const std::array<LevelFields, 3> levels_{{{"syn", "999"}, {"an1", "!!!!"}, {"an2", "!!!!!!"}}};
    ui::TextField* account_ = ui::text_field("pole_konto", Account::length)->read_only();
    // kind() turns the position of an option into the kind, so reordering these captions would
    // change what is saved.
    ui::OptionGroup* kind_ = ui::option_group(
        "opc_rodzaj", {"rozrachunkowe", "materiałowe", "dewizowe", "wynikowe", "pozostałe (bilansowe)"});
    ui::Label* kind_letter_ = ui::label("lab_rodzaj")->bold(18)->centred()->chars_wide(2);
    ui::MaskedField* type_ = ui::masked_field("pole_rodzaj_2", "!");
    ui::TextField* second_number_ = ui::text_field("pole_konto_bis", 15);
    ui::TextField* report_code_ = ui::text_field("pole_alt_konto", 20);
    ui::MaskedField* report_side_ = ui::masked_field("pole_alt_strona", "!!")->tip("WN, MA");

    AddressFields contractor_;
    ui::Button* check_nip_ = ui::button("bt_nip", "Sprawdź NIP", [this] { check_nip(); });
    ui::TextField* bank_ = ui::text_field("pole_bank_1", 40);
    ui::MaskedField* bank_account_ = ui::masked_field("pole_bank_3", "99 9999 9999 9999 9999 9999 9999");
    ui::DateField* bank_date_ = ui::date_field("pole_bank_data");

    ui::TextBox* central_card_ = ui::text_view("pole_kartoteka");
    ui::Button* show_register_ =
        ui::button("bt_kartoteka", "Pokaż kartotekę kontrah.", [this] { pick_card(); })->chars_wide(30);
    ui::Button* add_card_ = ui::button("bt_zapisz_kart", {}, [this] { add_card(); })->chars_wide(30);
    ui::TextField* import_folder_ = ui::text_field("pole_pth", 250);
};

} // namespace

// The outcome of the dialog is dropped, so a caller that needs to know whether an account was
// added has to look in the book.
void nowe_konto(const AccountWork& work, const Account& account)
{
    NoweKonto(work, account).run();
}

} // namespace qal
