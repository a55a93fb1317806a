/*
 * Supplies the default letter texts and interest rates, and names the members that need numbered
 * keys of their own. The constructors fill the defaults first, so a settings file that is read
 * afterwards replaces them; the two list routines then walk the demands and the rate periods in
 * index order, which ties each array position to its key.
 */
#include "shell/settings/settlement_settings.h"

#include "platform/files/settings.h"

namespace qal {
SettlementSettings::SettlementSettings()
{
    // The Polish letters rely on this source being compiled as UTF-8, which is how QString decodes
    // narrow literals. Only the first text carries "@DATA@".
    nal_si = {
        "Na podstawie art.26 ustawy o rachunkowości z dnia 29 września 1994 (Dz.Ust.Nr 121 poz.591) prosimy o "
        "potwierdzenie w terminie 10 dni na odcinku B zgodności następujących sald figurujących w naszych księgach na "
        "dzień: @DATA@",
        "Jednocześnie prosimy o niezwłoczne uregulowanie naszych należności. Nasz numer konta to: 00 0000 0000 0000 "
        "0000 0000 0000",
    };
    // The three demands grow sharper with the index: a polite request, a warning of an entry in
    // the debtors' register after 7 days, and a last call before court. Both placeholders stand in
    // part `a` only, and the zeros in part `b` hold the place of the account number.
    demands[0] = {"Zwracamy się z uprzejmą prośbą o weryfikację płatności za wymienione poniżej faktury na łączną "
                  "kwotę @KWOTA@ złotych, które według naszych zapisów (wg stanu na dzień: @DATA@) nie zostały jeszcze "
                  "zapłacone, choć termin ich płatności już upłynął.",
                  "Prosimy o pilne uregulowanie należności na rachunek nr: 00 0000 0000 0000 0000 0000 0000. Jeśli "
                  "płatność nastąpiła w okresie pomiędzy datą sporządzenia przez nas niniejszej informacji a datą "
                  "otrzymania jej przez Państwa prosimy uznać niniejsze pismo za niebyłe."};
    demands[1] = {"Informujemy, że w dalszym ciągu nie odnotowaliśmy wpłaty za nasze, wymienione poniżej faktury na "
                  "łączną kwotę @KWOTA@ złotych, których termin płatności według naszych zapisów (stan na dzień: "
                  "@DATA@)) już upłynął. ",
                  "Prosimy o bezzwłoczne uregulowanie naszych należności na rachunek nr: 00 0000 0000 0000 0000 0000 "
                  "0000. W przypadku nieotrzymania wpłaty w ciągu 7 dni od daty wystawienia niniejszego wezwania "
                  "będziemy zmuszeni zgłosić te należności do Krajowego Rejestru Długów."};
    demands[2] = {"Wzywamy do bezzwłocznej zapłaty za nasze, wymienione poniżej faktury na łączną kwotę @KWOTA@ "
                  "złotych, których termin płatności według naszych zapisów (stan na dzień: @DATA@)) już upłynął.  "
                  "Jednocześnie informujemy, że wymienione należności zgodnie z wcześniejszą zapowiedzią zgłaszamy do "
                  "Krajowego Rejestru Długów.",
                  "Prosimy o bezzwłoczne uregulowanie naszych należności na rachunek nr: 00 0000 0000 0000 0000 0000 "
                  "0000. W przypadku nieotrzymania wpłaty w ciągu 7 dni od daty wystawienia niniejszego wezwania "
                  "będziemy zmuszeni wystąpić na drogę sądową, bez kolejnego wezwania. Proszę traktować niniejsze "
                  "wezwanie do zapłaty jako wezwanie ostateczne."};
}

void SettlementSettings::list_demands(SettingsMembers& member, Demands& demands)
{
    // Indexes count from 0 and keys from 1, so `demands[0]` is kept as `nal_w1a` and `nal_w1b`,
    // and `demands[2]` as `nal_w3a` and `nal_w3b`.
    for (size_t index = 0; index < demands.size(); ++index) {
        member(QString("nal_w%1a").arg(index + 1), demands[index].a);
        member(QString("nal_w%1b").arg(index + 1), demands[index].b);
    }
}

InterestSettings::InterestSettings()
    : ods_ngl("Na podstawie art.481 Kodeksu Cywilnego obciążamy Was odsetkami za zwłokę wg poniższego zestawienia"),
      ods_stp("powyższą kwotę prosimy wpłacić na nasz rachunek: 00 0000 0000 0000 0000 0000 0000 w ciągu 14-tu dni od "
              "daty otrzymania niniejszej noty\n\nW przypadku nie wpłacenia należnej nam kwoty sprawę skierujemy na "
              "drogę sądową bez ponownego wezwania do zapłaty.")
{
    // Each row holds the first day of a rate and the rate in hundredths of a percent, so 1225
    // means 12.25. Rows must ascend by date, since each end is derived from the next row, and
    // their number must match the size of `Periods`: a longer table would write past the end of
    // `periods`.
    const std::array<std::pair<Date, int>, 9> changes{{
        {{1999, 5, 15}, 2100},
        {{2000, 11, 1}, 3000},
        {{2001, 12, 15}, 2000},
        {{2002, 7, 25}, 1600},
        {{2003, 2, 1}, 1300},
        {{2003, 9, 25}, 1225},
        {{2005, 1, 10}, 1350},
        {{2005, 10, 15}, 1150},
        {{2008, 12, 15}, 1300},
    }};
    for (size_t index = 0; index < changes.size(); ++index) {
        // A rate holds until the day before the next one begins: the first runs from 1999-05-15 to
        // 2000-10-31. The last row has no successor, so the size check keeps the lookup inside the
        // table and the period is left practically open, up to 2099-12-31.
        const Date until = index + 1 < changes.size() ? changes[index + 1].first.plus_days(-1) : Date(2099, 12, 31);
        periods[index] = {changes[index].first, until, Decimal<2>::from_units(changes[index].second)};
    }
}

void InterestSettings::list_periods(SettingsMembers& member, Periods& periods)
{
    for (size_t index = 0; index < periods.size(); ++index) {
        // The number is not padded, unlike the months of the colour keys: the first period is
        // `ods_od_1`, `ods_do_1` and `ods_pr_1`.
        const QString number = QString::number(index + 1);
        member("ods_od_" + number, periods[index].ods_od);
        member("ods_do_" + number, periods[index].ods_do);
        member("ods_pr_" + number, periods[index].ods_pr);
    }
}

} // namespace qal
