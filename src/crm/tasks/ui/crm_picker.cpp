/*
 * Offers accounts under a configured prefix in a list and returns the one picked. `get_kcrm`
 * chooses the prefix and runs the dialog; the dialog loads its candidates once, and typing moves
 * the current row without filtering the list. `matched_` links search and result: it tells
 * `choice` whether the current row counts.
 */
#include "crm/tasks/ui/crm_picker.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/settings/general_settings.h"

namespace qal {
namespace {

class GetKcrm : public ui::Dialog {
public:
    GetKcrm(const Book& book, const QString& prefix, CrmPick kind)
        : Dialog("get_kcrm", kind == CrmPick::customer ? "Wskaż klienta" : "Wskaż pracownika")
    {
        list_->set_rows(crm_candidates(book, prefix));
        // Picking a row accepts at once, while merely selecting one makes it valid again after a
        // failed search.
        list_->on_pick([this](const CrmCandidate&) { accept(); })->on_select([this](const CrmCandidate&) {
            matched_ = true;
        });
        list_->setMinimumSize(860, 380);
        search_->on_typed([this] { search(); })->on_enter([this] { list_->focus(); });
        set_content(ui::column({
            ui::grow(list_),
            ui::row({"Szukaj:", search_, ui::stretch(), ui::button("bt_ok", "OK", [this] { accept(); }),
                     ui::button("bt_rezygnacja", "Rezygnacja", [this] { reject(); })}),
        }));
    }

    /// The current row, or an empty one when the search found nothing.
    CrmCandidate choice() const { return matched_ ? list_->current().value_or(CrmCandidate()) : CrmCandidate(); }

private:
    void opened() override { list_->focus(); }

    void search()
    {
        // The comparison minds case, so the typed text is put in capitals like the field shows it.
        // An empty text matches the first row.
        const QString typed = search_->value().trimmed().toUpper();
        matched_ = list_->go_to_first([&](const CrmCandidate& candidate) { return candidate.nazwa.startsWith(typed); });
    }

    using Column = ui::Column<CrmCandidate>;
    ui::Grid<CrmCandidate>* list_ =
        ui::grid<CrmCandidate>("grid_kcrm", {{"Kod", 60, &CrmCandidate::kod},
                                             {"Nazwa", 230, &CrmCandidate::nazwa},
                                             {"Konto", 120, &CrmCandidate::konto},
                                             {"Pełna nazwa", 230, [](const CrmCandidate& row) { return row.names[0]; }},
                                             {"", 200, [](const CrmCandidate& row) { return row.names[1]; }}});
    ui::TextField* search_ = ui::text_field("pole_szukaj", 50)->upper_case();
    // True from the start, so "OK" without any search takes the current row.
    bool matched_ = true;
};

} // namespace

std::optional<CrmCandidate> get_kcrm(const Book& book, const GeneralSettings& general, CrmPick kind)
{
    GetKcrm picker(book, kind == CrmPick::customer ? general.std_cent_odb : general.std_cent_prc, kind);
    // Cancelling gives nothing, whereas "OK" after a failed search gives an empty candidate;
    // callers have to tell the two apart.
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
