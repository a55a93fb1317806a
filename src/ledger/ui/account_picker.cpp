#include "ledger/account_search.h"
#include "ledger/ui/pickers.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "shell/context.h"

#include <QCollator>

namespace qal {
namespace {

/// With more accounts than this, typing a filter is quicker than scrolling.
constexpr size_t long_list = 20;

class GetKonto : public ui::Dialog {
public:
    GetKonto(const Book& book, int level, const Account& within, const QString& typed)
        : Dialog("get_konto", "Wyszukiwanie konta"), book_(book), level_(level), within_(within),
          start_(level_prefix(level, within) + (level > 3 ? QString() : typed))
    {
        set_content(ui::column({
            ui::grow(list_->on_pick([this](const FoundAccount&) { accept(); })),
            ui::row({"Filtr poszukiwań", filter_->stretchy(), ui::button("bt_szukaj", "szukaj", [this] { search(); }),
                     ui::button("bt_end", "dość", [this] { reject(); })}),
            count_,
        }));
        list_->setMinimumSize(800, 340);
        filter_->on_enter([this] { search(); });
        for (QWidget* control : std::initializer_list<QWidget*>{list_, filter_})
            ui::on_key(control, Qt::Key_Tab, [this] { sort(!by_description_); });
    }

    Account choice() const { return list_->current()->konto; }

private:
    using Column = ui::Column<FoundAccount>;

    void opened() override
    {
        fill();
        list_->rows().size() > long_list ? filter_->focus() : list_->focus();
    }

    void search()
    {
        fill();
        list_->rows().empty() ? filter_->focus() : list_->focus();
    }

    void fill()
    {
        const ui::WaitLine wait("Wyszukiwanie kont wskazanego typu, czekaj...");
        const Progress counting([this](const QString& text, qint64, qint64) { count_->setText(text); });
        list_->set_rows(find_accounts(book_, level_, within_, filter_->value(), counting));
        by_description_ = false;

        const auto& rows = list_->rows();
        count_->setText(QString("Kont zadanego typu: %1").arg(rows.size()));
        const auto last = std::find_if(rows.rbegin(), rows.rend(),
                                       [&](const FoundAccount& row) { return row.konto.text().startsWith(start_); });
        if (last != rows.rend())
            list_->go_to_index(rows.rend() - last - 1);
    }

    void sort(bool by_description)
    {
        by_description_ = by_description;
        const auto current = list_->current();
        std::vector<FoundAccount> rows = list_->rows();
        std::ranges::sort(rows, {}, &FoundAccount::konto);
        if (by_description)
            std::ranges::stable_sort(rows, QCollator(QLocale(QLocale::Polish)), &FoundAccount::opis);
        list_->set_rows(std::move(rows));
        list_->go_to_first([&](const FoundAccount& row) { return row.konto == current->konto; });
        list_->focus();
    }

    const Book& book_;
    const int level_;
    const Account within_;
    const QString start_;
    bool by_description_ = false;

    ui::Grid<FoundAccount>* list_ = ui::grid<FoundAccount>(
        "grid1", {Column("Konto", 135, &FoundAccount::konto).bold().on_header([this] { sort(false); }),
                  Column("Opis", 240, &FoundAccount::opis).on_header([this] { sort(true); }),
                  {"Nazwa i adres", 290, &FoundAccount::nazwa},
                  {"NIP", 105, &FoundAccount::nip}});
    ui::TextField* filter_ = ui::text_field("pole_filtr", 50);
    ui::Label* count_ = ui::label("lab_ile");
};

} // namespace

std::optional<Account> get_konto(const Book& book, int level, const Account& within, const QString& typed,
                                 const QWidget* near)
{
    GetKonto picker(book, level, within, typed);
    if (near)
        picker.place_near(near);
    return picker.run() ? std::optional(picker.choice()) : std::nullopt;
}

} // namespace qal
