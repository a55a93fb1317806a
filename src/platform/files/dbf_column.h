#pragma once

#include "platform/values/code_page.h"
#include "platform/values/value.h"

#include <optional>

namespace qal {

/// A field as it lies in the records of a DBF file. Used by dbf.cpp alone.
struct DbfColumn {
    QString name;
    char type = 'C';
    int width = 0;
    int decimals = 0;
    int offset = 0;
    int null_bit = -1; ///< its bit in the record's null flags, when it may be null

    /// The nearest column that a plain table has for this field.
    static DbfColumn plain(const FieldSpec& field);

    /// The field that its values come as; nothing for the null flags and for binary objects.
    std::optional<FieldSpec> field() const;
    /// Whether the width is one that its type can have.
    bool has_valid_width() const;

    /// The bytes of an empty value.
    QByteArray blank() const;
    /// The value in these bytes, for a memo the number of its block; nothing when they are malformed.
    std::optional<Value> read(QByteArrayView bytes, CodePage page) const;
    /// The bytes of a value; nothing when a number does not fit.
    std::optional<QByteArray> write(const Value& value, CodePage page) const;
};

} // namespace qal
