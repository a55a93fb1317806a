/*
 * Splits a console line at blanks in one pass, a double quote switching whether blanks divide.
 */
#include "dormant/ui/console_words.h"

namespace qal {

QStringList console_words(const QString& line)
{
    QStringList words;
    QString word;
    bool quoted = false;
    bool started = false;
    for (const QChar character : line) {
        if (character == u'"') {
            quoted = !quoted;
            // A quote alone starts a word, so "" gives an empty word.
            started = true;
        } else if (character == u' ' && !quoted) {
            if (started)
                words << word;
            word.clear();
            started = false;
        } else {
            word += character;
            started = true;
        }
    }
    if (started)
        words << word;
    return words;
}

} // namespace qal
