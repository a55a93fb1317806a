#include "shell/sealed_phrase.h"

#include "platform/system/secrets.h"

namespace qal {
namespace {

QString digest_of(const QString& sealed)
{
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
    return password_matches(entry.left(phrase.section(u':', 0, 0).toInt()), digest_of(phrase));
}

} // namespace qal
