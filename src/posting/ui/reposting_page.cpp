/*
 * Shows the automatic re-posting rules of a book in a list, with a form below for the source,
 * intermediate and target accounts. Selecting a rule fills the form. While the source or target
 * field has the focus, the chart of accounts takes the list's place and follows the typing;
 * leaving the field brings the list back. Saving adds the rule that the form holds, whereas
 * deleting takes the one that is current in the list, and both then query the list again.
 */
#include "posting/ui/reposting_page.h"

#include "ledger/accounts.h"
#include "platform/ui/kit.h"
#include "posting/reposting.h"
#include "posting/ui/chart_list.h"
#include "shell/book.h"
#include "shell/program_state.h"
#include "shell/settings/general_settings.h"

namespace qal {
namespace {

class RepostingPage : public ui::Page {
public:
    RepostingPage(Book& book, const LedgerFlags& flags, const GeneralSettings& settings)
        : Page("page_ksa"), book_(book), flags_(flags), settings_(settings)
    {
        // Each handler keeps a pointer to a member of the page, not to the loop variable's own
        // storage, so it stays valid after the loop.
        for (const AccountField* entry : {&source_, &through_, &target_})
            entry->field->on_typed([this, entry] { describe(*entry); });
        // The intermediate account is left out: it is typed without the chart, and only its
        // description follows the keys.
        for (ui::MaskedField* field : {source_.field, target_.field})
            field->on_focus([this, field] { pole_plan(Account(field->value())); })
                ->on_typed([this, field] { chart_->go_to({.konto = Account(field->value())}); })
                ->on_leave([this] { pole_ref(); });
        rules_->on_select([this](const KsAut& rule) { pole_show(rule); });
        // The chart is there only while a field has the focus, so a click on it must not take that away.
        chart_->shown(false)->setFocusPolicy(Qt::NoFocus);

        set_content(ui::column({
            ui::grow(rules_),
            ui::grow(chart_),
            ui::form({{"Przeksięgowanie z konta:", source_.field, source_.description},
                      {"przez konto:", through_.field, through_.description},
                      {"na konto:", target_.field, target_.description}}),
            ui::row({ui::button("bt_zapisz", "Zapisz definicję", [this] { save(); }),
                     ui::button("bt_skasuj", "Skasuj definicję", [this] { remove(); })}),
        }));
    }

private:
    // An account field and the label for its description, named by one suffix: "src" gives
    // pole_src and lab_src.
    struct AccountField {
        AccountField(const QString& name, const QString& start)
            : field(ui::masked_field("pole_" + name, "999-!!!!-!!!!!!")->with(start)),
              description(ui::label("lab_" + name))
        {
        }

        Account value() const { return Account(field->value()); }

        ui::MaskedField* field;
        ui::Label* description;
    };

    void activated() override
    {
        // The list is queried first, so that current() answers from fresh rows. Without a current
        // rule, the accounts already in the form are put back, which looks up their descriptions
        // again.
        pole_ref();
        pole_show(rules_->current().value_or(typed_rule()));
    }

    // Two small factories take a pointer to the account member that a column shows, so the source
    // and target columns share their code. The inner functions capture that pointer by value,
    // since the grid calls them long after the factories have returned.
    ui::Grid<KsAut>* rule_list()
    {
        const auto number = [](Account KsAut::*member) {
            return [=](const KsAut& rule) { return indented(rule.*member, fun_ko(rule.*member)); };
        };
        const auto description = [this](Account KsAut::*member) {
            return [=, this](const KsAut& rule) {
                const auto row = find_account(book_, rule.*member);
                // An account that the book lacks leaves the cell empty, while describe shows
                // question marks for it in the form.
                return row ? indented_description(book_, flags_, *row) : QString();
            };
        };
        return ui::grid<KsAut>("grid_ksa", {{"z konta", 135, number(&KsAut::konto_src)},
                                            {"opis konta", 380, description(&KsAut::konto_src)},
                                            {"przez konto", 135, number(&KsAut::konto_tmp)},
                                            {"na konto", 135, number(&KsAut::konto_trg)},
                                            {"opis konta", 380, description(&KsAut::konto_trg)}})
            ->back_colour(settings_.std_bcol);
    }

    void pole_ref()
    {
        chart_->hide();
        rules_->show();
        rules_->set_query(book_.rows(ks_aut), ui::Place::keep);
    }

    void pole_show(const KsAut& rule)
    {
        source_.field->set_value(rule.konto_src.text());
        through_.field->set_value(rule.konto_tmp.text());
        target_.field->set_value(rule.konto_trg.text());
        for (const AccountField* entry : {&source_, &through_, &target_})
            describe(*entry);
    }

    // Puts the chart in the list's place, standing at the field's account. The rows are set before
    // go_to, which has to find its place among them.
    void pole_plan(const Account& from)
    {
        rules_->hide();
        chart_->show();
        chart_->set_query(book_.rows(konta));
        chart_->go_to({.konto = from});
    }

    // Runs as the user types as well, so the question marks can appear while a number is still
    // incomplete.
    void describe(const AccountField& entry)
    {
        const auto row = find_account(book_, entry.value());
        entry.description->setText(row ? row->opis : "???");
    }

    KsAut typed_rule() const { return {source_.value(), through_.value(), target_.value()}; }

    void save()
    {
        add_reposting_rule(book_, typed_rule());
        pole_ref();
    }

    void remove()
    {
        // Copied before the question, so that the rule removed is the one that the question named.
        const std::optional<KsAut> rule = rules_->current();
        const KsAut named = rule.value_or(KsAut());
        if (!ui::ask("Jesteś pewien, że chcesz usunąć tę definicję?",
                     "z konta: " + named.konto_src.text() + "  na konto: " + named.konto_trg.text(),
                     {.default_no = true}))
            return;
        if (rule)
            remove_reposting_rule(book_, *rule);
        pole_ref();
    }

    Book& book_;
    const LedgerFlags& flags_;
    const GeneralSettings& settings_;
    // rule_list reads settings_ during construction, so settings_ has to stay declared above this
    // member.
    ui::Grid<KsAut>* rules_ = rule_list();
    ui::Grid<Konto>* chart_ = chart_list("grid_plan", {{"Opis konta", 600, [this](const Konto& row) {
                                                            return indented_description(book_, flags_, row);
                                                        }}});
    AccountField source_{"src", "000-0000-000000"};
    AccountField through_{"tmp", "490-0000-000000"};
    AccountField target_{"trg", "000-0000-000000"};
};

} // namespace

// The page keeps references to all three arguments, so they have to outlive it.
ui::Page* make_reposting_page(Book& book, const LedgerFlags& flags, const GeneralSettings& settings)
{
    return new RepostingPage(book, flags, settings);
}

} // namespace qal
