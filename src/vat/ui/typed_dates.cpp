#include "vat/ui/typed_dates.h"

namespace qal {

Result<> check_typed_dates(std::initializer_list<const ui::DateField*> fields)
{
    for (const ui::DateField* field : fields)
        if (!field->blank() && field->value().is_empty())
            return Refusal{"Daty muszą mieć sens...", "Przykro mi...", field->objectName()};
    return {};
}

} // namespace qal
