#pragma once

#include "platform/ui/kit.h"
#include "settlement/rules.h"

namespace qal {

class Book;

/// `nal_dod`, "ZAPIS DODATKOWY": records a pair of compensating entries on a payment's journal line.
class AdditionalEntryDialog : public ui::Dialog {
public:
    AdditionalEntryDialog(Book& book, SettlementKind kind, const Zapis& payment);

private:
    void confirm();

    Book& book_;
    SettlementKind kind_;
    Zapis payment_;
    ui::TextField* symbol_ = ui::text_field("sm_k", 2)->upper_case();
    ui::TextField* document_ = ui::text_field("dk_k", 30)->stretchy();
    ui::DateField* date_ = ui::date_field("dt_k");
    ui::AmountField* amount_ = ui::amount_field("kw", "99999999.99");
};

} // namespace qal
