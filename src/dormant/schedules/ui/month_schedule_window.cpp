/*
 * Shows a month as a table with a date label and a schedule label for each day, above the fields
 * that edit one day. Clicking a date loads that day and unlocks the fields; saving stores it.
 * Clicking a schedule has the previous day's copied instead, without going through the fields.
 * Both ways write to the store at once and then rewrite just the label of the day concerned.
 */
#include "dormant/schedules/ui/month_schedule_window.h"

#include "platform/ui/kit.h"
#include "shell/dates.h"

namespace qal {
namespace {

class MonthSchedule : public ui::Dialog {
public:
    MonthSchedule(FamilyStore& store, const SiblingStaff& employee, int year, int month)
        : Dialog("pok_graf", ""), store_(store), employee_(employee.kod)
    {
        who_->setText("(" + QString::number(employee.kod) + ")  " + employee.imie.trimmed() + ' ' +
                      employee.nazwisko.trimmed());
        year_->setText(QString::number(year));
        month_->setText(mies(month));
        std::vector<ui::Items> rows;
        // `schedule_of` finds a label by day number minus one, so the days must come in order from
        // the 1st without a gap: the 15th is entry 14.
        for (const ScheduleDay& day : month_schedule(store, employee_, year, month)) {
            const QString number = QString::number(day.date.day()).rightJustified(2, u'0');
            // `lab_graf` and `lab_graf2`: the date, and the schedule beside it.
            auto* date = ui::label("lb" + number, day.date_text)->on_click([this, day] { load(day.date); });
            auto* schedule = ui::label("la" + number, day.schedule)->bold()->on_click([this, day] { copy(day.date); });
            schedules_.push_back(schedule);
            schedule->setIndent(16);
            rows.push_back({date, schedule});
        }
        // The fields stay locked until `load` opens them, and `save` takes a locked hour field to
        // mean that no day has been loaded yet.
        hour_->read_only();
        hours_->read_only();
        date_->read_only();
        show_fields({{DayPart::start, hour_}, {DayPart::hours, hours_}});
        set_content(ui::column({
            ui::row({who_, ui::stretch(), year_, month_}),
            ui::table(rows),
            ui::separator(),
            ui::row({"Dzień:", date_, "Od godziny:", hour_, "Godzin:", hours_, ui::stretch(),
                     ui::button("bt_zapisz", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Koniec", [this] { reject(); })}),
        }));
        who_->bold();
        month_->bold();
    }

private:
    ui::Label* schedule_of(Date date) const { return schedules_[static_cast<size_t>(date.day() - 1)]; }

    void load(Date date)
    {
        date_->set_value(date);
        // A day without a row starts from "00:00" and zero minutes, so the fields never keep the
        // values of the day loaded before.
        const auto row = day_schedule(store_, employee_, date);
        hour_->set_value(row ? row->godzina : QString("00:00"));
        hours_->set_value(hours_of(row ? row->czas : 0));
        hour_->read_only(false);
        hours_->read_only(false);
        hour_->focus();
    }

    void copy(Date date)
    {
        date_->set_value(date);
        // There are three outcomes: a refusal, success with nothing copied, which leaves the label
        // as it is, and success with a row, whose text replaces the label's.
        const auto copied = copy_previous_day(store_, employee_, date);
        if (!copied)
            return refuse(copied.refusal());
        if (*copied)
            schedule_of(date)->setText(schedule_text(**copied, false));
    }

    void save()
    {
        const Date date = date_->value();
        if (date.is_empty() || hour_->isReadOnly())
            return refuse(nic_z_tego("Kliknij najpierw datę dnia..."));
        const auto stored = store_day(store_, employee_, date, hour_->value(), hours_->value());
        if (!stored)
            return refuse(stored.refusal());
        // The label is written from the row that was stored, not from the fields, and only after
        // the store has accepted it.
        schedule_of(date)->setText(schedule_text(*stored));
    }

    FamilyStore& store_;
    int employee_;
    std::vector<ui::Label*> schedules_;
    ui::Label* who_ = ui::label("lab_kto");
    ui::Label* year_ = ui::label("lab_rok");
    ui::Label* month_ = ui::label("lab_miesiac");
    ui::DateField* date_ = ui::date_field("pole_data");
    ui::MaskedField* hour_ = ui::masked_field("pole_godzina", "99:99");
    ui::DecimalField<1>* hours_ = ui::decimal_field<1>("pole_czas", "99.9");
};

} // namespace

void pok_graf(FamilyStore& store, const SiblingStaff& employee, int year, int month)
{
    MonthSchedule window(store, employee, year, month);
    window.run();
}

} // namespace qal
