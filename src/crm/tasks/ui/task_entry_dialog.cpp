/*
 * Lets the user enter a new CRM task or correct an existing one, and stores it. `crm_new` and
 * `crm_correct` prepare a `TaskEntry` and run the dialog on it; `show_entry` puts the entry into
 * the controls, and `take_entry` reads them back just before `save_task`. Changes to the due time,
 * the duration or the responsible person refresh the done flag or the shown end along the way.
 * Counterparty and employee name go straight from the picker into the entry, not by way of
 * `take_entry`.
 */
#include "crm/tasks/ui/task_entry_dialog.h"

#include "crm/tasks/crm_categories.h"
#include "crm/tasks/task_entry.h"
#include "crm/tasks/task_texts.h"
#include "crm/tasks/ui/crm_picker.h"
#include "platform/ui/kit.h"
#include "platform/values/clock.h"
#include "shell/book.h"
#include "shell/user.h"

#include <array>

namespace qal {
namespace {

/// The quick due dates, in days from today.
constexpr std::array quick_days{0, 1, 3, 7, 14, 30, 180};
/// The duration buttons, in minutes.
constexpr std::array durations{15, 30, 60, 120, 180, 240, 360};
// Paired with `durations` by position, so both lists must keep the same length and order.
const QStringList duration_captions{"15 min", "30 min", "1h", "2h", "3h", "4h", "6h"};

// Holds a working copy of the entry, so cancelling leaves the book as it was; the book is written
// only through `save`.
class CrmNew : public ui::Dialog {
public:
    CrmNew(const CrmWork& work, TaskEntry entry)
        : Dialog("crm_new", "Zapisy CRM"), work_(work), entry_(std::move(entry))
    {
        remove_close_box();
        set_content(ui::column({
            heading_,
            ui::group("Kontrahent",
                      ui::column({ui::row({code_, pick_customer_, account_, ui::stretch()}), description_})),
            ui::row({ui::group("Kategoria zadania", category_),
                     ui::column({ui::group("Priorytet", priority_), ui::group("Sposób", channel_)}),
                     ui::group("Termin", due_block()), ui::stretch()}),
            ui::group("Osoba odpowiedzialna",
                      ui::table({{for_me_, my_name_, my_number_},
                                 {for_chosen_, ui::row({chosen_, pick_employee_}), chosen_name_}})),
            ui::row({"Osoba kontaktowa", contact_, "tel.", telephone_, ui::space(), "Kod kontraktu", contract_}),
            "Treść zadania:",
            text_,
            ui::row({done_, ui::stretch(), ui::button("bt_zapisz", "Zapisz zadanie", [this] { save(); }),
                     ui::button("bt_rezygnacja", "Rezygnacja", [this] { reject(); })}),
        }));
        show_entry();
    }

    // Empty until a save has succeeded.
    std::optional<RecordNo> saved() const { return saved_; }

private:
    bool is_new() const { return entry_.corrected == 0; }

    ui::Item due_block()
    {
        ui::Items duration_buttons;
        // The index is captured by value, as the handler runs long after the loop has ended.
        for (std::size_t index = 0; index < durations.size(); ++index)
            duration_buttons.emplace_back(ui::button("bt_czas_" + QString::number(durations[index]),
                                                     duration_captions[int(index)],
                                                     [this, index] { set_duration(durations[index]); })
                                              ->compact());
        // The quick dates count from today, so they are offered for new entries only; a correction
        // keeps its stored date until it is changed by hand or in the calendar.
        quick_->shown(is_new());
        return ui::row({
            quick_,
            ui::column({
                ui::form({{"Termin:", due_date_, due_hour_, pick_date_}, {"Czas trwania", duration_, "min"}}),
                ui::row(duration_buttons),
                ui::row({ui::button("bt_plus_1h", "+ 1h", [this] { set_duration(duration_->value() + 60); })->compact(),
                         ui::button("bt_plus_doba", "+ 1doba", [this] { set_duration(duration_->value() + 1440); })
                             ->compact(),
                         ui::stretch()}),
                end_,
                ui::stretch(),
            }),
        });
    }

