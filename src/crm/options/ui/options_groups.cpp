/*
 * Builds the CRM's part of the options page and ties its buttons to the functions that save names,
 * export contractors and remove journal lines. crm_options_group creates CrmOptions, which makes
 * one CrmOptionsWork from the window's context and hands copies of it to three of the four groups.
 * Those copies share the context's settings by reference, so what one group saves is in force for
 * the rest of the program. The two groups that can remove journal lines also take the window,
 * which they refresh afterwards.
 */
#include "crm/options/ui/options_groups.h"

#include "crm/options/contractor_list.h"
#include "crm/options/journal_tools.h"
#include "crm/tasks/crm_categories.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/options_page.h"
#include "platform/ui/kit.h"
#include "shell/book_folder.h"
#include "shell/context.h"
#include "shell/settings/general_settings.h"
#include "shell/settings/root_settings.h"
#include "shell/user.h"

namespace qal {
namespace {

/// What the CRM's groups keep of the running program: the book's folder, in which they read and save their settings,
/// the year's general settings, who works, and the root's category names and line descriptions that they change.
struct CrmOptionsWork : BookFolder {
    // This and the members below refer into the Context, which must therefore outlive every group
    // that holds a copy.
    GeneralSettings& general;
    const User& user;
    CrmCategories& categories;
    LineDescriptions& descriptions;

    static CrmOptionsWork of(Context& context)
    {
        // The inner braces fill the BookFolder base; the references follow in the order of their
        // declaration, which must match.
        return {{context.book(), context.paths},
                context.settings.general,
                context.user,
                context.root_settings.crm_categories,
                context.root_settings.descriptions};
    }
};

// Shows the category names with the fixed ones read-only. Saving hands over all twelve fields, and
// save_crm_categories takes only the firm's own.
class CrmCategoriesGroup : public OptionsGroup {
public:
    explicit CrmCategoriesGroup(const CrmOptionsWork& work) : OptionsGroup("grp_kat"), work_(work)
    {
        // Twelve categories in three columns make four rows. The remainder below sends 1, 5 and 9
        // to the first row, so the numbers run down the columns.
        std::vector<ui::Items> rows(crm_category_count / 3);
        for (int number = 1; number <= crm_category_count; ++number) {
            auto* field = ui::text_field(QString("pole_kat%1").arg(number), 20)->chars_wide(20);
            if (number < first_own_crm_category)
                field->read_only();
            fields_[number - 1] = field;
            ui::Items& row = rows[(number - 1) % rows.size()];
            row.insert(row.end(), {QString("%1.").arg(number), field});
        }
        rows.back().push_back(ui::button("bt_kat", "zapisz", [this] { save_names(); }));
        set_group("Kategorie CRM", ui::table(rows));
    }

    void load() override
    {
        // Reads the year folder's file again, so names that another copy of the program has saved
        // meanwhile appear here.
        const CrmCategories& names = read_crm_categories(work_.book.folder(), work_.categories);
        for (int place = 0; place < crm_category_count; ++place)
            fields_[place]->set_value(names.op_kat[place]);
    }

private:
    void save_names()
    {
        // Its size must equal crm_category_count, since the transform writes one text for each
        // field without checking the room.
        Texts<12> typed;
        std::ranges::transform(fields_, typed.begin(), &ui::TextField::value);
        save_crm_categories(work_.book.folder(), work_.categories, typed);
        // Shows the names as they were stored: cut to 20 characters and without trailing blanks.
        load();
    }

    const CrmOptionsWork work_;
    std::array<ui::TextField*, crm_category_count> fields_{};
};

// Edits the six line descriptions. The save button has a second task: a right click on it starts
// the clean-up of card payments.
class EventDescriptionsGroup : public OptionsGroup {
public:
    EventDescriptionsGroup(MainWindow& window, const CrmOptionsWork& work)
        : OptionsGroup("grp_opst"), window_(window), work_(work)
    {
        // Six fields make three rows of two, so number 4 stands beside number 1.
        std::vector<ui::Items> rows(fields_.size() / 2);
        for (size_t place = 0; place < fields_.size(); ++place) {
            fields_[place] = ui::text_field(QString("pole_opst%1").arg(place + 1), 50)->chars_wide(30);
            ui::Items& row = rows[place % rows.size()];
            row.insert(row.end(), {QString("%1.").arg(place + 1), fields_[place]});
        }
        auto* save = ui::button("bt_opst", "zapisz", [this] { save_descriptions(); });
        save->on_right_click([this] { clean_card_payments(); });
        rows.back().push_back(save);
        set_group("Opis zdarzenia", ui::table(rows));
    }

    void load() override
    {
        const LineDescriptions& descriptions = work_.restore(work_.descriptions);
        for (size_t place = 0; place < fields_.size(); ++place)
            fields_[place]->set_value(descriptions.opst[place]);
    }

private:
    void save_descriptions()
    {
        // Starts from the descriptions in force, so anything in the structure besides `opst` is
        // saved unchanged.
        LineDescriptions typed = work_.descriptions;
        std::ranges::transform(fields_, typed.opst.begin(), &ui::TextField::value);
        // Saved before it is put in force: if the save throws, the running program keeps the old
        // descriptions.
        work_.save(typed);
        work_.descriptions = typed;
    }

