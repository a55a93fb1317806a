/*
 * Describes row structs at run time and copies fields between them by name. Each field reads and
 * writes its member through an offset and two function pointers, so the copy needs no knowledge of
 * the struct types.
 */
#include "platform/values/row.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

namespace qal {

RowType::RowType(std::span<const RowField::Seed> seeds, size_t recno_offset, size_t deleted_offset)
    : recno_offset(recno_offset), deleted_offset(deleted_offset)
{
    for (const RowField::Seed& seed : seeds)
        fields.push_back(
            {{lower(seed.name), seed.type, seed.width, seed.decimals}, seed.offset, seed.read, seed.write});
}

const RowField* RowType::find(QStringView name) const
{
    for (const RowField& field : fields)
        if (name.compare(field.name, Qt::CaseInsensitive) == 0)
            return &field;
    return nullptr;
}

const RowField& RowType::at_offset(size_t offset) const
{
    // recno and deleted are not in fields, so asking for their offsets throws.
    for (const RowField& field : fields)
        if (field.offset == offset)
            return field;
    throw Error(ErrorKind::internal, "Składowa wiersza nie jest polem tabeli.");
}

FieldMapping::FieldMapping(const RowType& from, const RowType& to)
{
    // The pairs point into both types' fields, so the two RowTypes must outlive the mapping and
    // keep their fields unchanged.
    for (const RowField& target : to.fields)
        if (const RowField* source = from.find(target.name))
            pairs_.emplace_back(source, &target);
}

void FieldMapping::copy(const void* from, void* to) const
{
    for (const auto& [source, target] : pairs_)
        target->set(to, fit_to_field(source->get(from), *target));
}

} // namespace qal
