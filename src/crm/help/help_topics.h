#pragma once

#include <QString>

#include <span>

// The help texts that the windows of the program family share. This program opens three of them; the others belong to
// the family's other systems and are carried so that a code means the same everywhere.

namespace qal {

/// One help text under its code.
struct HelpTopic {
    const char* code;
    const char* subject; ///< the caption above the text
    const char* body;

    /// The text, from its empty first line on.
    QString text() const;
};

/// What the help window shows for a code that it does not know.
inline constexpr auto no_help_text = "Brak informacji na podany temat...";

/// All topics, in the order in which a code is looked up.
std::span<const HelpTopic> help_topics();

/// The topic of exactly this code: letter case and blanks count. Null when there is none.
const HelpTopic* find_help_topic(const QString& code);

} // namespace qal
