#pragma once

#include <QString>
#include <QUrl>

namespace qal::ui {

/// Puts the text on the desktop's clipboard.
void copy_to_clipboard(const QString& text);

/// The text on the desktop's clipboard.
QString clipboard_text();

/// Shows a web address in the user's browser; false when nothing could open it.
[[nodiscard]] bool open_address(const QUrl& address);

/// Opens a file with the program that the desktop has for its kind; false when nothing could open it.
[[nodiscard]] bool open_document(const QString& path);

/// Starts playing a wave file, whatever its extension. A missing file or device only means silence.
void play_sound(const QString& path);

} // namespace qal::ui
