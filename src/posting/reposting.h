#pragma once

#include "shell/book.h"
#include "shell/tables/documents.h"

namespace qal {

/// The re-posting rules of a source account, in the order in which they were saved. One applies without a question;
/// among several the user chooses.
std::vector<KsAut> reposting_rules(const Book& book, const Account& source);

/// Stores a rule, unless the same one is there already.
void add_reposting_rule(Book& book, const KsAut& rule);
/// Deletes a stored rule.
void remove_reposting_rule(Book& book, const KsAut& rule);

/// Whether the rule adds lines at all; one that leads through no account stands for "do not re-post".
inline bool adds_lines(const KsAut& rule)
{
    return !rule.konto_tmp.is_none();
}

/// The lines that a rule adds after a typed one: the intermediate account on the other side, then the target.
std::vector<Dokum> reposted_lines(const Dokum& line, const KsAut& rule);

/// The descriptions of a target account's levels, joined by " - ", by which the user tells rules apart.
QString describe_target(const Book& book, const Account& target);

} // namespace qal
