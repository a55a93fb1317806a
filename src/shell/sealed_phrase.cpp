/*
 * Keeps a phrase as its length, a colon and its digest, and checks entries against that form or
 * against a phrase in clear. The length tells how much of an entry to digest.
 */
#include "shell/sealed_phrase.h"

#include "platform/system/secrets.h"

namespace qal {
namespace {

QString digest_of(const QString& sealed)
{
    // Cuts at the first colon only, so any colon inside the digest survives.
    return sealed.section(u':', 1);
}

} // namespace

QString seal_phrase(const QString& phrase)
{
    return QString::number(phrase.size()) + u':' + password_digest(phrase);
}

bool is_sealed(const QString& phrase)
{
    return is_password_digest(digest_of(phrase));
}

bool begins_with_phrase(const QString& entry, const QString& phrase)
{
    if (!is_sealed(phrase))
        return entry.startsWith(phrase);
    // An entry shorter than the phrase is tried whole and does not match.
    return password_matches(entry.left(phrase.section(u':', 0, 0).toInt()), digest_of(phrase));
}

bool is_phrase_in_any_case(const QString& entry, const QString& phrase)
{
    if (!is_sealed(phrase))
        return entry.toUpper() == phrase.toUpper();
    if (entry.size() != phrase.section(u':', 0, 0).toInt())
        return false;
    std::vector<qsizetype> letters;
    for (qsizetype at = 0; at < entry.size(); ++at)
        if (entry[at].toUpper() != entry[at].toLower())
            letters.push_back(at);
    constexpr size_t most_letters = 12; // each way of writing them costs a digest
    if (letters.size() > most_letters)
        return false;
    // Each bit of `cases` decides whether one letter is a capital: "ab1" has two letters, so up to
    // four spellings are tried, and twelve letters mean up to 4096.
    for (quint64 cases = 0; cases < quint64(1) << letters.size(); ++cases) {
        QString written = entry.toLower();
        for (size_t letter = 0; letter < letters.size(); ++letter)
            if (cases >> letter & 1)
                written[letters[letter]] = written[letters[letter]].toUpper();
        if (password_matches(written, digest_of(phrase)))
            return true;
    }
    return false;
}

} // namespace qal
