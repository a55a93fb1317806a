/*
 * Formats cell values as text: numbers with decimals go through grouped, all others through
 * as_text.
 */
#include "platform/ui/grid.h"

#include "platform/values/picture.h"

namespace qal::ui {

QString cell_text(const Value& value)
{
    const auto* number = std::get_if<Number>(&value);
    return number && number->decimals > 0 ? grouped(*number) : as_text(value);
}

} // namespace qal::ui
