/*
 * Shows one currency's rates at a time and brings new ones into the book. The constructor lays out
 * the controls; opened() then offers a download, builds the currency buttons and fills the grid.
 * The chosen code, kod_wal_, ties the parts together: a currency button sets it, and pole_flt()
 * carries it into the button colours, the export tip and the grid's query, then has pole_ref()
 * fill the details. After a download build_buttons() has to run before pole_flt(), which reads the
 * codes from the button texts.
 */
#include "exchange/rates/ui/rate_table_window.h"

#include "exchange/rates/rate_table.h"
#include "platform/files/xls.h"
#include "platform/values/error.h"
#include "shell/context.h"

namespace qal {
namespace {

// The 48 buttons fill eight rows of six.
constexpr int buttons_per_row = 6;
/// Wide enough for a code with a name of 20 letters.
constexpr int button_width = 200;

// The comparison is exact, so the code has to come in capitals, as build_buttons() passes it.
bool is_major(const QString& code)
{
    return QStringList{"EUR", "USD", "CZK", "SEK", "GBP"}.contains(code);
}

} // namespace

// Apart from the base, this binds references into the context, which therefore has to outlive this
// object and its copies.
RateTableWork::RateTableWork(Context& context)
    : BookFolder{context.book(), context.paths}, clock(context.clock), companions(context.companions),
      currencies(context.root_settings.currencies), general(context.settings.general),
      launch_folder(context.root.cur_dir), user(context.user)
{
}

TabNbp::TabNbp(const RateTableWork& work) : Dialog("tab_nbp", "Tabela kursów NBP"), work_(work)
{
    remove_close_box();
    std::vector<ui::Items> button_rows;
    for (int place = 0; place < button_count; ++place) {
        ui::Button* button = ui::button("bt_wal" + QString::number(place + 1), {}, [this, place] {
            // The code is cut back out of the caption: "  EUR  -  euro" is trimmed and its first
            // three characters, "EUR", are kept.
            kod_wal_ = currencies_[size_t(place)]->text().trimmed().left(3);
            pole_flt();
        });
        button->setMinimumWidth(button_width);
        currencies_[size_t(place)] = button;
        // Places 0, 6, 12 and so on open a new row; place 0 does so before the first use of
        // back().
        if (place % buttons_per_row == 0)
            button_rows.emplace_back();
        button_rows.back().push_back(button);
    }
    grid_ = ui::grid<TabKur>("grid_kursy", {{"Data tabeli", 90, &TabKur::data},
                                            {"Tabela", 130, &TabKur::tabela},
                                            {"Średni", 100, &TabKur::kurs_sr},
                                            {"Kupno", 100, &TabKur::kurs_kd},
                                            {"Sprzedaż", 100, &TabKur::kurs_sd},
                                            {"Waluta", 60, &TabKur::waluta}})
                ->on_change([this] { pole_ref(); });
    export_ = ui::button("bt_eksport", "Eksport ", [this] { export_table(); });

    set_content(ui::column({
        ui::table(button_rows),
        ui::row({ui::grow(grid_, 3), ui::column({ui::form({{"Nazwa waluty", name_},
                                                           {"Numer tabeli", number_},
                                                           {"Data tabeli", date_},
                                                           {"Kurs średni", ui::row({average_, unit_, ui::stretch()})}}),
                                                 ui::row({"Waluta:", code_, ui::stretch()}), ui::stretch()})}),
        ui::row({"Pobierz kursy od:", from_, "do:", to_,
                 ui::button("bt_odswiez", "Odśwież tabelę", [this] { refresh_table(); }), ui::stretch(), export_,
                 ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
    }));

    // Opening, steps that need no answer of the user.
    BankCurrencies& names = work_.currencies;
    restore_settings(work_.book.folder(), names);
    const Date today = work_.clock.today();
    to_->set_value(today);
    // With today at 15 June this gives 1 March; at 10 February, 1 November of the year before.
    from_->set_value(earliest_rate_date(today));
    export_->tip("Eksport do pliku: " + export_path());
    code_->setText(kod_wal_);
    unit_->setText("zł / " + kod_wal_);
}

void TabNbp::opened()
{
    Book& book = work_.book;
    const Date today = work_.clock.today();
    // An empty table has no last row, so no question is asked then.
    if (const std::optional<TabKur> newest = book.rows(tab_kur2).last(); newest && newest->data < today) {
        if (ui::ask("Czy mam spróbować pobrać aktualną tabelę kursów?", "Ostatnia data to: " + newest->data.text())) {
            // The download starts at the newest stored day when that lies in the current year,
            // otherwise at 1 January. That day is fetched again without doubling it, since
            // store_rates() finds the rows that exist.
            const bool this_year = !newest->data.is_empty() && newest->data.year() == today.year();
            get_from_nbp(this_year ? newest->data : Date(today.year(), 1, 1), today);
        }
    }
    restore_settings(book.folder(), work_.currencies);
    build_buttons();
    if (!book.rows(TAB_KUR).exists())
        if (const auto seeded = seed_rate_table(book); !seeded)
            ui::message(seeded.refusal());
    pole_flt();
}

void TabNbp::get_from_nbp(Date from, Date to)
{
    BankCurrencies& names = work_.currencies;
    const RateFetch fetch{work_.general.std_ask_pth, work_.companions, work_.paths, work_.book.folder(),
                          work_.launch_folder};
    // A refusal ends here, before the names are saved.
    if (auto fetched = fetch_rates(work_.book, names, fetch, from, to); !fetched) {
        ui::message(fetched.refusal());
        return;
    }
    // The names just fetched are kept at once: an opening of the window reads the file over them.
    work_.save(names);
}

void TabNbp::refresh_table()
{
    BankCurrencies& names = work_.currencies;
    restore_settings(work_.book.folder(), names);
    if (from_->value() < earliest_rate_date(to_->value()))
        ui::message("Co najwyżej trzy miesiące...", {});
    else
        get_from_nbp(from_->value(), to_->value());
    // Reached on both branches, so the names are also written when the range was turned down.
    work_.save(names);
    build_buttons();
    pole_flt();
}

void TabNbp::export_table()
{
    const QString path = export_path();
    try {
        // The same query as the grid's, so the file has the rows of the chosen currency in the
        // order shown.
        write_xls(path, work_.book.rows(tab_kur2).where(&TabKur::waluta, kod_wal_).backwards().all());
    } catch (const Error& error) {
        ui::message(error.text(), "Nic z tego...", 0, ui::Icon::warning);
        return;
    }
    ui::message("Plik: " + path + " został zapisany...", "Gotowe...", 4);
}

void TabNbp::build_buttons()
{
    const Book& book = work_.book;
    std::vector<TabKur> newest;
    // The last row gives the newest date, and the second query takes up to 48 rows of that date.
    // With 33 currencies, buttons 1 to 33 are used and 34 to 48 are blank and disabled.
    if (const std::optional<TabKur> first = book.rows(tab_kur2).last())
        newest = book.rows(tab_kur2).key(first->data).backwards().limit(button_count).all();
    for (size_t place = 0; place < currencies_.size(); ++place) {
        ui::Button* button = currencies_[place];
        const bool used = place < newest.size();
        const QString code = used ? newest[place].waluta.toUpper() : QString();
        // The code has to stay first in the caption: the click handler and pole_flt() both read it
        // from there.
        button->setText(used ? "  " + code + "  -  " + currency_name(work_.currencies, code) : QString());
        button->setEnabled(used);
        QFont font = button->font();
        // Set in both directions, because a button may have held a major currency before the
        // rebuild.
        font.setBold(used && is_major(code));
        button->setFont(font);
    }
}

void TabNbp::pole_flt()
{
    // startsWith() is true for an empty text, so without the second check every button would turn
    // green when no code is chosen.
    for (ui::Button* button : currencies_)
        button->back_colour(button->text().trimmed().startsWith(kod_wal_) && !kod_wal_.isEmpty() ? ui::colour::green
                                                                                                 : QColor());
    export_->tip("Eksport do pliku: " + export_path());
    grid_->set_query(work_.book.rows(tab_kur2).where(&TabKur::waluta, kod_wal_).backwards());
    pole_ref();
}

void TabNbp::pole_ref()
{
    // Without a current row, as for a currency with no rates, the fields are set to empty values
    // so that nothing of the previous row stays.
    const std::optional<TabKur> row = grid_->current();
    const QString code = row ? row->waluta : QString();
    code_->setText(code);
    unit_->setText("zł / " + code);
    number_->set_value(row ? row->tabela : QString());
    date_->set_value(row ? row->data : Date());
    average_->set_value(row ? row->kurs_sr : Decimal<6>());
    name_->set_value(currency_name(work_.currencies, code));
}

QString TabNbp::export_path() const
{
    // The name follows the chosen currency, such as tab_kur_EUR.xls, which is why pole_flt() sets
    // the tip anew.
    return path_in(work_.resolve(work_.user.has_folder), "tab_kur_" + kod_wal_ + ".xls");
}

} // namespace qal
