/*
 * Turns dates into fixed-width text and reads dates back from text. The numeric forms all go
 * through in_form, which fills a pattern of y, m and d letters, while the weekday names of both
 * languages share one padded lookup. Only dat8 and dat8pl first pass the date through plausible.
 */
#include "shell/dates.h"

#include "platform/values/text.h"
#include "shell/numbers.h"

#include <QRegularExpression>

#include <array>

namespace qal {
namespace {

QString weekday(Date date, const std::array<const char*, 7>& names)
{
    // The emptiness test comes before the index, as an empty date has no weekday to look up;
    // Monday is day 1 and takes names[0].
    return pad_right(date.is_empty() ? "" : names[date.day_of_week() - 1], 12);
}

QString in_form(Date date, QString form)
{
    const auto digits = [&](int number, int width) {
        return date.is_empty() ? QString(width, u' ') : strzero(number, width);
    };
    // The four-letter year must be replaced first, or "yy" would match twice inside "yyyy"; 7
    // March 2025 in "yy.mm.dd" gives "25.03.07".
    return form.replace("yyyy", digits(date.year(), 4))
        .replace("yy", digits(rto2(date), 2))
        .replace("mm", digits(date.month(), 2))
        .replace("dd", digits(date.day(), 2));
}

Date plausible(Date date)
{
    // 15 July 1410 itself is kept, and an empty date stays empty whichever way the comparison
    // goes.
    return date < Date(1410, 7, 15) ? Date() : date;
}

} // namespace

QString mies(int month)
{
    static constexpr std::array names{"STYCZEŃ", "LUTY",     "MARZEC",   "KWIECIEŃ",    "MAJ",      "CZERWIEC",
                                      "LIPIEC",  "SIERPIEŃ", "WRZESIEŃ", "PAŹDZIERNIK", "LISTOPAD", "GRUDZIEŃ"};
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

QString dzien(Date date)
{
    return weekday(date, {"poniedziałek", "wtorek", "środa", "czwartek", "piątek", "sobota", "niedziela"});
}

QString dzien_de(Date date)
{
    return weekday(date, {"Montag", "Dienstag", "Mittwoch", "Donerstag", "Freitag", "Samstag", "Sonntag"});
}

Date datuspl(QString text)
{
    // The lookahead refuses a year of three digits or of more than four, while other text may
    // follow the date.
    static const QRegularExpression form(R"(^\s*(\d{1,2})[/.\- ](\d{1,2})[/.\- ](\d{4}|\d{2})(?!\d))");
    if (const qsizetype comma = text.indexOf(u','); comma >= 0)
        text.remove(comma, 1);
    const auto parts = form.match(text);
    if (!parts.hasMatch())
        return {};
    // A two-digit year falls in 2000 to 2099, so "3/7/25" gives 7 March 2025.
    const int century = parts.capturedLength(3) == 2 ? 2000 : 0;
    return {century + parts.captured(3).toInt(), parts.captured(1).toInt(), parts.captured(2).toInt()};
}

DateTime ctot1(const QString& digits)
{
    return DateTime::parse(digits);
}

int rto2(Date date)
{
    return date.year() % 100;
}

QString sdat(Date date)
{
    return in_form(date, "yy.mm.dd");
}

QString datpl(Date date)
{
    return in_form(date, "dd.mm.yyyy");
}

QString dtogr(Date date)
{
    return datpl(date);
}

QString datplk(Date date)
{
    return in_form(date, "dd-mm-yyyy");
}

QString dat8(Date date)
{
    return in_form(plausible(date), "yyyymmdd");
}

QString dat8pl(Date date)
{
    return in_form(plausible(date), "ddmmyyyy");
}

QString dat6(Date date)
{
    return in_form(date, "yymmdd");
}

QString usdat(Date date)
{
    return in_form(date, "mm.dd.yyyy");
}

QString usdat2(Date date)
{
    return in_form(date, "dd/mm/yyyy");
}

QString dat_kres(Date date)
{
    return in_form(date, "yyyy-mm-dd");
}

} // namespace qal
