#pragma once

#include "platform/values/code.h"

namespace qal {

/// Whose a schedule of days is, as `typ_graf` keeps it: "F" the firm's, "P" an employee's, "D" a department's, "M" a
/// workstation's. Any other text is kept as it stands and is none of them.
class ScheduleType : public Code<ScheduleType, 1> {
public:
    enum Named : unsigned char { firm, employee, department, workstation };

    using Code::Code;
    constexpr ScheduleType(Named type) : Code(std::u16string_view(u"FPDM").substr(type, 1)) {}

    constexpr bool is_firm() const { return *this == firm; }
    constexpr bool is_employee() const { return *this == employee; }
    constexpr bool is_department() const { return *this == department; }
    constexpr bool is_workstation() const { return *this == workstation; }
};

} // namespace qal
