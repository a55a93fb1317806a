/*
 * Two search dialogs, one for clients and one for goods, each run by a free function that returns
 * what the dialog leaves behind. Typing in the search field or clicking a letter moves the grid to
 * the first match, and the grid's change handler refreshes the details of the row it stands on.
 * Picking a row stores it in the result and accepts the dialog. The details are written into the
 * result as the grid moves, so they are there even after a cancel, while the chosen item then
 * stays empty. The store is held by reference and must outlive the dialog.
 */
#include "dormant/schedules/ui/finder_windows.h"

#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {
namespace {

/// A strip of letter buttons (`lb_click`): each appends its letter to the search field, which does the search.
ui::Item letter_strip(std::u16string_view letters, ui::TextField* seek, const std::function<void()>& search)
{
    // Makes one button per UTF-16 unit of the view, named lb01, lb02 and so on, counted from 1.
    // The click handlers hold their own copies of the letter and the search function, because the
    // loop variable and the caller's temporary are gone by the time of a click.
    ui::Items buttons;
    for (qsizetype index = 0; index < static_cast<qsizetype>(letters.size()); ++index) {
        const QString letter = QString(QChar(letters[static_cast<size_t>(index)]));
        auto* button = ui::label(QString("lb%1").arg(index + 1, 2, 10, QChar('0')), letter)->centred()->bold(12);
        button->setFrameShape(QFrame::Box);
        button->setFixedSize(25, 22);
        button->on_click([seek, letter, search] {
            // Trimming before the append drops a space at the end of the field, so "AB " and the
            // letter C give "ABC".
            seek->set_value(seek->value().trimmed() + letter);
            search();
        });
        buttons.push_back(button);
    }
    buttons.push_back(ui::stretch());
    return ui::row(buttons);
}

/// `get_kli` of the service system: a client with the lines of the client's work orders.
class ClientFinder : public ui::Dialog {
public:
    ClientFinder(const FamilyStore& store, const std::vector<SiblingStaff>& staff)
        : Dialog("get_kli", "Znajdź klienta"), store_(store), staff_(staff)
    {
        // The rows go in before the change handler is installed, so filling the grid does not
        // refresh the order list; the constructor's last line does that once.
        grid_->set_rows(clients(store));
        grid_->on_change([this] { ref_tb_zl(); });
        grid_->on_pick([this](const Client& client) { pick(client); });
        seek_->on_typed([this] { seek(); });
        seek_->on_enter([this] { grid_->focus(); });
        set_content(ui::column({
            letter_strip(client_letters, seek_, [this] { seek(); }),
            ui::row({"Szukaj:", seek_, ui::stretch(), orders_}),
            ui::grow(ui::row({ui::grow(grid_), list_})),
            ui::row({ui::stretch(),
                     ui::button("bt_ok", "OK",
                                [this] {
                                    // With an empty grid there is no current row, and OK then does
                                    // nothing and leaves the window open.
                                    if (const auto client = grid_->current())
                                        pick(*client);
                                }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        list_->setMinimumWidth(470);
        resize(1160, 520);
        ref_tb_zl();
    }

    ClientFound found() const { return found_; }

private:
    /// The order list of the client in sight.
    void ref_tb_zl()
    {
        // Without a current row the orders of number 0 are asked for. The answer replaces the
        // previous one in the result, so `found_.orders` follows the highlighted row whether or
        // not it is ever picked.
        const auto client = grid_->current();
        found_.orders = client_orders(store_, staff_, client ? client->kod : 0);
        list_->set_rows(found_.orders.tb_zl);
        // The count fills %1 first, then the two dates go in together as %2 and %3.
        orders_->setText(QString("Zleceń: %1   pierwsze: %2   ostatnie: %3")
                             .arg(found_.orders.glob_ilosc)
                             .arg(found_.orders.glob_od.text(), found_.orders.glob_do.text()));
    }

    /// The first client whose firm name or surname begins with the text.
    void seek()
    {
        // An empty text begins every name, so a search for it would throw the grid back to its
        // first row; the position is kept instead. Case is ignored, and "kow" finds a firm or a
        // surname starting with "Kow".
        const QString wanted = seek_->value().trimmed();
        if (wanted.isEmpty())
            return;
        grid_->go_to_first([&](const Client& client) {
            return client.nazwa.startsWith(wanted, Qt::CaseInsensitive) ||
                   client.nazwisko.startsWith(wanted, Qt::CaseInsensitive);
        });
    }

    // Sets the client before accepting, so that an empty `client` in the result means that nothing
    // was chosen.
    void pick(const Client& client)
    {
        found_.client = client;
        accept();
    }

    const FamilyStore& store_;
    const std::vector<SiblingStaff>& staff_;
    ClientFound found_;
    ui::TextField* seek_ = ui::text_field("pole_seek", 30);
    ui::Label* orders_ = ui::label("lab_zlecenia");
    ui::Grid<Client>* grid_ = ui::grid<Client>("grid1", {{"Nazwa", 140, &Client::nazwa},
                                                         {"Imię", 70, &Client::imie},
                                                         {"Nazwisko", 120, &Client::nazwisko},
                                                         {"Adres", 250, [](const Client& client) {
                                                              // The address cell is put together from three fields
                                                              // for display only; the search does not look at it.
                                                              return client.kod_poczt + ' ' + client.miasto.trimmed() +
                                                                     ' ' + client.adres.trimmed();
                                                          }}});
    ui::Grid<OrderLine>* list_ =
        ui::grid<OrderLine>("list1", {{"Zlecenie", 110, &OrderLine::label},
                                      {"Pozycja", 200, &OrderLine::nazwa},
                                      {"Prac.", 60, &OrderLine::pracownik},
                                      {"Kwota/ilość", 75, &OrderLine::value, ui::Align::right}});
};

/// `get_tow`: goods with their stock in warehouses 1 to 5 and the others.
class GoodsFinder : public ui::Dialog {
public:
    explicit GoodsFinder(const FamilyStore& store) : Dialog("get_tow", "Znajdź towar"), store_(store)
    {
        grid_->set_rows(goods(store));
        // The handler writes through `first_` and `second_`, which are null until the loop below
        // has made the labels. Nothing may move the grid before that loop is done.
        grid_->on_change([this] { show_stn(); });
        grid_->on_pick([this](const Goods& item) { pick(item); });
        seek_->on_typed([this] { seek(); });
        seek_->on_enter([this] { grid_->focus(); });

        // Three table rows, each starting with its caption: the warehouse heads, the stock in the
        // first unit and the stock in the second. The loop adds one cell to each row per turn,
        // which keeps the columns aligned.
        std::vector<ui::Items> stock{{"Magazyn:"}, {"Jm.1:"}, {"Jm.2:"}};
        // Buckets count from 1 in the labels' names and from 0 in the arrays. Bucket 6 is headed
        // "inne" and takes the warehouses beyond 5.
        for (int bucket = 1; bucket <= 6; ++bucket) {
            stock[0].push_back(
                ui::label(QString("lab_mag_0%1").arg(bucket), bucket < 6 ? QString::number(bucket) : "inne")
                    ->right_aligned());
            first_[bucket - 1] = ui::label(QString("lab_il1_0%1").arg(bucket))->right_aligned();
            second_[bucket - 1] = ui::label(QString("lab_il2_0%1").arg(bucket))->right_aligned();
            for (ui::Label* label : {first_[bucket - 1], second_[bucket - 1]})
                label->setMinimumWidth(90);
            stock[1].push_back(first_[bucket - 1]);
            stock[2].push_back(second_[bucket - 1]);
        }
        set_content(ui::column({
            letter_strip(goods_letters, seek_, [this] { seek(); }),
            ui::row({"Szukaj:", seek_}),
            ui::grow(grid_),
            ui::row({ui::table(stock), ui::stretch()}),
            ui::row({ui::stretch(),
                     ui::button("bt_ok", "OK",
                                [this] {
                                    if (const auto item = grid_->current())
                                        pick(*item);
                                }),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
        resize(1000, 560);
        // Fills the stock of the first row, which no change event has reported, and can only run
        // once the labels exist.
        show_stn();
    }

    GoodsFound found() const { return found_; }

private:
    /// The stock of the goods in sight.
    void show_stn()
    {
        // An empty grid shows a default `StockDisplay`, so the labels and `glob_mag` do not keep
        // the values of goods seen before.
        const auto item = grid_->current();
        const StockDisplay display = item ? stock_of(store_, *item) : StockDisplay{};
        for (size_t bucket = 0; bucket < 6; ++bucket) {
            first_[bucket]->setText(display.first[bucket]);
            second_[bucket]->setText(display.second[bucket]);
        }
        // Taken from the highlighted row, not from the picked one, so it is set even when the
        // window is cancelled.
        found_.glob_mag = display.glob_mag;
    }

    /// The first goods whose name, designation or EAN code begins with the text.
    void seek()
    {
        const QString wanted = seek_->value().trimmed();
        if (wanted.isEmpty())
            return;
        // Name and designation are compared without regard to case, the EAN code exactly as typed.
        // The first row that meets one of the three tests wins, in the grid's order.
        grid_->go_to_first([&](const Goods& item) {
            return item.nazwa.startsWith(wanted, Qt::CaseInsensitive) ||
                   item.oznaczenie.startsWith(wanted, Qt::CaseInsensitive) || item.kod_ean.startsWith(wanted);
        });
    }

    void pick(const Goods& item)
    {
        found_.goods = item;
        accept();
    }

    const FamilyStore& store_;
    GoodsFound found_;
    // Index 0 to 4 stand for warehouses 1 to 5 and index 5 for the others, matching `first` and
    // `second` of `StockDisplay`.
    std::array<ui::Label*, 6> first_{};
    std::array<ui::Label*, 6> second_{};
    ui::TextField* seek_ = ui::text_field("pole_seek", 30);
    ui::Grid<Goods>* grid_ = ui::grid<Goods>("grid1", {{"Nazwa", 200, &Goods::nazwa},
                                                       {"Oznaczenie", 100, &Goods::oznaczenie},
                                                       {"Kod EAN", 120, &Goods::kod_ean},
                                                       {"Indeks", 50, &Goods::indeks},
                                                       {"Jm.1.", 50, &Goods::jedn_m1},
                                                       {"Przelicz.", 80, &Goods::przelicz},
                                                       {"Jm.2.", 50, &Goods::jedn_m2},
                                                       {"Cena", 80, &Goods::cenab},
                                                       {"St.", 25, &Goods::stat_tm}});
};

} // namespace

ClientFound znajdz_kli(const FamilyStore& store, const std::vector<SiblingStaff>& staff)
{
    // The result of `run` is not needed: the caller tells a choice from a cancel by whether
    // `client` holds a value.
    ClientFinder finder(store, staff);
    finder.run();
    return finder.found();
}

GoodsFound znajdz_tow(const FamilyStore& store)
{
    GoodsFinder finder(store);
    finder.run();
    return finder.found();
}

} // namespace qal
