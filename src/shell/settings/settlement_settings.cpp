#include "shell/settings/settlement_settings.h"

#include "platform/files/settings.h"

namespace qal {
namespace {

QString our_account()
{
    return "na nasz rachunek bankowy nr 00 0000 0000 0000 0000 0000 0000";
}

} // namespace

SettlementSettings::SettlementSettings()
{
    nal_si = {
        "Zgodnie z art. 26 ustawy o rachunkowości prosimy o potwierdzenie na odcinku B, w ciągu 10 dni, zgodności "
        "poniższych sald figurujących w naszych księgach na dzień @DATA@.",
        "Jednocześnie prosimy o uregulowanie należności przelewem " + our_account() + ".",
    };
    demands[0] = {"Prosimy o sprawdzenie poniższych niezapłaconych faktur na łączną kwotę @KWOTA@ według stanu na "
                  "dzień @DATA@.",
                  "Prosimy o wpłatę tej kwoty " + our_account() +
                      ". Jeśli należność została już uregulowana, prosimy uznać to wezwanie za nieaktualne."};
    demands[1] = {"Mimo wcześniejszego wezwania do dnia @DATA@ nie otrzymaliśmy zapłaty za poniższe faktury na łączną "
                  "kwotę @KWOTA@.",
                  "Wzywamy do wpłaty tej kwoty w ciągu 7 dni " + our_account() +
                      ". W przeciwnym razie dług zostanie zgłoszony do Krajowego Rejestru Długów."};
    demands[2] = {"Ostatecznie wzywamy do zapłaty kwoty @KWOTA@ według stanu na dzień @DATA@. Dług jest zgłaszany do "
                  "Krajowego Rejestru Długów.",
                  "Jeśli w ciągu 7 dni kwota nie wpłynie " + our_account() +
                      ", sprawa zostanie skierowana do sądu bez ponownego wezwania."};
}

void SettlementSettings::list_demands(SettingsMembers& member, Demands& demands)
{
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
        const Date until = index + 1 < changes.size() ? changes[index + 1].first.plus_days(-1) : Date(2099, 12, 31);
        periods[index] = {changes[index].first, until, Decimal<2>::from_units(changes[index].second)};
    }
}

void InterestSettings::list_periods(SettingsMembers& member, Periods& periods)
{
    for (size_t index = 0; index < periods.size(); ++index) {
        const QString number = QString::number(index + 1);
        member("ods_od_" + number, periods[index].ods_od);
        member("ods_do_" + number, periods[index].ods_do);
        member("ods_pr_" + number, periods[index].ods_pr);
    }
}

} // namespace qal
