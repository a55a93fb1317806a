#include "dormant/library/crm_names.h"

#include "platform/values/picture.h"

#include <array>

namespace qal {
namespace {

/// The name under a number counted from 1, or nothing.
template <size_t Count>
QString numbered(const std::array<const char*, Count>& names, int number)
{
    return number >= 1 && number <= int(Count) ? QString(names[size_t(number - 1)]) : QString();
}

} // namespace

QString def_kat(int number)
{
    static constexpr std::array names{"follow-up po sprzedaży",
                                      "kontakt",
                                      "oferta",
                                      "umowa",
                                      "reklamacja",
                                      "jazda testowa",
                                      "wizyta w serwisie",
                                      "sprzedaż",
                                      "wydanie pojazdu",
                                      "stracona sprzedaż",
                                      "inne",
                                      "wpłata zaliczki"};
    const QString name = numbered(names, number);
    return name.isEmpty() ? "brak definicji - " + str(qint64(number), 6) : name;
}

QString def_skat(int number)
{
    static constexpr std::array names{
        "rozmowa handlowa",      "wizyta u klienta",   "wizyta u nas", "kont.po jeździe próbn.", "kontakt po ofercie",
        "kontakt po zdarzeniu",  "akcja serwis.info.", "mailing",      "korespondencja",         "ankieta",
        "impreza (zaproszenie)", "dni otwarte",        "monit",        "podzięk.za zamów.",      "podzięk.za zakup"};
    const QString name = numbered(names, number);
    return name.isEmpty() ? "niezdefiniowany - " + QString::number(number) : name;
}

} // namespace qal
