#pragma once

#include "dormant/fiscal/raw_output.h"
#include "platform/files/settings_family.h"
#include "platform/values/date.h"
#include "platform/values/decimal.h"

#include <vector>

// The receipt of a fiscal printer of the cash-desk kind: every command is framed, check-summed and written as plain
// ASCII; the device's answers are not read.

namespace qal {

// clang-format off
#define FISK_MEMBERS(MEMBER, MEMBER_AS)                                                                           \
    MEMBER(fisk_opc, QString) /* "T" switches fiscal printing on */                                               \
    MEMBER(fisk_d_name, QString) /* the printer that reaches the device: a device file or a print queue */        \
    MEMBER(fisk_zbi, int) /* 1: always one line per VAT rate */                                                   \
    MEMBER(fisk_il_zb, int, 99) /* the longest list printed item by item */                                       \
    MEMBER(fisk_ks22, QString) MEMBER(fisk_ks23, QString) /* the letter of a rate without its own, before and    \
                                                             from 2011 */                                         \
    MEMBER(fisk_ksm22, QString) MEMBER(fisk_ksm23, QString) /* the same on margin receipts */                    \
    MEMBER(fisk_ks19, QString) MEMBER(fisk_ks12, QString) MEMBER(fisk_ks9, QString) MEMBER(fisk_ks8, QString)     \
    MEMBER(fisk_ks7, QString) MEMBER(fisk_ks6, QString) MEMBER(fisk_ks5, QString) MEMBER(fisk_ks4, QString)       \
    MEMBER(fisk_ks3, QString) MEMBER(fisk_ks2, QString) MEMBER(fisk_ks0, QString)                                 \
    MEMBER(fisk_kszw, QString) MEMBER(fisk_ksnp, QString) /* exempt, not subject */                               \
    MEMBER(fisk_ksm0, QString) /* exempt and not subject on margin receipts */                                   \
    MEMBER(fisk_prg, QString) /* the folder of the fiscal-link program */                                         \
    MEMBER(fisk_tpd, QString) /* its printer protocol; "P" sends rate letters as digits */                        \
    MEMBER(fisk_com, int) /* its serial port; 0 reaches the printer at an address */                              \
    MEMBER(fisk_ip, QString) MEMBER(fisk_port, int) /* that address and port */                                   \
    MEMBER(fisk_line, int, 40) /* the width of an item's name */
// clang-format on

/// The fiscal printer's settings, which the cash-desk programs keep in the user's own folder.
struct FiscalSettings {
    static constexpr auto file_name = "FISK.MEM";
    QAL_SETTINGS(FISK_MEMBERS)
};

/// The rates that stand for exempt and not-subject items.
inline constexpr int exempt_rate = -1;
inline constexpr int not_subject_rate = -2;

/// An item of `tb_fisk`.
struct FiscalItem {
    QString name;
    Quantity quantity;
    Quantity price; ///< net for the kinds "N" and "M", gross for the others
    int rate = 0;   ///< whole percent, or `exempt_rate`, or `not_subject_rate`

    bool operator==(const FiscalItem&) const = default;
};

/// What is asked of the printer: `tb_fisk` with its count `lp_fisk`, whose -1 and -2 ask for a report instead.
struct FiscalRequest {
    std::vector<FiscalItem> tb_fisk;
    int lp_fisk = 0;

    static constexpr int daily_report = -1;
    static constexpr int period_report = -2;
};

/// What the receipt needs to know besides the items.
struct FiscalReceipt {
    QString ops;           ///< the receipt's description, or the report's two dates "yyyy.mm.dd"
    QString tpb = "N";     ///< "N" net prices, "M" margin, any other gross prices
    Amount zal_kw;         ///< an advance already received
    int glob_vat_a = 23;   ///< the main VAT rate
    QString cashier_first; ///< `has_imie`
    QString cashier_last;  ///< `has_nazwisko`
    Date today;
};

/// Prints the receipt or the report, or collects its frames in `output` when it collects. Merging leaves the merged
/// lines in `request`. False when fiscal printing is off or has no device, and when the device could not be opened
/// or written; true when nothing needed printing.
bool fisk_fak(const FiscalSettings& settings, FiscalRequest& request, const FiscalReceipt& receipt, RawOutput& output);

/// What a line charges: for the kinds "N" and "M" its net value with the VAT, otherwise quantity times price.
Amount fiscal_line_value(const FiscalItem& item, const QString& kind);

/// The device's letter of a rate on a receipt of that kind.
QString fiscal_tax_letter(const FiscalSettings& settings, int rate, const QString& kind, const Date& today);

/// Whether the items go one line per rate: when the settings say so, the list is long, an advance is deducted or a
/// price is negative.
bool needs_merging(const FiscalSettings& settings, const FiscalRequest& request, Amount advance);

/// A command as the device takes it: ESC "P", the command, its check sum, ESC "\".
QString fiscal_frame(const QString& command);

} // namespace qal
