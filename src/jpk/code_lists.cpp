/*
 * Looks up country and currency codes in two fixed lists. Each list is one string that set_of()
 * splits into a set on the first call of its function; the set then stays for the life of the
 * program. Comparison is exact, so lower-case codes are not found.
 */
#include "jpk/code_lists.h"

#include <QSet>
#include <QStringList>

namespace qal {

namespace {

// Adjacent literals join with nothing between them, so each line but the last must end in a space:
// without it "BY" and "BZ" would merge into "BYBZ" and neither be found.
constexpr const char* country_codes =
    "AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY "
    "BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE EG EH EL ER ES ET FI FJ FK "
    "FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GS GT GU GW GY HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT "
    "JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN "
    "MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT "
    "PW PY QA RE RO RS RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK TL "
    "TM TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS XC XK XL YE YT ZA ZM ZW";

constexpr const char* currency_codes =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP BYR BZD CAD "
    "CDF CHF CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EEK EGP ERN ETB EUR FJD FKP GBP GEL GHS GIP "
    "GMD GNF GTQ GWP GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD JPY KES KGS KHR KMF KPW KRW KWD KYD "
    "KZT LAK LBP LKR LRD LSL LTL LVL LYD MAD MDL MGA MKD MMK MNT MOP MRO MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO "
    "NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD RUB RWF SAR SBD SCR SDG SEK SGD SHP SLL SOS SRD STD "
    "SVC SYP SZL THB TJS TMT TND TOP TRY TTD TVD TWD TZS UAH UGX USD UYU UZS VEF VND VUV WST XAF XCD XOF XPD XPF "
    "YER ZAR ZMK ZWL";

// Codes must be parted by exactly one space. A double space would add an empty string to the set,
// and a blank code would then count as listed.
QSet<QString> set_of(const QString& codes)
{
    const QStringList list = codes.split(u' ');
    return {list.begin(), list.end()};
}

} // namespace

// The list holds Greece only as EL, so GR is translated before the lookup. XI gives an empty
// string for variant 1 and "XI" for variant 2.
QString tin_country(const QString& code, int v7_variant)
{
    static const QSet<QString> countries = set_of(country_codes);
    if (code == u"GR")
        return "EL";
    // Northern Ireland got a code of its own only after the first variant was published.
    const bool listed = countries.contains(code) || (code == u"XI" && v7_variant >= 2);
    return listed ? code : QString();
}

bool is_jpk_currency(const QString& code)
{
    static const QSet<QString> currencies = set_of(currency_codes);
    return currencies.contains(code);
}

} // namespace qal
