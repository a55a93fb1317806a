#pragma once

#include <QString>

#include <array>
#include <functional>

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

/// Whether the port's device opens: "Ok", or "Error " with the system's code and what it means in Polish; the
/// system's own text of a failure goes to `log`.
QString test_port(const QString& device, const std::function<void(const Error&)>& log);

} // namespace qal
