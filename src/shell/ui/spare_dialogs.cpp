/*
 * Offers small windows that report something or list records: fixed messages, one line that closes
 * by itself, and grids in a plain dialog. The two supplier lists differ in name, columns and
 * width; both pass their grid to `list_suppliers`, which picks the cards and runs the dialog.
 */
#include "shell/ui/spare_dialogs.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"
#include "shell/tables/chart.h"

namespace qal {
namespace {

class ShortInfo : public ui::Dialog {
public:
    explicit ShortInfo(const QString& text) : Dialog("short_info", "...")
    {
        auto* line = ui::text_field("pole_info", 80)->with(text)->read_only()->on_enter([this] { accept(); });
        set_content(ui::row({line}));
        // Enter is handled by the field itself, which therefore needs the keyboard focus.
        line->setFocus();
        // Expiry rejects while Enter accepts, but `short_info` ignores the result, so either way
        // the window simply closes.
        time_out_.once(std::chrono::seconds(6));
    }

private:
    ui::Timer time_out_{[this] { reject(); }};
};

class GridDialog : public ui::Dialog {
public:
    GridDialog(const QString& name, const QString& title, QWidget* grid, int width) : Dialog(name, title)
    {
        grid->setMinimumSize(width, 300);
        set_content(ui::column({ui::grow(grid)}));
    }
};

void list_suppliers(const Book& book, const GeneralSettings& settings, const QString& name, ui::Grid<AdrKnt>* grid,
                    int width)
{
    // Cards are chosen by the first three characters of the setting: if it were "201-05", those
    // whose synthetic account equals "201" would be listed. A shorter setting is compared whole.
    const QString synthetic = settings.std_cent_dst.left(3);
    grid->set_rows(
        book.rows(adr_knt1).filter([&](const AdrKnt& card) { return card.konto.synthetic() == synthetic; }).all());
    GridDialog(name, "Dostawcy", grid, width).run();
}

QString failure_text(int number, const QString& message)
{
    // Three numbers have a fixed text, and `message` is dropped for them. Any other number keeps
    // it: "Disk full." becomes "Disk full. See your system administrator."
    if (number == 108)
        return "File cannot be locked.\nTry again later...";
    if (number == 109 || number == 130)
        return "Record cannot be locked.\nTry again later.";
    return message + " See your system administrator.";
}

} // namespace

void blokada()
{
    ui::message("Wciśnij ENTER ...", "OPCJA CHWILOWO NIEDOSTĘPNA !!!", 5);
}

void short_info(const QString& text)
{
    ShortInfo(text).run();
}

void err_fix(int number, const QString& message)
{
    ui::message(failure_text(number, message), "Error!", 0, ui::Icon::warning);
}

void hist_zam()
{
    // No rows are set, so the grid opens empty; the column's function would show a row's text
    // unchanged.
    GridDialog("hist_zam", "...", ui::grid<QString>("grid1", {{"", 400, [](const QString& row) { return row; }}}), 440)
        .run();
}

void dostawcy(const Book& book, const GeneralSettings& settings)
{
    list_suppliers(book, settings, "dostawcy",
                   ui::grid<AdrKnt>("grid1", {{"Konto", 130, &AdrKnt::konto},
                                              {"Nazwa", 260, &AdrKnt::nazwa_1},
                                              {"Adres", 180, &AdrKnt::nazwa_3},
                                              {"Miejscowość", 180, &AdrKnt::nazwa_4},
                                              {"NIP", 120, &AdrKnt::nip}}),
                   900);
}

void show_short_dst(const Book& book, const GeneralSettings& settings)
{
    list_suppliers(book, settings, "show_short_dst",
                   ui::grid<AdrKnt>("grid1", {{"Konto", 130, &AdrKnt::konto}, {"Nazwa", 260, &AdrKnt::nazwa_1}}), 420);
}

} // namespace qal
