/*
 * Stops at the first date field whose text is present but yields no date, so later fields stay
 * unexamined.
 */
#include "vat/ui/typed_dates.h"

namespace qal {

bool refuse_mistyped_date(ui::Surface& surface, std::initializer_list<ui::DateField*> fields)
{
    for (ui::DateField* field : fields)
        if (!field->blank() && field->value().is_empty()) {
            surface.refuse({"Daty muszą mieć sens...", "Przykro mi..."}, field);
            return true;
        }
    return false;
}

} // namespace qal
