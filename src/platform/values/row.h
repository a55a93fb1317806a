#pragma once

#include "platform/values/value.h"

#include <cstddef>
#include <span>
#include <vector>

namespace qal {

/// The number of a stored row, from 1; 0 for a row that is not stored.
using RecordNo = qint64;

/// The field kinds of a row definition. Each gives the member's type and the field's type, width and decimals.
namespace field {

template <class T, FieldType Type, int Width, int Decimals = 0>
struct Kind {
    using type = T;
    static constexpr FieldType field_type = Type;
    static constexpr int width = Width;
    static constexpr int decimals = Decimals;
};

/// Text of up to `Width` characters, as QString or as a type made from one.
template <int Width, class T = QString>
using C = Kind<T, FieldType::text, Width>;
/// A number: `Decimal<Decimals>`, or without decimals an int (qint64 above nine digits).
template <int Width, int Decimals = 0>
using N = Kind<std::conditional_t<(Decimals > 0), Decimal<Decimals>, std::conditional_t<(Width > 9), qint64, int>>,
               FieldType::number, Width, Decimals>;
using D = Kind<Date, FieldType::date, 8>;
using T = Kind<DateTime, FieldType::time, 8>;
using M = Kind<QString, FieldType::memo, 10>;
using L = Kind<bool, FieldType::logical, 1>;

} // namespace field

/// A field of a row struct with the way to its member.
struct RowField : FieldSpec {
    size_t offset;
    Value (*read)(const void* member);
    void (*write)(void* member, const Value& value);

    Value get(const void* row) const { return read(static_cast<const char*>(row) + offset); }
    /// Converts the value to the member's type.
    void set(void* row, const Value& value) const { write(static_cast<char*>(row) + offset, value); }

    /// The same facts as a compile-time constant, which keeps a row definition cheap to compile.
    struct Seed {
        const char* name;
        FieldType type;
        int width;
        int decimals;
        size_t offset;
        Value (*read)(const void*);
        void (*write)(void*, const Value&);
    };

    template <class Kind>
    static constexpr Seed of(const char* name, size_t offset)
    {
        using Member = typename Kind::type;
        return {name, Kind::field_type, Kind::width, Kind::decimals, offset, &read_as<Member>, &write_as<Member>};
    }

private:
    template <class Member>
    static Value read_as(const void* member)
    {
        return to_value(*static_cast<const Member*>(member));
    }
    template <class Member>
    static void write_as(void* member, const Value& value)
    {
        *static_cast<Member*>(member) = value_as<Member>(value);
    }
};

/// A row struct seen at run time. The store, the file writers and copying by name all work from this.
struct RowType {
    RowType(std::span<const RowField::Seed> seeds, size_t recno_offset, size_t deleted_offset);

    std::vector<RowField> fields;
    size_t recno_offset;
    size_t deleted_offset;

    /// The field of this name in any letter case, or null.
    const RowField* find(QStringView name) const;
    /// The field whose member lies at this offset.
    const RowField& at_offset(size_t offset) const;
    std::vector<FieldSpec> specs() const { return {fields.begin(), fields.end()}; }

    RecordNo& recno(void* row) const { return *reinterpret_cast<RecordNo*>(static_cast<char*>(row) + recno_offset); }
    RecordNo recno(const void* row) const { return recno(const_cast<void*>(row)); }
    bool& deleted(void* row) const { return *reinterpret_cast<bool*>(static_cast<char*>(row) + deleted_offset); }
    bool deleted(const void* row) const { return deleted(const_cast<void*>(row)); }
};

/// A struct made by `QAL_ROW`.
template <class Row>
concept DescribedRow = requires
{
    Row::row_type();
};

/// The field behind a member: `field_of(&Zapis::konto)`.
template <class Row, class Member>
const RowField& field_of(Member Row::*member)
{
    static const Row probe{};
    return Row::row_type().at_offset(reinterpret_cast<const char*>(&(probe.*member)) -
                                     reinterpret_cast<const char*>(&probe));
}

/// The fields that two row types share by name, found once and then copied row after row.
class FieldMapping {
public:
    FieldMapping(const RowType& from, const RowType& to);
    void copy(const void* from, void* to) const;

private:
    std::vector<std::pair<const RowField*, const RowField*>> pairs_;
};

/// Copies the fields that both rows have, cutting texts to the target's widths. `recno` and `deleted` stay.
template <DescribedRow To, DescribedRow From>
void copy_by_name(const From& from, To& to)
{
    static const FieldMapping mapping(From::row_type(), To::row_type());
    mapping.copy(&from, &to);
}

/// A new row with the fields that it shares with `from`.
template <DescribedRow To, DescribedRow From>
To copy_by_name(const From& from)
{
    To to;
    copy_by_name(from, to);
    return to;
}

} // namespace qal

/// Defines a row struct from the one list of its fields:
///
///     #define NAZWY_FIELDS(FIELD)  FIELD(konto, C<15, Account>)  FIELD(opis, C<50>)
///     QAL_ROW(Nazwa, NAZWY_FIELDS);
///
/// The struct is an aggregate of those members, then `recno` and `deleted`.
#define QAL_ROW(Name, FIELDS)                                                                        \
    struct Name {                                                                                    \
        FIELDS(QAL_ROW_MEMBER)                                                                       \
        ::qal::RecordNo recno = 0;                                                                   \
        bool deleted = false;                                                                        \
                                                                                                     \
        bool operator==(const Name&) const = default;                                                \
        template <class Self = Name>                                                                 \
        static const ::qal::RowType& row_type()                                                      \
        {                                                                                            \
            static constexpr ::qal::RowField::Seed seeds[] = {FIELDS(QAL_ROW_FIELD)};                \
            static const ::qal::RowType type(seeds, offsetof(Self, recno), offsetof(Self, deleted)); \
            return type;                                                                             \
        }                                                                                            \
    }

#define QAL_ROW_MEMBER(name, ...) ::qal::field::__VA_ARGS__::type name{};
#define QAL_ROW_FIELD(name, ...) ::qal::RowField::of<::qal::field::__VA_ARGS__>(#name, offsetof(Self, name)),
