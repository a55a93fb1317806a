#pragma once

#include <QString>

// Only the beginning of an entry is compared with a pass phrase, so a phrase's digest is kept with its length.

namespace qal {

/// A phrase in a form that can be checked but not read back.
QString seal_phrase(const QString& phrase);
/// Tells what `seal_phrase` gave from a phrase in clear.
bool is_sealed(const QString& phrase);
/// The entry begins with the phrase, sealed or in clear.
bool begins_with_phrase(const QString& entry, const QString& phrase);
/// The entry is the whole phrase, sealed or in clear, in any letter case. Each way of writing the entry's letters is
/// tried against a digest, so it is meant for short entries such as an identifier of four characters.
bool is_phrase_in_any_case(const QString& entry, const QString& phrase);

} // namespace qal
