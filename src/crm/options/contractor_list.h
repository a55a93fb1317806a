#pragma once

#include "platform/values/result.h"
#include "shell/account.h"
#include "shell/book.h"
#include "shell/settings/general_settings.h"

// The contractor list that other programs of the family read: "kontrah" in the user's folder, an XML document with one
// element `qal` for each account of the customers' and the suppliers' groups.

namespace qal {

class Paths;

/// One row of the list.
struct KontrahRow {
    QString rodzaj;     ///< "O" a customer, "D" a supplier
    QString kontrahent; ///< the code, six digits
    QString nazwa_1;
    QString nazwa_2;
    QString nazwa_3;
    QString nazwa_4;
    QString nip;
    Account konto;
};

/// Which groups the list takes.
struct ContractorChoice {
    bool customers = true; ///< "odbiorcy": both customers' groups
    bool suppliers = true; ///< "dostawcy"
};

/// The accounts of the chosen groups in account order, the customers' first; an account in two groups comes twice.
std::vector<KontrahRow> listed_contractors(const Book& book, const GeneralSettings& groups, ContractorChoice choice);

/// The document, UTF-8 with CR LF and a tab for each level.
QByteArray contractor_xml(const std::vector<KontrahRow>& rows);

/// The file as the user is told of it: the user's folder with one backslash, then "kontrah".
QString contractor_file(const QString& has_folder);

/// Writes the list to `contractor_file`, seen from the year folder; the path as told, or why it could not be written.
Result<QString> write_contractor_list(const Book& book, const Paths& paths, const GeneralSettings& groups,
                                      ContractorChoice choice, const QString& has_folder);

} // namespace qal
