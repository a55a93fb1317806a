#pragma once

#include "shell/trade_status.h"
#include "shell/yes_no.h"

#include <QString>

#include <array>

namespace qal {

/// What classifies an entry for the VAT return and the JPK files. Each is named after its field, but for the last two.
enum class Marker {
    // clang-format off
    est, mar, obc, usl, poj, mpp,    // any entry
    k_47, k_48, k_49, k_50, mk, wew, // purchases
    gtu_01, gtu_02, gtu_03, gtu_04, gtu_05, gtu_06, gtu_07, gtu_08, gtu_09, gtu_10, gtu_11, gtu_12, gtu_13, // sales
    wsto_ee, ied, tp, tt_wnt, tt_d, mr_t, mr_uz, i_42, i_63, b_spv, b_spv_dost, b_mpv_prow, korektapod, ro, fp,
    // clang-format on
    ue,  ///< intra-Community trade, kept in `status`
    zag, ///< import or export, kept in `status`
};

/// The markers of one entry, as stored: "T", "N" or, in an imported entry, blank.
class Markers {
public:
    /// How many markers have a field of their own; they come first.
    static constexpr size_t field_count = static_cast<size_t>(Marker::ue);
    /// The field of one of those.
    static const char* field_name(Marker marker);

    /// Intra-Community, import or export, or blank domestic.
    TradeStatus status;

    /// Whether the marker is set.
    bool has(Marker marker) const;
    /// Sets a marker and clears those that it excludes.
    void tick(Marker marker);
    /// Clears a marker.
    void untick(Marker marker);

    /// The stored text of a marker that has a field.
    QString letter(Marker marker) const;
    void set_letter(Marker marker, const QString& letter);

private:
    std::array<YesNo, field_count> letters_{};
};

/// A code of the JPK_V7 sales row.
struct SalesCode {
    Marker marker;
    const char* code;
    const char* description;
};

/// The goods and services groups, then the procedures.
extern const std::array<SalesCode, 26> sales_codes;

} // namespace qal
