#pragma once

#include "platform/values/date.h"

namespace qal {

/// The number of days of a month.
inline int dni_mies(int year, int month)
{
    return Month{year, month}.days();
}

/// The Polish name of a month in capitals; empty outside 1 to 12.
QString mies(int month);
/// The Polish name of a weekday, padded to 12 characters.
QString dzien(Date date);
/// The German name of a weekday, padded to 12 characters.
QString dzien_de(Date date);

/// The date in a text of the form month/day/year, its first comma ignored; empty when it is none.
Date datuspl(QString text);
/// The moment in a text of the 14 digits yyyymmddhhmmss.
DateTime ctot1(const QString& digits);
/// The last two digits of the year.
int rto2(Date date);

// In the forms below the empty date has blanks for its digits, so that columns stay aligned.

/// yy.mm.dd
QString sdat(Date date);
/// dd.mm.yyyy
QString datpl(Date date);
/// Another name of `datpl`.
QString dtogr(Date date);
/// dd-mm-yyyy
QString datplk(Date date);
/// yyyymmdd; blanks for a date too early to be meant.
QString dat8(Date date);
/// ddmmyyyy; blanks for a date too early to be meant.
QString dat8pl(Date date);
/// yymmdd
QString dat6(Date date);
/// mm.dd.yyyy
QString usdat(Date date);
/// dd/mm/yyyy
QString usdat2(Date date);
/// yyyy-mm-dd
QString dat_kres(Date date);

} // namespace qal
