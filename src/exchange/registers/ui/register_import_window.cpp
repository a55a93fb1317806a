/*
 * Shows the VAT register entries delivered in a posting folder and imports them into the book. A
 * folder button calls p_rej_pok(), which reads the files, fills the shared address list, loads the
 * sales and purchases pages and sets the totals. Both pages are one template, RegisterTab, told
 * apart by a Kind that holds captions, the date field and the import function. The pages refer to
 * the window's address list, so it has to be filled before their rows are loaded. Importing is
 * done per page and, once the entries are stored, removes that page's source file.
 */
#include "exchange/registers/ui/register_import_window.h"

#include "exchange/registers/register_import.h"
#include "platform/files/files.h"
#include "platform/ui/grid.h"
#include "platform/values/error.h"
#include "posting/posting_folders.h"
#include "shell/context.h"

#include <algorithm>

namespace qal {
namespace {

constexpr auto amount_picture = "999999999.99";

// The outer trim drops the space left when one part is empty: "ABC" and "" give "ABC", and two
// empty parts give an empty text.
QString joined(const QString& first, const QString& second)
{
    return (first.trimmed() + ' ' + second.trimmed()).trimmed();
}

/// The counterparty in two lines; empty when the folder has none for the entry.
QString counterparty_text(const std::vector<RegisterAddress>& addresses, int rejestr, int pozycja, Date registered)
{
    const RegisterAddress* found = address_of(addresses, rejestr, pozycja, registered);
    return found ? joined(found->nazwa_1, found->nazwa_2) + '\n' + joined(found->nazwa_3, found->nazwa_4) : QString();
}

ui::DecimalField<2>* amount_field(const QString& name)
{
    return ui::decimal_field<2>(name, amount_picture)->read_only();
}

} // namespace

/// One register's page: its grid of the delivered rows, their details and the import button.
template <class Row>
class RegisterTab {
public:
    // What sets one register's page apart from the other's. The suffix goes into the control
    // names, so it has to differ between the two pages.
    struct Kind {
        QString suffix;             ///< of the control names
        QString own_date_header;    ///< of the grid
        QString own_date_caption;   ///< of the details
        QString import_caption;     ///< of the button
        QString question;           ///< before the import
        bool net_shows_outside_tax; ///< the details' net amount counts the amounts outside the tax
        Date Row::*own_date;
        void (*import)(Book&, const std::vector<Row>&, const std::vector<RegisterAddress>&, DateTime);
    };

    // The addresses are kept by reference and may still be empty here; they are looked up when a
    // row's counterparty is shown or imported. The list, the book and the clock have to outlive
    // the page.
    RegisterTab(Book& book, const Clock& clock, Kind kind, const std::vector<RegisterAddress>& addresses)
        : book_(book), clock_(clock), kind_(std::move(kind)), addresses_(addresses)
    {
        // The details show the counterparty in two lines; a grid cell gets them joined by a space.
        const auto counterparty = [this](const Row& row) { return text_of(row).replace(u'\n', u' '); };
        grid_ = ui::grid<Row>("grid_" + kind_.suffix, {{"Rej.", 40, &Row::rejestr},
                                                       {kind_.own_date_header, 85, kind_.own_date},
                                                       {"Data dok.", 85, &Row::data},
                                                       {"Dokument", 160, &Row::dokument},
                                                       {"Brutto", 100, &Row::brutto},
                                                       {"Netto", 100, [](const Row& row) { return net_sum(row); }},
                                                       {"VAT", 100, [](const Row& row) { return vat_sum(row); }},
                                                       {"Miesiąc", 60, &Row::miesiac},
                                                       {"Kontrahent", 220, counterparty},
                                                       {"Poz.r.", 60, &Row::pozycja},
                                                       {"Time", 140, &Row::time_rej}})
                    ->on_change([this] { pole_show(); });
        // Disabled until load() brings a path.
        import_ = ui::button("bt_imp_" + kind_.suffix, kind_.import_caption, [this] { import(); })->enabled(false);
        page_ = new ui::Page(
            "pg_" + kind_.suffix,
            ui::column({ui::grow(grid_),
                        ui::row({ui::form({{"Dokument", document_}, {"z dnia", date_}, {kind_.own_date_caption, own_}}),
                                 ui::form({{"Brutto", gross_}, {"Netto", net_}, {"VAT", vat_}}),
                                 ui::grow(counterparty_), import_})}));
        counterparty_->setMaximumHeight(60);
    }