    /// Puts the entry into the controls, as the window opens.
    void show_entry()
    {
        heading_->setText(is_new() ? "Nowe zadanie / zdarzenie" : "Korekta zadania");
        // Another copy may have named a category since.
        read_crm_categories(work_.book.folder(), work_.categories);
        // Categories count from 1, the names and options from 0. An unnamed category shows "..."
        // and cannot be chosen.
        for (int number = 1; number <= crm_category_count; ++number) {
            const QString& name = work_.categories.op_kat[number - 1];
            QAbstractButton* option = category_->option(number - 1);
            option->setText(name.isEmpty() ? "..." : name);
            option->setEnabled(!name.isEmpty());
        }
        // The entry's values start at 1 and option positions at 0; `take_entry` adds the 1 back.
        category_->set_value(entry_.kategoria - 1);
        priority_->set_value(entry_.priorytet - 1);
        channel_->set_value(entry_.jak_in - 1);
        show_counterparty();
        my_name_->setText(work_.user.full_name());
        my_number_->setText(QString::number(work_.user.has_prac));
        for_me_->set_value(entry_.for_me);
        for_chosen_->set_value(!entry_.for_me);
        chosen_->set_value(entry_.pracownik);
        chosen_name_->setText(entry_.prac_opis);
        // Comes after `for_chosen_` has been set, because it reads that box.
        enable_chosen();
        contact_->set_value(entry_.osoba);
        telephone_->set_value(entry_.tel_osoba);
        contract_->set_value(entry_.kontr_kat);
        text_->set_value(memo_to_show(entry_.text));
        due_date_->set_value(entry_.termin);
        due_hour_->set_value(entry_.termin_g);
        duration_->set_value(entry_.czas);
        done_->set_value(entry_.done);
        // Comes last, since the end is worked out from the date, hour and duration controls filled
        // above.
        licz_do();
    }

    void show_counterparty()
    {
        code_->set_value(entry_.kontrahent);
        account_->setText(entry_.wizyta.text());
        description_->set_value(memo_to_show(entry_.ktr_opis));
    }

    /// Reads the controls back into the entry.
    void take_entry()
    {
        entry_.kategoria = category_->value() + 1;
        entry_.priorytet = priority_->value() + 1;
        entry_.jak_in = channel_->value() + 1;
        entry_.termin = due_date_->value();
        entry_.termin_g = due_hour_->value();
        entry_.czas = duration_->value();
        // Read from the other box, so with neither box ticked the task is saved for the user.
        entry_.for_me = !for_chosen_->value();
        entry_.pracownik = chosen_->value();
        entry_.osoba = contact_->value();
        entry_.tel_osoba = telephone_->value();
        entry_.kontr_kat = contract_->value();
        // The text box works with line feeds; the record keeps bare carriage returns.
        entry_.text = memo_of_typed(text_->value());
        entry_.done = done_->value();
    }

    void pick_customer()
    {
        // The button is off while the picker runs, so a second one cannot be started from it.
        pick_customer_->setEnabled(false);
        const auto chosen = get_kcrm(work_.book, work_.general, CrmPick::customer);
        pick_customer_->setEnabled(true);
        if (!chosen)
            return;
        // An empty choice, from "OK" after a failed search, clears the counterparty: code 0 and a
        // description holding just the line break.
        entry_.kontrahent = chosen->kod;
        entry_.wizyta = chosen->konto;
        entry_.ktr_opis = chosen->names[0] + '\r' + chosen->names[1];
        show_counterparty();
    }

    void pick_employee()
    {
        pick_employee_->setEnabled(false);
        const auto chosen = get_kcrm(work_.book, work_.general, CrmPick::employee);
        // Not simply switched on again: the button follows the "zapisz dla:" box.
        enable_chosen();
        if (!chosen)
            return;
        // An empty choice sets the number to 0, which `save_task` then refuses as long as the task
        // is for the chosen employee.
        chosen_->set_value(chosen->kod);
        chosen_name_->setText(chosen->names[0].trimmed() + ' ' + chosen->names[1].trimmed());
        // Stored here because `take_entry` reads the employee's number but not the name.
        entry_.prac_opis = chosen_name_->text();
    }

