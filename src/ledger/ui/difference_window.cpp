/*
 * Compares the book's contractors with a central register and exports the result. The three
 * analyses pair a group from the settings with a customer or supplier table, and the index of the
 * chosen option picks the pair. show_list() fills the grid and export_list() writes whatever the
 * grid then holds, so a list has to be shown before there is anything to export.
 */
#include "ledger/ui/difference_window.h"

#include "platform/files/paths.h"
#include "platform/files/xls.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/texts.h"
#include "shell/user.h"

namespace qal {
namespace {

ui::Grid<ContractorDifference>* difference_list()
{
    using Row = ContractorDifference;
    return ui::grid<Row>("grid1", {{"Konto", 125, &Row::konto},
                                   {"Kod", 55, &Row::kod},
                                   {"Opis QAL", 320, &Row::opis_qal},
                                   {"NIP", 110, &Row::nip_qal},
                                   {"Opis KART.", 320, &Row::opis_cent},
                                   {"NIP", 110, &Row::nip_cent},
                                   {"Uwagi", 70, &Row::info}});
}

/// A lone "&" of a folder's name would be taken for the mark of an access letter.
QString caption(QString text)
{
    // "A&B" becomes "A&&B", which Qt draws as "A&B".
    return text.replace('&', "&&");
}

} // namespace

RapDif::RapDif(const Book& book, const User& user, const Paths& paths, const GeneralSettings& settings)
    : Window("rap_dif", "Analiza kontrahentów"), book_(book), user_(user), paths_(paths),
      settings_(settings), analyses_{{{settings.std_cent_odb, SiblingTable::customers},
                                      {settings.std_cent_odb2, SiblingTable::customers},
                                      {settings.std_cent_dst, SiblingTable::suppliers}}},
      list_(difference_list())
{
    set_content(ui::column({
        ui::row({choice_, ui::space(), ui::button("bt_lista", "Pokaż listę", [this] { show_list(); })}),
        ui::grow(list_->back_colour(settings.std_bcol)),
        ui::row({ui::button("bt_xls", caption("Wyślij raport do: " + report_name()), [this] { export_list(); }),
                 ui::stretch(), ui::button("bt_end", "Rezygnacja", [this] { close(); })}),
    }));
    list_->setMinimumSize(1140, 400);
}

ui::OptionGroup* RapDif::analysis_options() const
{
    const QString folder = settings_.std_cent_pth.trimmed();
    QStringList captions;
    // Captions are added in the order of analyses_, so option 0 belongs to analysis 0; show_list()
    // relies on that.
    for (const auto& [group, table] : analyses_)
        captions << caption((table == SiblingTable::customers ? "ODBIORCY - " : "DOSTAWCY - ") + group + " (" + folder +
                            ')');
    auto* options = ui::option_group("opc_typ", captions);
    // -1 means nothing chosen, which show_list() tests for before it indexes analyses_.
    options->set_value(-1);
    // A group not in use keeps its option, disabled, so the indexes do not shift.
    for (int index = 0; index < std::ssize(analyses_); ++index)
        options->option(index)->setEnabled(group_in_use(analyses_[index].group));
    return options;
}

QString RapDif::report_name() const
{
    return fun_pth(user_.has_folder) + "raport_roznic";
}

void RapDif::show_list()
{
    if (choice_->value() < 0)
        return refuse(nic_z_tego("Wskaż rodzaj analizy..."));
    const auto& [group, table] = analyses_[choice_->value()];
    const QString folder = settings_.std_cent_pth.trimmed();
    // The folder goes in twice: resolved against the book's folder, and as the settings have it.
    auto differences = contractor_differences(book_, group, table, paths_.resolve(folder, book_.folder()), folder);
    if (!differences)
        return refuse(differences.refusal());
    // A refused analysis has returned above, which leaves the earlier rows in the grid.
    list_->set_rows(std::move(*differences));
}

void RapDif::export_list()
{
    if (list_->empty())
        return refuse(nic_z_tego("Nie ma nic do generowania..."));
    // The ending is added here alone; the button and the message show the bare name. A relative
    // name is resolved against the book's folder.
    write_xls(paths_.resolve(report_name() + ".xls", book_.folder()), list_->rows());
    ui::message("Plik " + report_name() + " został wygenerowany...", "Gotowe...", 4);
}

} // namespace qal
