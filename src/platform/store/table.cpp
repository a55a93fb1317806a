/*
 * Cuts a tag's key parts at the first slot without a field.
 */
#include "platform/store/table.h"

namespace qal {

std::span<const KeyPart> AnyTag::key() const
{
    return {parts.begin(), std::ranges::find(parts, nullptr, &KeyPart::field)};
}

} // namespace qal
