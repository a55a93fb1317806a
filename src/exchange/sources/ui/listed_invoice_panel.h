#pragma once

#include "exchange/sources/ui/source_types.h"

namespace qal {

/// Converts the file of that real path with the accounts as typed on the panel, and says how the run ended.
using ListedConversion = AfterConversion (*)(SourcePanel& panel, SourceWork& work, const PanelAccounts& accounts,
                                             const QString& path);

/// A type that converts a file chosen from a list with one set of accounts: all that sets one such type apart.
struct ListedInvoiceType {
    int number;       ///< names its fields, "pole_pth6" and the like, and its folder in the settings
    QString wildcard; ///< of the files that it lists
    SourceSettings::Accounts SourceSettings::*accounts;
    Contractors contractors; ///< whose invoices its accounts post
    ListedConversion convert;
};

/// The type as the converter window offers it: a page of its folder, its file list and its accounts, which stores
/// only its own fields.
SourceType listed_invoices(const ListedInvoiceType& type);

} // namespace qal
