#pragma once

#include "platform/values/row.h"

#include <algorithm>
#include <array>

namespace qal {

/// A table whatever its row type: what creation, verification and the console work with.
struct AnyTable {
    const char* name; ///< in capitals
    const RowType& (*row_type)();
};

/// A table of rows of one struct: `inline constexpr Table<Zapis> ZAPISY{"ZAPISY"};`
template <class Row>
struct Table : AnyTable {
    constexpr explicit Table(const char* table_name) : AnyTable{table_name, &Row::template row_type<>} {}
};

/// One part of an index key.
struct KeyPart {
    const RowField& (*field)() = nullptr;
    bool capitals = false; ///< compared in capitals
    int length = 0;        ///< only so many leading characters count; 0 for all
};

/// A whole field as a key part.
template <auto Member>
inline constexpr KeyPart by{[]() -> const RowField& { return field_of(Member); }};
/// A text field in capitals.
template <auto Member>
inline constexpr KeyPart by_capitals{by<Member>.field, true};
/// The first characters of a text field.
template <auto Member, int Length>
inline constexpr KeyPart by_first{by<Member>.field, false, Length};

/// Restricts a tag to the rows whose text field has one value.
struct TagCondition {
    KeyPart part;
    const char* value = nullptr;
};

/// An index tag whatever its row type. It is stored as the index `ix_<name>`; the record number breaks its ties.
struct AnyTag {
    AnyTable table;
    const char* name;
    std::array<KeyPart, 8> parts;
    TagCondition condition;
    /// Whole fields that the index holds beside its key without ordering by them, so that a pass which reads only
    /// them and the key finds its rows together in the index, not scattered over the table.
    std::span<const KeyPart> carried = {};

    std::span<const KeyPart> key() const;
};

/// An order of a table:
///
///     inline constexpr Tag<Konto> konta2{KONTA, "konta2", {by_first<&Konto::konto, 3>, by_capitals<&Konto::opis>}};
///     inline constexpr Tag<Crm> crm05{CRM, "crm05", {by<&Crm::termin>}, {by<&Crm::status>, "NEW"}};
///     inline constexpr KeyPart amounts[] = {by<&Zapis::kwota>, by<&Zapis::strona>};
///     inline constexpr Tag<Zapis> zapisy3{ZAPISY, "zapisy3", {by<&Zapis::konto>}, {}, amounts};
template <class Row>
struct Tag : AnyTag {
    constexpr Tag(const Table<Row>& of_table, const char* tag_name, std::array<KeyPart, 8> key_parts,
                  TagCondition only = {}, std::span<const KeyPart> carried_fields = {})
        : AnyTag{of_table, tag_name, key_parts, only, carried_fields}
    {
    }
};

/// Joins lists of tables or of tags into one array when compiling: `joined<AnyTable>(journal_tables, chart_tables)`.
template <class T, class... Lists>
constexpr auto joined(const Lists&... lists)
{
    std::array<T, (std::tuple_size_v<Lists> + ... + 0)> all{};
    auto out = all.begin();
    ((out = std::ranges::copy(lists, out).out), ...);
    return all;
}

} // namespace qal