    void clean_card_payments()
    {
        // Only the login that the year's settings name may run it; for anyone else the click does nothing.
        const GeneralSettings& general = work_.restore(work_.general);
        // A blank login is turned away first; otherwise it would equal an empty std_kart_id and
        // pass.
        if (work_.user.has_user.trimmed().isEmpty() || work_.user.has_user != general.std_kart_id.trimmed())
            return;
        if (!ui::ask("Czy mam usunąć przeksięgowania kart płatniczych z dokumentów sprzedaży?",
                     "Bardzo niebezpieczne!!!", {.icon = ui::Icon::warning, .default_no = true}))
            return;
        const CardCleanup done = remove_card_repostings(work_.book);
        window_.refresh();
        // The removal leaves the chart's balances alone, hence the reminder to rebuild the ledger.
        // The second text counts the sales documents cleaned and skipped, not journal lines.
        ui::message("Pamiętaj o zrobieniu odtwarzania księgi...",
                    QString("Usunąłem: %1, pominąłem: %2").arg(done.cleaned).arg(done.skipped));
    }

    MainWindow& window_;
    // The const covers the references, not what they refer to, so save_descriptions can still
    // assign to the settings in force.
    const CrmOptionsWork work_;
    std::array<ui::TextField*, 6> fields_{};
};

class ContractorListGroup : public OptionsGroup {
public:
    explicit ContractorListGroup(const CrmOptionsWork& work) : OptionsGroup("grp_xml"), work_(work)
    {
        set_group("Lista kontrahentów", ui::row({ui::button("bt_xml", "generuj plik xml", [this] { generate(); }),
                                                 customers_, suppliers_, ui::stretch()}));
    }

private:
    void generate()
    {
        // Read afresh, so the group prefixes are those now on file and not those from when the
        // page was opened.
        const GeneralSettings& groups = work_.restore(work_.general);
        // With both boxes cleared the list has no rows, and the file is still replaced, by a
        // document that holds only the root element.
        const auto written = write_contractor_list(work_.book, work_.paths, groups,
                                                   {.customers = customers_->value(), .suppliers = suppliers_->value()},
                                                   work_.user.has_folder);
        if (!written)
            return refuse(written.refusal());
        ui::message("Plik: " + *written + " został wygenerowany...", "Gotowe...", 4);
    }

    const CrmOptionsWork work_;
    // Both boxes are created by these initializers before the constructor's body runs, which lays
    // them out.
    ui::CheckBox* customers_ = ui::check_box("ch_odb", "odbiorcy", true);
    ui::CheckBox* suppliers_ = ui::check_box("ch_dst", "dostawcy", true);
};

// Removes the journal lines registered within a period, after showing their number and asking.
class JournalRemovalGroup : public OptionsGroup {
public:
    explicit JournalRemovalGroup(MainWindow& window) : OptionsGroup("grp_usun"), window_(window)
    {
        // Both bounds start at the moment the window opened: a mistaken click removes at most what was posted since.
        const DateTime opened = window.context().clock.now();
        from_->set_value(opened);
        to_->set_value(opened);
        set_group(
            "Usuń dekrety wprowadzone w okresie",
            ui::row({"od:", from_, "do:", to_, ui::button("bt_usun", "Usuń", [this] { remove(); }), ui::stretch()}));
    }

private:
    void remove()
    {
        Book& book = window_.context().book();
        // Both bounds are taken once, before the question, so the count shown and the removal use
        // the same period.
        const DateTime from = from_->value();
        const DateTime to = to_->value();
        // An empty bound would take the lines that bear no time at all.
        for (ui::DateTimeField* bound : {from_, to_})
            if (bound->value().is_empty())
                return refuse(nic_z_tego("Podaj datę i godzinę..."), bound);
        // When "od" lies after "do", no line can meet both conditions: the question shows 0 and
        // the removal finds nothing.
        const qint64 count = count_lines_entered(book, from, to);
        if (!ui::ask("Czy jesteś pewien, że chcesz zrobić coś tak dziwnego?!",
                     "Dekretów do usunięcia: " + QString::number(count), {.default_no = true}))
            return;
        remove_lines_entered(book, from, to);
        window_.refresh();
        ui::message("Pamiętaj o 'odtwórz księgę'...", "Gotowe...");
    }

    MainWindow& window_;
    ui::DateTimeField* from_ = ui::date_time_field("pole_od");
    ui::DateTimeField* to_ = ui::date_time_field("pole_do");
};

/// The four groups in two columns, so that the page keeps to the screen's height.
class CrmOptions : public OptionsGroup {
public:
    explicit CrmOptions(MainWindow& window) : OptionsGroup("grp_crm")
    {
        // A local is enough, as each group keeps its own copy and the references inside lead to
        // the context, not to this object.
        const CrmOptionsWork work = CrmOptionsWork::of(window.context());
        ui::fill(this,
                 ui::row({ui::column({new CrmCategoriesGroup(work), new ContractorListGroup(work)}),
                          ui::grow(ui::column(
                              {new EventDescriptionsGroup(window, work), new JournalRemovalGroup(window)}))}),
                 0);
    }
};

} // namespace

OptionsGroup* crm_options_group(MainWindow& window)
{
    return new CrmOptions(window);
}

} // namespace qal
