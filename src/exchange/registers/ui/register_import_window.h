#pragma once

#include "exchange/registers/register_import.h"
#include "platform/ui/kit.h"
#include "shell/book_folder.h"

#include <memory>

namespace qal {

class Clock;
struct Context;

/// What the register import works with: the book with the paths of its posting folders, and the clock that stamps the
/// entries added. A context converts to it.
struct RegisterImportWork : BookFolder {
    RegisterImportWork(Context& context);

    const Clock& clock;
};

/// "Pobieranie rejestrów VAT": the register entries that another program has left in a posting folder, shown and
/// added to the year's sales and purchase registers.
class RejImp : public ui::Dialog {
public:
    explicit RejImp(const RegisterImportWork& work);
    ~RejImp() override;

private:
    class Sales;
    class Purchases;

    /// Loads the files of folder slot `slot`, counted from 0.
    void p_rej_pok(int slot);
    /// Shows the sales less the purchases.
    void show_totals();

    const RegisterImportWork work_;
    std::vector<ui::Button*> folders_;
    ui::TextField* folder_name_ = ui::text_field("pole_nazwa", 60)->read_only();
    ui::TextField* folder_path_ = ui::text_field("pole_folder", 250)->read_only()->chars_wide(50);
    ui::DecimalField<2>* net_total_ = ui::decimal_field<2>("pole_netto_razem", "999999999.99")->read_only();
    ui::DecimalField<2>* vat_total_ = ui::decimal_field<2>("pole_vat_razem", "999999999.99")->read_only();
    std::vector<RegisterAddress> addresses_; ///< of the folder last loaded, which both pages read
    std::unique_ptr<Sales> sales_;
    std::unique_ptr<Purchases> purchases_;
};

} // namespace qal
