#pragma once

namespace qal {

struct EditedCompany;
struct Installation;

/// Edits the name and address of the company that an accounting office serves; refuses in any other installation.
void firm_adr(const Installation& installation, const EditedCompany& company);

} // namespace qal
