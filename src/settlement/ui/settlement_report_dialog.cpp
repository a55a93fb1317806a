/*
 * Collects the choices for two reports on settled accounts, their state and their ageing, each
 * started by its own button. Both turn the fields into a ReportChoice, analyse the accounts behind
 * a wait line, can leave a copy in a file, send a printout and then close the dialog. The state
 * report narrows the accounts before the analysis, while the ageing report passes them all along
 * with its mask. The ageing ranges live in `ranges_` as upper bounds, and the fields that show
 * them are refilled from there after a change. A copy that fails is reported but does not stop the
 * printing.
 */
#include "settlement/ui/settlement_report_dialog.h"

#include "platform/ui/kit.h"
#include "platform/ui/wait_line.h"
#include "platform/values/clock.h"
#include "settlement/report_files.h"
#include "settlement/ui/settlement_report_layouts.h"
#include "settlement/ui/settlement_share.h"
#include "settlement/work_in_progress.h"
#include "shell/account_mask.h"
#include "shell/currency.h"
#include "shell/settings/year_settings.h"
#include "shell/tables/chart.h"
#include "shell/texts.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"

namespace qal {
namespace {

constexpr int largest_bound = 9999;

// Keeps the accounts by reference, so the caller's vector must live as long as the dialog;
// raps_nal meets this by running the dialog within its own call. The share and the current account
// are copies.
class RapsNal : public ui::Dialog {
public:
    RapsNal(const SettlementShare& share, SettlementKind kind, const std::vector<SettledAccount>& accounts,
            const Account& current)
        : Dialog("raps_nal", kind == SettlementKind::receivables ? "Należności" : "Zobowiązania"), share_(share),
          kind_(kind), accounts_(accounts), current_(current)
    {
        const SettlementSettings& settings = share.settings.settlements;
        const QString synthetic = kind == SettlementKind::receivables ? settings.nal_n[0] : settings.nal_z[0];
        group_->set_value(synthetic + "-????");
        folder_->set_value(share.user.has_folder);
        as_of_->set_value(share.clock.today());
        first_day_->set_value(share.clock.today());
        second_day_->set_value(share.clock.today());
        mask_->set_value(no_mask);
        range_->set_value(2);
        count_to_->option(1)->setText("dnia: " + share.clock.today().text());
        // The second option of `count_to_` carries the date it stands for, so its caption has to
        // follow the field. print_ageing reads the date from the field itself, never from the
        // caption.
        as_of_->on_leave([this] { count_to_->option(1)->setText("dnia: " + as_of_->value().text()); });
        // print_state builds the same name again for the file it writes, so the two must be
        // changed together.
        file_name_->setText("ROZL_" + kind_letter(kind));
        QString opis;
        // An account without a row in the chart is shown by its number alone.
        if (const auto row = share.book.rows(konta).key(current).first())
            opis = row->opis;
        account_->setText(current.text() + "   " + opis.trimmed());
        show_currencies();
        show_bounds();
        range_->on_change([this] { show_range_choice(); });
        extent_->setToolTip("Zakres rozsądny oznacza dane kontrahenta, dokumentu i kwoty. Wszystkie dane to również "
                            "inne szczegóły zapisu");
        // Needed once by hand: the range was set before the change handler was attached, so the
        // first choice would otherwise stay unhighlighted.
        show_range_choice();
        lay_out();
    }

private:
    void lay_out()
    {
        ui::Items bounds{"Przedziały:"};
        for (int range = 0; range < 4; ++range)
            bounds.insert(bounds.end(), {"od:", from_[range], "do:", to_[range]});
        // The handlers cover just the bounds that can be typed. The first lower bound and the last
        // upper one are fixed, and the last lower bound follows from the third upper one, so those
        // three fields are disabled.
        for (int range = 0; range < 3; ++range)
            to_[range]->on_leave([this, range] { upper_bound_changed(range); });
        for (int range = 1; range < 3; ++range)
            from_[range]->on_leave([this, range] { lower_bound_changed(range); });
        ui::Items currencies;
        for (ui::Button* button : currency_buttons_)
            currencies.push_back(button);
        currencies.push_back(currency_label_);
        currencies.push_back(ui::stretch());

        QWidget* state = ui::group(
            "Stan rozliczeń",
            ui::column({ui::row({range_, ui::column({ui::row({"konta typu:", group_, ui::stretch()}),
                                                     ui::row({extent_, ui::stretch()})})}),
                        ui::row({to_file_, file_name_, ui::stretch(), "Drukuj według", order_}), work_in_progress_,
                        ui::row({"określ status zlecenia na dzień", first_day_, "oraz na dzień (status_2)", second_day_,
                                 ui::stretch()}),
                        ui::row({ui::stretch(), ui::button("bt_gen", "Drukuj", [this] { print_state(); })})}));
        QWidget* ageing = ui::group(
            "Struktura czasowa",
            ui::column({ui::row({"Filtr", mask_, ui::stretch(), "Dni licz do:", count_to_}), ui::row(bounds),
                        ui::row({invoices_, table_kind_, ui::stretch(), "Według:", by_}),
                        ui::row({copy_, ui::stretch(), ui::button("bt_dr", "Drukuj", [this] { print_ageing(); })})}));
        set_content(ui::column({
            ui::row({account_, ui::stretch()}),
            ui::row({"Folder:", ui::grow(folder_), "Format", format_}),
            ui::row({skip_zero_, ui::space(), "Zapisy do dnia:", as_of_, ui::space(), unpaired_, ui::stretch()}),
            ui::row({overdue_, days_, "dni", ui::stretch()}),
            demanded_,
            instalments_,
            foreign_,
            ui::row(currencies),
            state,
            ageing,
            ui::row({ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    /// The currency buttons take the currencies that the settings offer; without the currency mode only "PLN".
    void show_currencies()
    {
        const SettlementSettings& settings = share_.settings.settlements;
        // "PLN" comes first, so it gets the first button whatever the settings hold. Blank entries
        // and repeats are dropped, and currencies beyond the number of buttons get none.
        QStringList offered{"PLN"};
        for (const QString& currency : settings.nal_w)
            if (!currency.trimmed().isEmpty() && !offered.contains(currency.trimmed()))
                offered.push_back(currency.trimmed());
        for (size_t button = 0; button < currency_buttons_.size(); ++button) {
            // Outside the currency mode only the first button passes, which is "PLN". The others
            // are blanked and disabled as well, because a click hands the button's text on as the
            // currency and an empty one must not get through.
            const bool shown = button < size_t(offered.size()) && (settings.nal_wal == 1 || button == 0);
            currency_buttons_[button]->setText(shown ? offered[button] : QString());
            currency_buttons_[button]->setEnabled(shown);
        }
        choose_currency("PLN");
    }

    void choose_currency(const QString& currency)
    {
        currency_ = currency;
        currency_label_->setText(currency);
        ui::set_text_colour(currency_label_, is_zloty(currency) ? QColor(127, 127, 127) : ui::colour::red);
    }

    void show_range_choice()
    {
        for (int option = 0; option < 3; ++option) {
            QAbstractButton* button = range_->option(option);
            QFont font = range_->font();
            font.setBold(option == range_->value());
            button->setFont(font);
            // The palette is reset for each option before the chosen one is coloured; without this
            // the option chosen earlier would stay red.
            button->setPalette({});
            if (option == range_->value())
                ui::set_text_colour(button, ui::colour::red);
        }
    }

    // Three upper bounds describe all four ranges, each lower bound being the previous upper one
    // plus a day. Bounds of 30, 60 and 90 show as 0-30, 31-60, 61-90 and 91-9999.
    void show_bounds()
    {
        from_[0]->set_value(0);
        to_[3]->set_value(largest_bound);
        for (int range = 0; range < 3; ++range) {
            to_[range]->set_value(ranges_.upper[range]);
            from_[range + 1]->set_value(ranges_.upper[range] + 1);
        }
    }

    void upper_bound_changed(int range)
    {
        // The typed value is clamped before it is stored, and show_bounds writes the clamped value
        // back into the field. For the third range widen_from has nothing to adjust and only
        // refreshes the fields, which moves the start of the fourth.
        ranges_.upper[range] = std::clamp(to_[range]->value(), 0, largest_bound);
        widen_from(range + 1);
    }

    void lower_bound_changed(int range)
    {
        // A lower bound is not stored itself but as the end of the range before it: with bounds of
        // 30, 60 and 90, typing 71 as the start of the third range makes the second end at 70. The
        // clamp starts at 1 so that this end cannot fall below 0.
        ranges_.upper[range - 1] = std::clamp(from_[range]->value(), 1, largest_bound) - 1;
        widen_from(range);
    }

    /// Each range from `first` on begins the day after the one before it, and one that would then be ten days long
    /// or less is made thirty days long.
    void widen_from(int first)
    {
        // The ranges are taken in ascending order because each start depends on the end just
        // settled. With 30, 60 and 90, typing 55 as the first end makes the second range start at
        // 56; 60 is not above 66, so it now ends at 86. The third then starts at 87, and 90
        // becomes 117. Typing 40 instead changes no later end, since 60 is above 51 and 90 above
        // 71.
        for (int range = first; range < 3; ++range) {
            const int lower = ranges_.upper[range - 1] + 1;
            if (ranges_.upper[range] <= lower + 10)
                ranges_.upper[range] = std::min(lower + 30, largest_bound);
        }
        show_bounds();
    }

    // Gathers what both reports share; settings of one report only, such as the account range or
    // the mask, are added by its print method. The fields are read at the moment of printing, so
    // the call must come before accept.
    ReportChoice choice() const
    {
        const Date today = share_.clock.today();
        return {.kind = kind_,
                .as_of = as_of_->value(),
                .today = today,
                .currency_mode = share_.settings.settlements.nal_wal == 1,
                .currency = currency_,
                .with_foreign = foreign_->value(),
                .unpaired = unpaired_->value(),
                .overdue_days = overdue_->value() ? std::optional(std::clamp(days_->value(), 0, 999)) : std::nullopt,
                .skip_instalments = instalments_->value(),
                .demanded_only = demanded_->value()};
    }

    ReportFile file(const QString& name, bool with_times = false) const
    {
        // An empty folder field means the folder of the book; otherwise the typed text goes
        // through the share's resolve. The format is cast from the option's position, so the order
        // of the captions in `format_` must match ReportFormat.
        const QString typed = folder_->value().trimmed();
        return {.folder = typed.isEmpty() ? share_.book.folder() : share_.resolve(typed),
                .name = name,
                .format = ReportFormat(format_->value()),
                .with_times = with_times};
    }

    /// Tells how a copy went; the printout follows either way.
    void tell(const Result<>& written, const ReportFile& copy, bool announce)
    {
        // A refusal is shown whatever `announce` says; the flag governs only the message of
        // success.
        if (!written)
            ui::message(written.refusal());
        else if (announce)
            ui::message("Plik " + fun_pth(folder_->value()) + copy.name + " został wygenerowany...", "Gotowe...", 4);
    }

    Stamp stamp() const { return Stamp::of(share_.user, share_.clock); }

    void print_state()
    {
        std::optional<WorkOrders> orders;
        // The work orders are opened before the analysis, so a refusal costs no waiting and leaves
        // the dialog open with its choices, with nothing written or printed.
        if (work_in_progress_->value()) {
            auto opened = WorkOrders::open(share_.resolve(share_.settings.settlements.nal_muv));
            if (!opened)
                return ui::message(opened.refusal());
            orders = std::move(*opened);
        }
        using Range = StateScope::Range;
        // The option's position is cast straight to the enum, so the captions of `range_` must
        // keep the order of StateScope::Range.
        const StateScope scope{.range = Range(range_->value()),
                               .current = current_,
                               .group = group_->value(),
                               .nonzero_only = skip_zero_->value()};
        // The analysis runs inside a lambda so that the wait line is gone before a message or the
        // printout follows, while the report itself can stay const.
        const StateReport report = [&] {
            ui::WaitLine wait("Analiza kont, czekaj...");
            return state_report(share_.book, stamp(), SettlementRules(share_.settings.settlements), choice(),
                                state_accounts(accounts_, scope), wait.progress());
        }();
        const bool reasonable = extent_->value() == 0;
        if (to_file_->value()) {
            const ReportFile copy = file("ROZL_" + kind_letter(kind_), !reasonable);
            Result<> written;
            // The reasonable extent writes condensed rows, and only these receive the work-order
            // details for the two chosen days. The full extent writes the report's own rows by due
            // date, with times, whatever print order is chosen.
            if (reasonable) {
                std::vector<StateCopyRow> rows = state_copy(share_.book, report);
                if (orders)
                    for (StateCopyRow& row : rows)
                        orders->describe(row, first_day_->value(), second_day_->value());
                // The sort is stable, so rows with an equal `zlecenie` keep the order in which
                // state_copy returned them. It follows describe, which may change the rows.
                std::ranges::stable_sort(rows, {}, &StateCopyRow::zlecenie);
                written = write_report_file(copy, rows);
            } else {
                written = write_report_file(copy, report.in_order(StateOrder::by_due_date));
            }
            tell(written, copy, true);
        }
        const QString whose = kind_ == SettlementKind::receivables ? "należności" : "zobowiązania";
        const QString ops_rozl = scope.range == Range::current ? "konto: " + current_.text()
                                 : scope.range == Range::group ? "wszystkie " + whose + " typu: " + scope.group
                                                               : "wszystkie " + whose;
        // The order chosen in the dialog affects the printout alone; the file copy has been sorted
        // by its own rule above.
        const std::vector<StateRow> rows =
            report.in_order(order_->value() == 0 ? StateOrder::by_key_date : StateOrder::by_due_date);
        print::to_printer(drk_rozl(letterhead(share_.printer), rows, as_of_->value(), ops_rozl));
        accept();
    }

    void print_ageing()
    {
        const AgeingChoice ageing{.mask = mask_->value(),
                                  .nonzero_only = skip_zero_->value(),
                                  .ranges = ranges_,
                                  .reference = count_to_->value() == 0 ? share_.clock.today() : as_of_->value(),
                                  .with_subtotals = table_kind_->value() == 1};
        const std::vector<AgeingRow> rows = [&] {
            ui::WaitLine wait("Analiza kont, czekaj...");
            return ageing_report(share_.book, stamp(), SettlementRules(share_.settings.settlements), choice(), ageing,
                                 accounts_, wait.progress());
        }();
        const QString dops = kind_ == SettlementKind::receivables ? "NALEŻNOŚCI" : "ZOBOWIĄZANIA";
        const ReportFile copy = file("STRU_CZAS_" + kind_letter(kind_));
        // With the invoice list the rows go to the file and the printer as analysed; without it
        // firm_list first condenses them, and both outputs take its result. The file name is the
        // same for both shapes, and only a failed write brings up a message.
        if (invoices_->value()) {
            tell(write_report_file(copy, rows), copy, false);
            print::to_printer(drk_czas(letterhead(share_.printer), rows, dops, ranges_));
        } else {
            const std::vector<FirmRow> firms = firm_list(rows);
            tell(write_report_file(copy, firms), copy, false);
            print::to_printer(drk_stru(letterhead(share_.printer), firms, dops, ranges_));
        }
        accept();
    }

    const SettlementShare share_;
    const SettlementKind kind_;
    // A reference, unlike its neighbours: the list is read only when a report is printed, long
    // after the constructor has returned.
    const std::vector<SettledAccount>& accounts_;
    const Account current_;
    QString currency_ = "PLN";
    AgeRanges ranges_;

    ui::Label* account_ = ui::label("pole_konto")->bold();
    ui::TextField* folder_ = ui::text_field("pole_pth", 250)->stretchy();
    ui::OptionGroup* format_ = ui::option_group("opc_frm", {"XLS", "DBF", "CSV"}, Qt::Horizontal);
    ui::OptionGroup* range_ = ui::option_group("opc_zkr", {"wszystkie konta", "grupa kont", "bieżące konto"});
    ui::TextField* group_ = ui::text_field("pole_grupa", 8)->chars_wide(9);
    ui::CheckBox* skip_zero_ = ui::check_box("ch_zer", "pomiń zerowe salda", true);
    ui::DateField* as_of_ = ui::date_field("pole_data");
    ui::CheckBox* unpaired_ = ui::check_box("ch_par", "nie paruj, pokaż całość");
    ui::OptionGroup* extent_ = ui::option_group("opc_pzkr", {"rozsądny", "wszystkie dane"}, Qt::Horizontal);
    ui::CheckBox* to_file_ = ui::check_box("ch_rozl", "raport do pliku:", true);
    ui::Label* file_name_ = ui::label("lab_plik")->bold();
    ui::OptionGroup* order_ = ui::option_group("opc_hr", {"data dokum.", "terminu płatn."}, Qt::Horizontal);
    ui::CheckBox* work_in_progress_ = ui::check_box("ch_pt", "rozliczaj jako prace w toku (dotyczy danych MUV)");
    ui::DateField* first_day_ = ui::date_field("pole_data1");
    ui::DateField* second_day_ = ui::date_field("pole_data2");
    ui::CheckBox* overdue_ = ui::check_box("ch_dni", "pokaż tylko przeterminowane bardziej niż");
    ui::IntegerField* days_ = ui::integer_field("pole_dni", 3);
    ui::CheckBox* demanded_ =
        ui::check_box("ch_wez", "pokaż tylko faktury, do których sporządzono wezwanie do zapłaty");
    ui::CheckBox* instalments_ = ui::check_box("ch_rat", "pomiń faktury ratalne");
    ui::CheckBox* foreign_ =
        ui::check_box("ch_dew", "rozliczenia w PLN rozszerz o faktury dewizowe przeliczone na PLN");
    // Filled by a member function during construction, which works because that function uses no
    // member that is declared later.
    std::array<ui::Button*, 7> currency_buttons_{make_currency_buttons()};
    ui::Label* currency_label_ = ui::label("lab_wal", "PLN")->bold();
    ui::TextField* mask_ = ui::text_field("pole_knt", 15)->chars_wide(16);
    std::array<ui::IntegerField*, 4> from_{ui::integer_field("od1", 4)->enabled(false), ui::integer_field("od2", 4),
                                           ui::integer_field("od3", 4), ui::integer_field("od4", 4)->enabled(false)};
    std::array<ui::IntegerField*, 4> to_{ui::integer_field("do1", 4), ui::integer_field("do2", 4),
                                         ui::integer_field("do3", 4), ui::integer_field("do4", 4)->enabled(false)};
    ui::OptionGroup* count_to_ = ui::option_group("opc_dni", {"dzisiaj", "dnia: zapisy do dnia"}, Qt::Horizontal);
    ui::CheckBox* invoices_ = ui::check_box("ch_lista", "dołącz listę faktur", true);
    ui::OptionGroup* table_kind_ = ui::option_group("opc_tp", {"tabela prosta", "z sumami pośrednimi"});
    ui::OptionGroup* by_ = ui::option_group("opc_wg", {"terminu płatności", "daty faktury"});
    ui::CheckBox* copy_ = ui::check_box("ch_plk", "kopię wyślij do pliku", true);

    std::array<ui::Button*, 7> make_currency_buttons()
    {
        std::array<ui::Button*, 7> buttons{};
        for (int button = 0; button < 7; ++button)
            buttons[button] = ui::button(QString("bw_%1").arg(button + 1), {},
                                         [this, button] { choose_currency(currency_buttons_[button]->text()); });
        return buttons;
    }
};

} // namespace

void raps_nal(const SettlementShare& share, SettlementKind kind, const std::vector<SettledAccount>& accounts,
              const Account& current)
{
    RapsNal(share, kind, accounts, current).run();
}

} // namespace qal