    /// The calendar of the responsible person's schedule.
    void pick_date()
    {
        // The calendar shows the schedule of whoever the boxes make responsible at this moment.
        const int responsible = for_chosen_->value() ? chosen_->value() : work_.user.has_prac;
        if (const std::optional<Date> day = work_.kalend(due_date_->value(), responsible)) {
            due_date_->set_value(*day);
            due_changed();
        }
    }

    void quick_due()
    {
        const DateTime now = work_.clock.now();
        // The button's position picks the number of days: "tydzień" is position 3 and gives 7, so
        // on 2025.03.20 at 10:15 the task falls due on 2025.03.27 at 10:15 and the done flag goes
        // off. "dziś" gives the current minute, which counts as done.
        due_date_->set_value(now.date().plus_days(quick_days[std::size_t(quick_->value())]));
        due_hour_->set_value(now.time_text().left(5));
        due_changed();
    }

    /// The done flag follows the due time: a task due later than now is not done yet.
    void due_changed()
    {
        // This replaces a flag the user set by hand, so it runs only where the due time or the
        // responsible person changes.
        done_->set_value(done_by_due(due_date_->value(), due_hour_->value(), work_.clock.now()));
        licz_do();
    }

    void hour_typed()
    {
        // On any other day the date alone decides whether the task is done, so typing an hour
        // leaves the flag as the user set it and only the end moves.
        if (due_date_->value() == work_.clock.today())
            due_changed();
        else
            licz_do();
    }

    // Used by the fixed durations and by the buttons that add to the current value: "+ 1h" on 15
    // minutes gives 75.
    void set_duration(int minutes)
    {
        duration_->set_value(minutes);
        licz_do();
    }

    /// `licz_do`: the end of the task.
    void licz_do()
    {
        // A throwaway entry carrying just the three fields `task_end` reads, so `entry_` stays
        // untouched until saving.
        TaskEntry span;
        span.termin = due_date_->value();
        span.termin_g = due_hour_->value();
        span.czas = duration_->value();
        end_->setText("do: " + task_end(span).text().left(16));
    }

    // `mine` tells which of the two boxes changed. Ticking one unticks the other, while unticking
    // one leaves the other alone, so both may be off.
    void responsible_changed(bool mine)
    {
        if (mine && for_me_->value()) {
            // The chosen employee is forgotten both on screen and in the entry; ticking "zapisz
            // dla:" again starts from number 0 and needs a new pick.
            for_chosen_->set_value(false);
            chosen_->set_value(0);
            chosen_name_->clear();
            entry_.prac_opis.clear();
        } else if (!mine && for_chosen_->value()) {
            for_me_->set_value(false);
        }
        enable_chosen();
        // Also works out the done flag anew, although the due time itself has not changed.
        due_changed();
    }

    void enable_chosen()
    {
        chosen_->setEnabled(for_chosen_->value());
        pick_employee_->setEnabled(for_chosen_->value());
    }

    void save()
    {
        take_entry();
        // The clock is read at saving, so a correction carries the time it was saved and not the
        // time the window opened.
        const Result<RecordNo> saved = save_task(work_.book, work_.user, work_.clock.now(), work_.categories, entry_);
        if (!saved) {
            // The window stays open after a refusal with everything typed still in place, so the
            // user can put it right and save again.
            refuse(saved.refusal());
            return;
        }
        // Set before the dialog ends, because `run` asks for it afterwards.
        saved_ = *saved;
        accept();
    }

    // Held by reference, so the caller's `CrmWork` must last as long as the dialog; it does, as
    // `run` blocks until the dialog is done.
    const CrmWork& work_;
    TaskEntry entry_;
    std::optional<RecordNo> saved_;

