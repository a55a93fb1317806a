#pragma once

#include <QString>

#include <array>
#include <functional>
#include <span>

namespace qal {

class Error;

// Small routines of the family's shared library that serve its other programs: size codes, parts categories,
// contractor kinds, invoice references and a serial-port check.

/// The pattern class of a tyre size code: "1" for "195/65R15", "2" for "31x10.50R15", "3" for "31x9.5R15", else empty.
QString typ_ozn(const QString& code);

/// The name of a parts category of two digits, such as "Opony" for "06"; empty for any other code.
QString kat_fun(const QString& code);

/// Whether the counter of the contractor kind ("O", "D", "C", "M", or any other for the fifth) is not 0.
bool check_rodzaj(const QString& kind, const std::array<int, 5>& counters);

/// The reference after the first "#" of a line: 17 characters when another "#" follows them, else 10 when one follows
/// those; otherwise empty.
QString ko_wud(const QString& line);

/// The code groups that the family's other programs fill, `kls_1` to `kls_50` and `nzw_1` to `nzw_11`, by whose first
/// three letters a code is placed. They are empty at start.
struct FamilyCodeGroups {
    std::array<QString, 50> kls;
    std::array<QString, 11> nzw;
};

/// `cnv_kls` and `cnv_nzw`: the first of the codes that is not empty and begins with the same three characters as
/// `code`; empty when none does.
QString first_of_group(std::span<const QString> codes, const QString& code);

/// Whether the port's device opens: "Ok", or "Error " with the system's code and what it means in Polish; the
/// system's own text of a failure goes to `log`.
QString test_port(const QString& device, const std::function<void(const Error&)>& log);

} // namespace qal