    ui::Page* page() const { return page_; }

    /// Shows the rows that a folder delivered, with their file when they are to be imported.
    void load(std::vector<Row> rows, const QString& path)
    {
        // The page keeps the rows itself, because the totals and the import work on them and not
        // on the grid.
        rows_ = std::move(rows);
        path_ = path;
        grid_->set_rows(rows_);
        // An empty path means that the file is missing or has no rows, so there is nothing to
        // import.
        import_->setEnabled(!path_.isEmpty());
        pole_show();
    }

    // Built on net_sum(), so amounts outside the tax stay out of the total, even on the sales
    // page, whose details include them.
    Amount net_total() const
    {
        Amount sum;
        for (const Row& row : rows_)
            sum += net_sum(row);
        return sum;
    }

    Amount vat_total() const
    {
        Amount sum;
        for (const Row& row : rows_)
            sum += vat_sum(row);
        return sum;
    }

private:
    QString text_of(const Row& row) const
    {
        return counterparty_text(addresses_, row.rejestr, row.pozycja, row.time_rej.date());
    }

    // Called by the grid when its row changes and by load(). Without a current row an empty Row
    // stands in, which clears the fields.
    void pole_show()
    {
        const Row row = grid_->current().value_or(Row{});
        gross_->set_value(row.brutto);
        // net_sum() leaves out netto_np, and the sales page adds it back. With 100.00 at the rates
        // and 20.00 outside the tax, the sales details show 120.00 and the purchase details
        // 100.00.
        net_->set_value(net_sum(row) + (kind_.net_shows_outside_tax ? row.netto_np : Amount()));
        vat_->set_value(vat_sum(row));
        document_->set_value(row.dokument);
        date_->set_value(row.data);
        own_->set_value(row.*kind_.own_date);
        counterparty_->setPlainText(grid_->current() ? text_of(row) : QString());
    }

    void import()
    {
        if (!ui::ask(kind_.question, "Na pewno?"))
            return;
        // Takes all the rows of the page, not just the current one.
        kind_.import(book_, rows_, addresses_, clock_.now());
        // The delivered file goes only once its entries are safely in the book.
        try {
            // A file that has gone in the meantime is no error, as its entries are already stored.
            if (file_exists(path_))
                remove_file(path_);
        } catch (const Error& error) {
            ui::message(error.text(), "Nic z tego...", 0, ui::Icon::warning);
        }
        // Done even when the removal failed: the entries are in the book, and a second click would
        // add them once more.
        import_->setEnabled(false);
    }

