/*
 * Joins the details of a failure with " | " into one line of UTF-8 text and appends it to the log
 * file.
 */
#include "shell/error_log.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "shell/identity.h"

#include <QFileInfo>

namespace qal {

QString error_log_in(const QString& p_main)
{
    return p_main.isEmpty() ? QString() : path_in(p_main, "BLEDY.LOG");
}

void log_error(const QString& log, const Error& error, DateTime now)
{
    // An empty path, which error_log_in gives for an empty root, turns logging off.
    if (log.isEmpty())
        return;
    const std::source_location& place = error.place();
    QStringList fields{now.text(),      QString("%1 %2").arg(ap_name, ap_ver),
                       error.message(), error.path(),
                       error.detail(),  QFileInfo(place.file_name()).fileName() + ':' + QString::number(place.line())};
    // A line break inside a message would split the entry over several lines.
    for (QString& field : fields)
        field.replace(u'\n', u' ');
    try {
        append_to_file(log, fields.join(" | ").toUtf8() + "\r\n");
    } catch (const Error&) {
    }
}

} // namespace qal
