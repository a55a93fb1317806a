/*
 * Holds the markers of an entry and the rules by which one rules out another. Markers with a field
 * are letters in an array indexed by the enum's value, while `ue` and `zag` share the single
 * `status`. `tick` applies the exclusions, whereas `set_letter` stores a letter as given, so what
 * is read from a row is not altered by them.
 */
#include "vat/markers.h"

#include <vector>

namespace qal {
namespace {

using enum Marker;

size_t slot(Marker marker)
{
    return static_cast<size_t>(marker);
}

// The exclusions work one way: ticking `mar` clears `ue`, but ticking `ue` leaves `mar` set. A
// list may name the ticked marker itself, which `tick` allows for.
std::vector<Marker> excluded_by(Marker ticked)
{
    switch (ticked) {
    case mar:
    case obc:
        return {ue};
    case usl:
    case poj:
        return {zag};
    case k_47:
    case k_48:
    case k_49:
    case k_50:
        // With `k_47` and `mpp` set, ticking `k_48` clears `k_47` and leaves `mpp`, which is not
        // in this list.
        return {k_47, k_48, k_49, k_50, est, ue, usl, poj, zag, mar, obc};
    case mk:
    case wew:
        return {mk, wew};
    case ro:
    case fp:
        return {ro, fp};
    default:
        return {};
    }
}

} // namespace

const char* Markers::field_name(Marker marker)
{
    // The names stand in the order of the enum, so a new marker needs the same place in both. With
    // a name too few the last element would be a null pointer. `at` throws for `ue` and `zag`.
    static constexpr std::array<const char*, field_count> names{
        "est",    "mar",    "obc",    "usl",    "poj",    "mpp",        "k_47",       "k_48",       "k_49",   "k_50",
        "mk",     "wew",    "gtu_01", "gtu_02", "gtu_03", "gtu_04",     "gtu_05",     "gtu_06",     "gtu_07", "gtu_08",
        "gtu_09", "gtu_10", "gtu_11", "gtu_12", "gtu_13", "wsto_ee",    "ied",        "tp",         "tt_wnt", "tt_d",
        "mr_t",   "mr_uz",  "i_42",   "i_63",   "b_spv",  "b_spv_dost", "b_mpv_prow", "korektapod", "ro",     "fp"};
    return names.at(slot(marker));
}

bool Markers::has(Marker marker) const
{
    // These two have to be answered first, because their values lie past the end of `letters_`.
    if (marker == ue)
        return status.is_intra_community();
    if (marker == zag)
        return status.is_import_export();
    return letters_[slot(marker)].is_yes();
}

void Markers::tick(Marker marker)
{
    // A marker that is already set changes nothing, not even the markers it excludes.
    if (has(marker))
        return;
    // Clearing comes before setting: the lists for `k_47` or `mk` contain the ticked marker too,
    // and the other order would clear it again.
    for (Marker excluded : excluded_by(marker))
        untick(excluded);
    // Since both live in `status`, setting one replaces the other without an entry in
    // `excluded_by`.
    if (marker == ue || marker == zag)
        status = marker == ue ? TradeStatus::intra_community : TradeStatus::import_export;
    else
        letters_.at(slot(marker)) = YesNo::yes;
}

void Markers::untick(Marker marker)
{
    // `status` is blanked only if it holds this very marker. Ticking `mar` on an import entry
    // unticks `ue`, and that must not wipe out `zag`.
    if (marker != ue && marker != zag)
        letters_.at(slot(marker)) = YesNo::no;
    else if (has(marker))
        status = {};
}

QString Markers::letter(Marker marker) const
{
    return letters_.at(slot(marker)).text();
}

void Markers::set_letter(Marker marker, const QString& letter)
{
    letters_.at(slot(marker)) = letter;
}

// The codes are written out because some differ from the field names, as B_SPV_DOSTAWA does from
// `b_spv_dost`. The size is fixed here and in the header; with a row too few the last element
// would hold `est` and null texts.
const std::array<SalesCode, 26> sales_codes{{
    {gtu_01, "GTU_01", "Dostawa napojów alkoholowych"},
    {gtu_02, "GTU_02", "Dostawa paliw (art. 103 ust. 5aa ustawy)"},
    {gtu_03, "GTU_03", "Dostawa olejów opałowych, smarowych i pozostałych"},
    {gtu_04, "GTU_04", "Dostawa wyrobów tytoniowych, suszu i płynu do e-papierosów"},
    {gtu_05, "GTU_05", "Dostawa odpadów"},
    {gtu_06, "GTU_06", "Dostawa urządzeń elektronicznych oraz ich części"},
    {gtu_07, "GTU_07", "Dostawa pojazdów oraz części samochodowych"},
    {gtu_08, "GTU_08", "Dostawa metali szlachetnych oraz nieszlachetnych"},
    {gtu_09, "GTU_09", "Dostawa leków i wyrobów medycznych objętych zgłoszeniem"},
    {gtu_10, "GTU_10", "Dostawa budynków, budowli i gruntów"},
    {gtu_11, "GTU_11", "Przenoszenie uprawnień do emisji gazów cieplarnianych"},
    {gtu_12, "GTU_12", "Usługi niematerialne: doradcze, księgowe, prawne, reklamowe"},
    {gtu_13, "GTU_13", "Usługi transportowe i gospodarki magazynowej"},
    {wsto_ee, "WSTO_EE", "Sprzedaż na odległość w UE i usługi elektroniczne"},
    {ied, "IED", "Dostawa przez interfejs elektroniczny"},
    {tp, "TP", "Powiązania między nabywcą a dostawcą"},
    {tt_wnt, "TT_WNT", "Nabycie w uproszczonej transakcji trójstronnej"},
    {tt_d, "TT_D", "Dostawa poza krajem w uproszczonej transakcji trójstronnej"},
    {mr_t, "MR_T", "Usługi turystyki opodatkowane na zasadach marży"},
    {mr_uz, "MR_UZ", "Towary używane, dzieła sztuki i antyki na zasadach marży"},
    {i_42, "I_42", "Dostawa wewnątrzwspólnotowa po imporcie w procedurze 42"},
    {i_63, "I_63", "Dostawa wewnątrzwspólnotowa po imporcie w procedurze 63"},
    {b_spv, "B_SPV", "Transfer bonu jednego przeznaczenia we własnym imieniu"},
    {b_spv_dost, "B_SPV_DOSTAWA", "Dostawa za bon jednego przeznaczenia na rzecz emitenta"},
    {b_mpv_prow, "B_MPV_PROWIZJA", "Pośrednictwo w transferze bonu różnego przeznaczenia"},
    {korektapod, "KorektaPodstawyOpodt", "Korekta podstawy i podatku (art. 89a ust. 1 i 4)"},
}};

} // namespace qal