    Book& book_;
    const Clock& clock_;
    // Has to stay above the fields below, whose initialisers use its suffix; members are
    // initialised in the order of their declaration.
    Kind kind_;
    const std::vector<RegisterAddress>& addresses_;
    std::vector<Row> rows_;
    QString path_;
    ui::Grid<Row>* grid_;
    ui::Button* import_;
    ui::Page* page_;
    ui::TextField* document_ = ui::text_field("pole_dok_" + kind_.suffix, 30)->read_only();
    ui::DateField* date_ = ui::date_field("pole_data_" + kind_.suffix)->read_only();
    ui::DateField* own_ = ui::date_field("pole_data2_" + kind_.suffix)->read_only();
    ui::DecimalField<2>* gross_ = amount_field("pole_brutto_" + kind_.suffix);
    ui::DecimalField<2>* net_ = amount_field("pole_netto_" + kind_.suffix);
    ui::DecimalField<2>* vat_ = amount_field("pole_vat_" + kind_.suffix);
    ui::TextBox* counterparty_ = ui::text_view("pole_kontrahent_" + kind_.suffix);
};

// The sales page, with data_sp as its own date. Its net detail can differ from the grid's "Netto"
// column, which leaves out the amounts outside the tax.
class RejImp::Sales : public RegisterTab<Sprzedaz> {
public:
    Sales(Book& book, const Clock& clock, const std::vector<RegisterAddress>& addresses)
        : RegisterTab(book, clock,
                      {.suffix = "spr",
                       .own_date_header = "Data sp.",
                       .own_date_caption = "data sprz.",
                       .import_caption = "Importuj sprzedaż",
                       .question = "Czy mam przenieść dane do rejestrów sprzedaży QAL i usunąć plik źródłowy?",
                       .net_shows_outside_tax = true,
                       .own_date = &Sprzedaz::data_sp,
                       .import = import_sales},
                      addresses)
    {
    }
};

// The purchases page, with data_wp as its own date; its net detail equals the grid's "Netto"
// column.
class RejImp::Purchases : public RegisterTab<Zakup> {
public:
    Purchases(Book& book, const Clock& clock, const std::vector<RegisterAddress>& addresses)
        : RegisterTab(book, clock,
                      {.suffix = "zak",
                       .own_date_header = "Data wp.",
                       .own_date_caption = "data wpływ.",
                       .import_caption = "Importuj zakupy",
                       .question = "Czy mam przenieść dane do rejestrów zakupów QAL i usunąć plik źródłowy?",
                       .net_shows_outside_tax = false,
                       .own_date = &Zakup::data_wp,
                       .import = import_purchases},
                      addresses)
    {
    }
};

// The clock is bound by reference, so the context has to outlive this object and the window that
// copies it.
RegisterImportWork::RegisterImportWork(Context& context)
    : BookFolder{context.book(), context.paths}, clock(context.clock)
{
}

RejImp::RejImp(const RegisterImportWork& work) : Dialog("rej_imp", "Pobieranie rejestrów VAT"), work_(work)
{
    // Both pages share the window's one address list, which p_rej_pok() refills for each folder.
    sales_ = std::make_unique<Sales>(work.book, work.clock, addresses_);
    purchases_ = std::make_unique<Purchases>(work.book, work.clock, addresses_);

    PostingFolders folders = load_settings<PostingFolders>(work.book.folder());
    ui::Items buttons;
    // The stored count is held between 1 and the capacity: 0 still gives one button, and a count
    // that is too large cannot lead past the last slot.
    for (int slot = 0; slot < std::clamp(folders.dks_ile, 1, PostingFolders::capacity); ++slot) {
        folders_.push_back(ui::button("bt_folder" + QString::number(slot + 1), folders.dks_n[size_t(slot)],
                                      [this, slot] { p_rej_pok(slot); }));
        buttons.push_back(folders_.back());
    }
    buttons.push_back(ui::stretch());

    ui::PageFrame* pages = ui::page_frame("pg_rejestry");
    pages->add("Rejestr sprzedaży", sales_->page());
    pages->add("Rejestr zakupów", purchases_->page());
    set_content(ui::column({
        ui::row(buttons),
        ui::row({"Folder:", folder_name_, folder_path_, ui::stretch()}),
        ui::grow(pages),
        ui::row({"Netto razem", net_total_, "VAT razem", vat_total_, ui::stretch(),
                 ui::button("bt_esc", "Rezygnacja", [this] { reject(); })}),
    }));
    resize(1300, 600);
}

// Defined here because the unique_ptr members need the complete Sales and Purchases types to
// delete them, and those are defined in this file.
RejImp::~RejImp() = default;

void RejImp::p_rej_pok(int slot)
{
    // Read again at each click, so a folder path changed since the window opened counts, while the
    // button captions stay as they were.
    const PostingFolders folders = load_settings<PostingFolders>(work_.book.folder());
    const QString folder = folders.dks_k[size_t(slot)];
    folder_name_->set_value(folders.dks_n[size_t(slot)]);
    folder_path_->set_value(folder);
    for (size_t place = 0; place < folders_.size(); ++place)
        folders_[place]->back_colour(int(place) == slot ? ui::colour::green : QColor());

    // Emptied before the reading, so a refusal leaves no rows of the previous folder on show and
    // both import buttons disabled.
    addresses_.clear();
    sales_->load({}, {});
    purchases_->load({}, {});
    auto files = read_register_files(work_.resolve(folder));
    if (!files) {
        // Both pages are empty at this point, so the totals fall back to zero before the message
        // appears.
        show_totals();
        ui::message(files.refusal().refusal());
        return;
    }
    // The addresses go first, because load() shows the current row at once and looks up its
    // counterparty in them.
    addresses_ = std::move(files->addresses);
    sales_->load(std::move(files->sales), files->sales_path);
    purchases_->load(std::move(files->purchases), files->purchases_path);
    show_totals();
}

// Sales less purchases: VAT of 230.00 on sales and 80.00 on purchases gives 150.00, and the result
// is negative when purchases are larger. An import does not change the totals, since the pages
// keep their rows.
void RejImp::show_totals()
{
    net_total_->set_value(sales_->net_total() - purchases_->net_total());
    vat_total_->set_value(sales_->vat_total() - purchases_->vat_total());
}

} // namespace qal
