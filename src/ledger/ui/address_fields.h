#pragma once

#include "platform/ui/fields.h"
#include "shell/tables/chart.h"

namespace qal {

/// The four name lines and the tax number of a contractor. The window lays the fields out.
struct AddressFields {
    std::array<ui::TextField*, 4> lines{ui::text_field("pole_nazwa_1", 50), ui::text_field("pole_nazwa_2", 50),
                                        ui::text_field("pole_nazwa_3", 50), ui::text_field("pole_nazwa_4", 50)};
    ui::TextField* nip = ui::text_field("pole_nip", 14);

    /// Shows a card of ours or of a sibling system.
    template <class Card>
    void set_value(const Card& card) const
    {
        lines[0]->set_value(card.nazwa_1);
        lines[1]->set_value(card.nazwa_2);
        lines[2]->set_value(card.nazwa_3);
        lines[3]->set_value(card.nazwa_4);
        nip->set_value(card.nip);
    }

    /// A card of nothing but these fields.
    AdrKnt value() const
    {
        return {.nazwa_1 = lines[0]->value(),
                .nazwa_2 = lines[1]->value(),
                .nazwa_3 = lines[2]->value(),
                .nazwa_4 = lines[3]->value(),
                .nip = nip->value()};
    }
};

} // namespace qal