    // The controls are created by these initialisers before the constructor's body runs, which is
    // why the body can lay them out at once.
    ui::Label* heading_ = ui::label("lab_naglowek")->bold(11);
    ui::IntegerField* code_ = ui::integer_field("pole_kod", 6)->read_only();
    ui::Button* pick_customer_ = ui::button("bt_kontrahent", "?", [this] { pick_customer(); })->compact();
    ui::Label* account_ = ui::label("lab_konto");
    ui::TextBox* description_ = ui::text_view("pole_ktr_opis")->lines_high(2);
    // Created with placeholder captions; `show_entry` puts in the names once they have been read.
    ui::OptionGroup* category_ =
        ui::option_group("opc_kategoria", QStringList(crm_category_count, "..."), Qt::Vertical, 6);
    ui::OptionGroup* priority_ = ui::option_group("opc_priorytet", {"1 - niski", "2 -", "3 -", "4 -", "5 - wysoki"});
    ui::OptionGroup* channel_ =
        ui::option_group("opc_sposob", {"telefon", "e-mail, fax", "poczta", "callcenter", "osobiście"});
    // The captions follow the order of `quick_days`, as `quick_due` looks the days up by position.
    ui::OptionGroup* quick_ =
        ui::option_group("opc_termin", {"dziś", "jutro", "3 dni", "tydzień", "14 dni", "miesiąc", "pół roku"})
            ->on_change([this] { quick_due(); });
    ui::DateField* due_date_ = ui::date_field("pole_termin")->on_typed([this] { due_changed(); });
    ui::MaskedField* due_hour_ = ui::masked_field("pole_godzina", "99:99")->on_typed([this] { hour_typed(); });
    ui::Button* pick_date_ = ui::button("bt_kalendarz", "?", [this] { pick_date(); })->compact();
    ui::IntegerField* duration_ = ui::integer_field("pole_czas", 4)->on_typed([this] { licz_do(); });
    ui::Label* end_ = ui::label("lab_do");
    ui::CheckBox* for_me_ =
        ui::check_box("ch_dla_mnie", "zapisz dla mnie")->on_change([this] { responsible_changed(true); });
    ui::Label* my_name_ = ui::label("lab_imie");
    ui::Label* my_number_ = ui::label("lab_nr");
    // This box, not `for_me_`, decides at saving who is responsible.
    ui::CheckBox* for_chosen_ =
        ui::check_box("ch_dla", "zapisz dla:")->on_change([this] { responsible_changed(false); });
    ui::IntegerField* chosen_ = ui::integer_field("pole_prac", 6)->read_only();
    ui::Button* pick_employee_ = ui::button("bt_pracownik", "?", [this] { pick_employee(); })->compact();
    ui::Label* chosen_name_ = ui::label("lab_prac");
    ui::TextField* contact_ = ui::text_field("pole_osoba", 50);
    ui::TextField* telephone_ = ui::text_field("pole_tel", 25);
    ui::TextField* contract_ = ui::text_field("pole_kontrakt", 7)->no_tab_stop();
    ui::TextBox* text_ = ui::text_box("pole_tresc")->lines_high(3);
    ui::CheckBox* done_ = ui::check_box("ch_wykonane", "zapisz jako \"już wykonane\"");
};

std::optional<RecordNo> run(const CrmWork& work, TaskEntry entry)
{
    CrmNew window(work, std::move(entry));
    // Cancelling gives nothing, even though the entry may have been edited.
    return window.run() ? window.saved() : std::nullopt;
}

} // namespace

std::optional<RecordNo> crm_new(const CrmWork& work, int kontrahent, const Account& wizyta)
{
    return run(work, new_task(kontrahent, wizyta, work.clock.now()));
}

std::optional<RecordNo> crm_correct(const CrmWork& work, RecordNo record)
{
    // A record that is gone or marked deleted opens no window, and the caller gets the same empty
    // result as after cancelling.
    auto entry = task_correction(work.book, record, work.clock.now());
    if (!entry)
        return std::nullopt;
    return run(work, std::move(*entry));
}

} // namespace qal
