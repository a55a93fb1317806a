/*
 * Lays out one journal line and its account as a dialog of read-only fields that offers no change
 * and returns nothing.
 */
#include "ledger/ui/posted_line_view.h"

#include "platform/ui/kit.h"
#include "shell/numbers.h"

namespace qal {
namespace {

// Pads each part with zeros to a fixed width: year 2024, month 3, station 1, position 57 and entry
// 2 joined with "/" give 2024/03/01/000057/0002. An entry number above 9999 is not cut.
QString line_number(const Zapis& line, const QString& separator)
{
    const QString zapis = QString::number(line.zapis).rightJustified(4, '0');
    return QStringList{strzero(line.rok, 4), strzero(line.miesiac, 2), strzero(line.stanowisko, 2),
                       strzero(line.pozycja, 6), zapis}
        .join(separator);
}

ui::TextField* shown(const QString& name, int width, const QString& text)
{
    return ui::text_field(name, width)->with(text)->read_only();
}

// The suffix keeps field names apart, since the dialog holds this row twice: `pole_sym` and
// `pole_sym_kor`.
ui::Item document(const QString& suffix, const QString& symbol, const QString& number, Date date)
{
    return ui::row({shown("pole_sym" + suffix, 2, symbol), shown("pole_dok" + suffix, 30, number),
                    ui::date_field("pole_dat" + suffix, date)->read_only()});
}

class PokZapis : public ui::Dialog {
public:
    PokZapis(const Zapis& line, const Konto& account) : Dialog("pok_zapis", "Zapis: " + line_number(line, "/"))
    {
        // Eighteen digits and four separators of three characters make 30, which fits the number
        // field of 32.
        set_content(ui::form({
            {"Zapis", shown("pole_zapis", 32, line_number(line, " / "))},
            {"Konto", shown("pole_konto", Account::length, account.konto.text())},
            {{}, shown("pole_opisk", 50, account.opis)},
            {"Opis", shown("pole_opis", 50, line.opis)},
            {{}, shown("pole_opis_2", 50, line.opis_2)},
            {"Kwota", ui::row({ui::amount_field("pole_kwota", "9999999999999.99")->with(line.kwota)->read_only(),
                               shown("pole_strona", 2, line.strona)})},
            {"Dokument", document({}, line.symbol, line.dokument, line.z_dnia)},
            {"Transakcja", document("_kor", line.symbol_k, line.dokument_k, line.z_dnia_k)},
        }));
    }
};

} // namespace

void pok_zapis(const Zapis& line, const Konto& account)
{
    PokZapis(line, account).run();
}

} // namespace qal
