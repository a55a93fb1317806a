#pragma once

#include "ledger/account_card.h"
#include "platform/ui/fields.h"

namespace qal {

/// The balance part of the account card. A figure other than zero may be typed over, for the printout alone.
class CardFigures : public QWidget {
public:
    CardFigures();

    /// Shows a card; the months outside the fiscal year are greyed out.
    void set_value(const AccountCard& card, const FiscalYear& fiscal_year);
    /// The card with the figures as they now stand in the fields.
    AccountCard value() const;

private:
    /// The debit and the credit field of one figure.
    struct Pair {
        explicit Pair(const QString& name);
        void set_value(Sides figure, const QColor& ink = ui::colour::black) const;
        Sides value() const { return {wn->value(), ma->value()}; }

        ui::AmountField* wn;
        ui::AmountField* ma;
    };

    AccountCard card_;
    Pair opening_{"pole_bo"};
    Pair total_{"pole_rok"};
    std::vector<Pair> turnovers_;
    std::vector<Pair> balances_;
};

} // namespace qal
