/*
 * Lets the user tick one of three printouts, prints it and, if wanted, writes a copy to a file
 * that can then be mailed. The ticked box steers the dialog: tick() keeps the choice single,
 * pole_ustaw() fits the title, options and copy name to it, and print() picks the matching
 * routine. Those routines gather rows from the book under a waiting notice, print them and pass
 * them to copy(), which decides whether mailing is offered. Proposing another copy name withdraws
 * the offer until a copy is written again. Contractor files are exported to and imported from the
 * same folder field.
 */
#include "reports/ui/chart_print_dialog.h"

#include "platform/files/files.h"
#include "platform/ui/waiting.h"
#include "reports/contractor_lists.h"
#include "reports/copies.h"
#include "reports/month_list.h"
#include "reports/ui/mail_panel.h"
#include "reports/ui/selection_panel.h"
#include "shell/fiscal_year.h"
#include "shell/identity.h"
#include "shell/settings/year_settings.h"
#include "shell/ui/letterhead.h"

namespace qal {
namespace {

// The values index titles, kinds_ and panels_, so all three must keep this order.
enum Kind { chart, trial, yearly };
// The values are positions in format_, so they must follow the order of its captions.
enum FormatOption { dbf_option, xls_option, xml_option, contractors_option };

constexpr const char* titles[] = {"Wydruk planu kont", "Wydruk zestawienia sald i obrotów", "Wydruk raportów rocznych"};
constexpr auto analysing = "Analiza danych, czekaj...";

class DrkPlkont : public ui::Dialog {
public:
    // Starts on the trial balance, whose box is created ticked. lay_out() has to run before
    // tick(), which colours the panels that lay_out() creates, and show_months() before the first
    // copy name is proposed.
    explicit DrkPlkont(const ReportWork& work)
        : Dialog("drk_plkont", titles[trial]), work_(work), year_(work.book.active_month().year),
          months_(work.fiscal_year, work.book.active_month())
    {
        for (const Kind kind : {chart, trial, yearly})
            kinds_[kind]->on_change([this, kind] { tick(kind); });
        // The chosen month is part of the trial balance's copy name, so choosing another one
        // proposes a new name.
        month_options_->on_change([this] {
            months_.choose(month_options_->value());
            name_copy(trial_copy_name(months_.chosen()));
        });
        // For the year 2024, "salda" gives ROK_S_2024 and "obroty" gives ROK_O_2024.
        yearly_content_->on_change([this] { name_copy(QString("ROK_%1_%2").arg(balances() ? 'S' : 'O').arg(year_)); });
        year_label_->setText(QString::number(year_));
        lay_out();
        show_months();
        tick(trial);
    }

private:
    void lay_out()
    {
        panels_ = {ui::group({}, kinds_[chart]),
                   ui::group({}, ui::column({kinds_[trial], month_options_, ui::row({ui::stretch(), move_on_})})),
                   ui::group({}, ui::column({ui::row({kinds_[yearly], year_label_}), yearly_content_}))};
        QWidget* copy =
            ui::group("Plik", ui::column({ui::row({copy_, format_, ui::stretch(), import_}),
                                          ui::row({"pod nazwą:", name_, "w katalogu:", ui::grow(folder_)})}));
        set_content(ui::column({
            ui::row({ui::column({panels_[chart], panels_[trial], panels_[yearly]}),
                     ui::grow(ui::column({selection_, copy, mail_}))}),
            ui::row({ui::stretch(), print_, ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    /// The three boxes act as one choice, which may also be none.
    void tick(Kind kind)
    {
        // The box has already changed when this runs, so its value tells ticking from unticking.
        // Ticking the chart while the trial balance is on clears the latter; unticking the only
        // ticked box leaves none, which disables printing and keeps the title and copy name as
        // they were.
        const bool ticked = kinds_[kind]->value();
        print_->setEnabled(ticked);
        for (const Kind each : {chart, trial, yearly}) {
            kinds_[each]->set_value(ticked && each == kind);
            ui::set_back_colour(panels_[each], kinds_[each]->value() ? ui::colour::white : QColor());
        }

        // Both XML formats and the import button belong to the chart of accounts and are hidden
        // for the other printouts.
        const bool with_xml = kinds_[chart]->value();
        format_->option(xml_option)->setVisible(with_xml);
        format_->option(contractors_option)->setVisible(with_xml);
        import_->shown(with_xml);
        if (ticked)
            pole_ustaw(kind);
    }

    /// Sets the dialog up for a kind of printout.
    void pole_ustaw(Kind kind)
    {
        setWindowTitle(titles[kind]);
        month_options_->setEnabled(kind == trial);
        yearly_content_->setEnabled(kind == yearly);
        year_label_->setEnabled(kind == yearly);
        // The format chosen for the chart may be an XML one that has just been hidden, so the
        // other kinds go back to XLS. This replaces a DBF choice too.
        if (kind != chart)
            format_->set_value(xls_option);
        name_copy(kind == chart   ? "PLKONT"
                  : kind == trial ? trial_copy_name(months_.chosen())
                                  : "ROK_" + QString::number(year_));
    }

    /// The copy under the new name is yet to be written.
    void name_copy(const QString& name)
    {
        name_->set_value(name);
        mail_->offer(false);
    }

    // Fills the month options from months_, one for each place in the list. It runs again whenever
    // the list moves on, so it must undo the marks of the previous round as well as set new ones.
    void show_months()
    {
        for (int place = 0; place < MonthList::length; ++place) {
            QAbstractButton* option = month_options_->option(place);
            option->setText(months_.caption(place));
            option->setEnabled(months_.is_offered(place));
            // Font and palette start from their plain state each time, because the place that was
            // large and red may now hold a month that is not active.
            QFont font = month_options_->font();
            if (months_.is_active(place))
                font.setPointSize(12);
            option->setFont(font);
            option->setPalette({});
            if (months_.is_active(place))
                ui::set_text_colour(option, ui::colour::red);
        }
        month_options_->set_value(months_.chosen_place());
        move_on_->setEnabled(months_.can_move_on());
    }

    void move_months_on()
    {
        months_.move_on();
        show_months();
        // With another kind ticked the name field belongs to that printout, so the month must not
        // overwrite it.
        if (kinds_[trial]->value())
            name_copy(trial_copy_name(months_.chosen()));
    }

    // Withdraws the mail offer first, so that a copy from an earlier run is not offered if this
    // run writes none. The contractors format leaves early: it writes files and prints nothing.
    // The last branch can assume the yearly statement, since tick() disables the button when no
    // box is ticked.
    void print()
    {
        mail_->offer(false);
        if (format_->value() == contractors_option)
            return export_contractors();
        const ChartStyle style = selection_->style(letterhead(work_.printer));
        if (kinds_[chart]->value())
            print_chart(style);
        else if (kinds_[trial]->value())
            print_trial_balance(style);
        else
            print_yearly_statement(style);
    }

    void print_chart(const ChartStyle& style)
    {
        // The cards are gathered even when addresses are not printed, because the second copy file
        // below needs them as well.
        const auto [accounts, cards] = ui::waiting(analysing, [&] {
            return std::pair(select_accounts(work_.book, selection_->selection()), contractor_cards(work_.book));
        });
        print::to_printer(
            drk_plkont(style, accounts, selection_->with_addresses() ? std::optional(cards) : std::nullopt));
        // XML takes the accounts with all their columns in a single file. DBF and XLS take six
        // named columns, and RAP2 with the contractors' names and tax numbers follows only if the
        // first file was written; its own outcome does not change the mail offer.
        if (format() == CopyFormat::xml)
            copy(accounts);
        else if (copy(TableView(accounts).only({"konto", "opis", "alt_konto", "alt_strona", "konto_bis", "opis_bis"})))
            write("RAP2", TableView(cards).only({"konto", "nazwa_1", "nazwa_2", "nazwa_3", "nazwa_4", "nip"}));
    }

    void print_trial_balance(const ChartStyle& style)
    {
        // Read once, so that the filter and the heading of the printout speak of the same month.
        const Month month = months_.chosen();
        const TrialBalance balance = ui::waiting(analysing, [&] {
            return trial_balance(work_.book, selection_->selection(), selection_->trial_choice(month));
        });
        if (balance.lines.empty())
            ui::message("Przy tych założeniach nie mam nic do wydrukowania...", "Zmień filtry", 4);
        else
            print::to_printer(drk_salobr(style, month, balance));
        copy(lowest_level_copy(balance));
    }

    void print_yearly_statement(const ChartStyle& style)
    {
        using Content = YearlyStatement::Content;
        const YearlyStatement statement = ui::waiting(analysing, [&] {
            return yearly_statement(work_.book, selection_->selection(), year_,
                                    balances() ? Content::balances : Content::turnovers, style.measure);
        });
        // The copy is made once from the whole statement, while the printout is split in two:
        // months 1 to 6, then 7 to 12.
        copy(yearly_copy(statement));
        for (const int first_month : {1, 7})
            print::to_printer(drk_so_rok(style, statement, first_month));
    }

    /// Writes the printout's copy if one is wanted; true when it was written.
    bool copy(const TableView& rows)
    {
        // With the box unticked write() is not called and the result is false, which also
        // withdraws the mail offer. An XML copy counts as written but is not offered for mailing.
        const bool written = copy_->value() && write(name_->value(), rows);
        mail_->offer(written && format() != CopyFormat::xml);
        return written;
    }

    bool write(const QString& name, const TableView& rows)
    {
        // succeeded() receives the result after the waiting call has returned, so a refusal is
        // shown once the work is over.
        return succeeded(
            ui::waiting(generating_file, [&] { return write_chart_copy(chart_copy(folder(), name, format()), rows); }));
    }

    // Writes to the chosen folder without using the copy name, and confirms only when nothing was
    // refused.
    void export_contractors()
    {
        if (succeeded(ui::waiting(analysing, [&] { return gen_ktrx(work_.book, work_.settings.general, folder()); })))
            ui::message("Pliki kontrahentów zostały wygenerowane...", "Gotowe...");
    }

    void import_both_lists()
    {
        // Both calls stand on their own lines on purpose: joined directly by ||, a successful
        // import of customers would skip the suppliers. One imported list is enough for the
        // closing message.
        const bool customers = import_list(ContractorList::customers, "odbiorców");
        const bool suppliers = import_list(ContractorList::suppliers, "dostawców");
        if (customers || suppliers)
            ui::message("Konta zostały wczytane...", "Gotowe...");
    }

    // False when the file is missing, the user declines or the import is refused. The import runs
    // only after a yes, because && stops at the first false.
    bool import_list(ContractorList list, const QString& whose)
    {
        const QString path = contractor_list_path(folder(), list);
        if (!file_exists(path)) {
            ui::message("Brak pliku: " + path, ap_name);
            return false;
        }
        return ui::ask("Wczytać konta " + whose + '?', "Znalazłem plik kont " + whose.toUpper()) &&
               succeeded(import_contractors(work_.book, folder(), list));
    }

    void send_copy()
    {
        // Follows the order of print(): chart, then trial balance, then the yearly statement,
        // which is told apart by its content.
        const MailedReport report = kinds_[chart]->value()   ? MailedReport::chart
                                    : kinds_[trial]->value() ? MailedReport::trial_balance
                                    : balances()             ? MailedReport::yearly_balances
                                                             : MailedReport::yearly_turnovers;
        const CopyFormat sent = format() == CopyFormat::dbf ? CopyFormat::dbf : CopyFormat::xls;
        // The path is worked out again from the folder, name and format as they stand at the
        // moment of sending.
        mail_->send(chart_copy(folder(), name_->value(), sent).path, report);
    }

    // Shows the refusal, if there is one, so callers need only act on success.
    bool succeeded(const Result<>& result)
    {
        if (!result)
            refuse(result.refusal());
        return bool(result);
    }

    // Position 0 is "salda", so the captions of yearly_content_ must keep their order.
    bool balances() const { return yearly_content_->value() == 0; }
    QString folder() const { return work_.resolve(folder_->value().trimmed()); }
    CopyFormat format() const
    {
        // Both XML options give CopyFormat::xml; code that must tell them apart compares format_
        // with contractors_option itself.
        const int option = format_->value();
        return option == dbf_option ? CopyFormat::dbf : option == xls_option ? CopyFormat::xls : CopyFormat::xml;
    }

    // Held by reference, so it must outlive the dialog. It is also declared ahead of mail_, whose
    // initializer uses it, as members are initialized in the order of declaration.
    const ReportWork& work_;
    const int year_;
    MonthList months_;

    std::array<ui::CheckBox*, 3> kinds_{ui::check_box("ch1", "tylko plan kont"),
                                        ui::check_box("ch2", "zestawienie sald i obrotów", true),
                                        ui::check_box("ch3", "zestawienia roczne")};
    std::array<QWidget*, 3> panels_{};
    ui::OptionGroup* month_options_ = ui::option_group("opc_mies", QStringList(MonthList::length, "..."));
    ui::Button* move_on_ = ui::button("bt_dn", "▼", [this] { move_months_on(); })->compact()->tip("następny miesiąc");
    ui::Label* year_label_ = ui::label("lab_rok")->bold();
    ui::OptionGroup* yearly_content_ = ui::option_group("opc_rok", {"salda", "obroty"}, Qt::Horizontal);
    SelectionPanel* selection_ = new SelectionPanel;
    ui::CheckBox* copy_ = ui::check_box("ch_plk", "utwórz kopię w formie pliku:", true);
    ui::OptionGroup* format_ = ui::option_group("opc_frm", {"DBF", "XLS", "XML", "XML (kontrahenci)"}, Qt::Horizontal);
    ui::TextField* name_ = ui::text_field("pole_plk", 60)->chars_wide(20);
    ui::TextField* folder_ = ui::text_field("pole_pth", 250)->stretchy()->with(default_copy_folder);
    ui::Button* import_ = ui::button("bt_imp", "pobierz z pliku", [this] { import_both_lists(); });
    MailPanel* mail_ = new MailPanel(work_, [this] { send_copy(); });
    ui::Button* print_ = ui::button("bt_drk", "Drukuj", [this] { print(); });
};

} // namespace

// The dialog lives for this one call, so choices made in its fields are not kept in it for the
// next.
void drk_plkont(const ReportWork& work)
{
    DrkPlkont(work).run();
}

} // namespace qal
