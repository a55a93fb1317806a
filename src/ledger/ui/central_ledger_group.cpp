/*
 * Options group that rebuilds the current book from a list of component ledgers and opens the
 * comparison of contractors. ImpPar edits the list, which is stored under the book's folder and
 * mirrored in the shared root settings; load() reads it again to decide whether the merge button
 * may be pressed. merge() asks first, then build() reads the list once more, runs the rebuild and
 * sends its messages and progress to the panel. After a successful build two TableDialogs show the
 * lines and the accounts, and the window's end_work plug is called.
 */
#include "ledger/ui/central_ledger_group.h"

#include "ledger/central_ledger.h"
#include "ledger/ui/difference_window.h"
#include "ledger/ui/main_window.h"
#include "ledger/ui/rebuild_progress.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/context.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"

#include <QScopeGuard>

namespace qal {
namespace {

/// The list of the component ledgers.
class ImpPar : public ui::Dialog {
public:
    ImpPar(const Book& book, const Paths& paths, ComponentLedgers& components)
        : Dialog("imp_par", "Księgi składowe - położenie"), book_(book), paths_(paths), components_(components)
    {
        const ComponentLedgers& listed = components;
        std::vector<ui::Items> rows{{{}, "Nazwa księgi", "Położenie księgi"}};
        // One row is built for each place in odz_pth, empty places included, so an unused one can
        // be filled in.
        for (size_t place = 0; place < listed.odz_pth.size(); ++place) {
            const QString number = QString::number(place + 1);
            auto* name = ui::text_field("pole_naz" + number, 50)->chars_wide(30)->with(listed.odz_naz[place]);
            auto* folder = ui::text_field("pole_pth" + number, 200)->chars_wide(50)->with(listed.odz_pth[place]);
            auto* status = ui::label("lab_ok" + number)->chars_wide(3);
            // Captured by value, since the pointers are locals of this pass while the callback
            // lives on with the field.
            const auto show_status = [=, this] {
                status->setText(is_component_folder(paths_, book_.folder(), folder->value()) ? "ok" : "");
            };
            folder->on_typed(show_status);
            // Run once by hand so that stored folders show their mark before any typing.
            show_status();
            names_.push_back(name);
            folders_.push_back(folder);
            rows.push_back({number + '.', name, folder, status});
        }
        set_content(ui::column({
            ui::table(rows),
            ui::row({ui::stretch(), ui::button("bt_ok", "Zapisz", [this] { save(); }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }

private:
    void save()
    {
        ComponentLedgers typed;
        // transform writes into existing places and adds none, so a new ComponentLedgers must
        // already hold as many as there are fields.
        std::ranges::transform(names_, typed.odz_naz.begin(), &ui::TextField::value);
        std::ranges::transform(folders_, typed.odz_pth.begin(), &ui::TextField::value);
        save_settings(book_.folder(), typed);
        components_ = typed;
        accept();
    }

    const Book& book_;
    const Paths& paths_;
    ComponentLedgers& components_;
    std::vector<ui::TextField*> names_;
    std::vector<ui::TextField*> folders_;
};

/// Every field of a table, to look at.
template <class Row>
class TableDialog : public ui::Dialog {
public:
    TableDialog(const QString& table, const Query<Row>& rows) : Dialog("browse", table)
    {
        std::vector<ui::Column<Row>> columns;
        // The readers below keep a reference to the field, so the row type's field list must
        // outlive the dialog.
        for (const RowField& field : Row::row_type().fields) {
            // The larger of this and the name's length, plus 3, sets the column: a number of width
            // 12 called kwota gets 15 characters, a text of width 60 stops at 33.
            const int characters = field.type == FieldType::time ? 19 : std::min(field.width, 30);
            columns.emplace_back(
                field.name, ui::text_width(this, std::max(characters, int(field.name.size())) + 3),
                [&field](const Row& row) { return field.get(&row); },
                field.type == FieldType::number ? ui::Align::right : ui::Align::left);
        }
        auto* list = ui::grid<Row>("grid1", columns);
        set_content(ui::column(
            {ui::grow(list), ui::row({ui::stretch(), ui::button("bt_end", "Zamknij", [this] { accept(); })})}));
        list->setMinimumSize(1100, 520);
        list->set_query(rows);
    }
};

class CentralLedgerGroup : public OptionsGroup {
public:
    // The members are references into the window's context, so the context must outlive the group,
    // and a setting changed elsewhere is seen here without copying.
    explicit CentralLedgerGroup(MainWindow& window)
        : OptionsGroup("grp_centrala"), window_(window), book_(window.context().book()), user_(window.context().user),
          clock_(window.context().clock), paths_(window.context().paths), fiscal_year_(window.context().fiscal_year),
          general_(window.context().settings.general), components_(window.context().root_settings.components)
    {
        auto* parameters =
            ui::button("bt_imp_par", "Parametry importu danych", [this] { ImpPar(book_, paths_, components_).run(); });
        auto* differences =
            ui::button("bt_rap_dif", "raport różnic", [this] { differences_.open(book_, user_, paths_, general_); });
        set_group("Księga centralna", ui::row({ui::column({merge_, parameters, differences, progress_}), log_}));
    }

    // The list may have changed since the page was last loaded, so the button is switched both
    // ways here, on and off.
    void load() override { merge_->setEnabled(!components().empty()); }

private:
    /// Another copy may have changed the list, so it is always read afresh.
    std::vector<Component> components()
    {
        components_ = load_settings<ComponentLedgers>(book_.folder());
        return usable_components(paths_, book_.folder(), components_);
    }

    /// Paints without the event loop, which must not run inside a transaction.
    void log(const QString& text)
    {
        // The cursor goes to the end first, because insertPlainText() writes at the cursor, which
        // a click may have moved.
        log_->moveCursor(QTextCursor::End);
        log_->insertPlainText(text);
        log_->ensureCursorVisible();
        log_->viewport()->repaint();
    }

    // Three outcomes: a refusal, a finished build with a fault to report, or a finished build with
    // none.
    Result<std::optional<RebuildFault>> build()
    {
        log_->clear();
        // The guard empties the progress labels on every way out, an exception included.
        const auto clear_labels = qScopeGuard([this] { progress_->clear(); });
        return build_central_ledger(
            book_, restore_settings(book_.folder(), fiscal_year_), components(), clock_.today(),
            [this](const QString& text) { log(text); }, progress_->progress());
    }

    void merge()
    {
        if (!ui::ask("Czy rzeczywiście mam skasować bieżącą księgę i ponownie wczytać księgi składowe?",
                     "Gotów do utworzenia księgi zbiorczej?", {.default_no = true}))
            return;
        const auto merged = build();
        if (!merged)
            return refuse(merged.refusal());
        TableDialog("ZAPISY", book_.rows(zapisy1)).run();
        TableDialog("KONTA", book_.rows(konta)).run();
        // A fault still counts as a result, unlike a refusal: the tables have been shown, its
        // message follows, and end_work is called all the same.
        if (const std::optional<RebuildFault>& fault = *merged)
            ui::message(fault->message);
        ui::guarded(window_.plugs().end_work);
    }

    MainWindow& window_;
    Book& book_;
    const User& user_;
    const Clock& clock_;
    const Paths& paths_;
    FiscalYear& fiscal_year_;
    const GeneralSettings& general_;
    ComponentLedgers& components_;
    // Disabled until load() finds a usable component.
    ui::Button* merge_ = ui::button("bt_centrala", "Utwórz księgę centralną", [this] { merge(); })->enabled(false);
    ui::TextBox* log_ = ui::text_view("pole_log")->lines_high(7);
    RebuildProgress* progress_ = new RebuildProgress;
    ui::Single<RapDif> differences_;
};

} // namespace

OptionsGroup* central_ledger_group(MainWindow& window)
{
    return new CentralLedgerGroup(window);
}

} // namespace qal
