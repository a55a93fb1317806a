#pragma once

#include <QStringList>

#include <optional>

#include "platform/values/result.h"

// Every box is a Dialog named "message_box" whose text is the label "message_text".
namespace qal::ui {

/// The picture beside a message.
enum class Icon { information, question, warning, stop };

/// How a question ended.
enum class Answer { yes, no, cancel };

/// The details of a question.
struct Asking {
    Icon icon = Icon::question;
    bool default_no = false; ///< "Nie" rather than "Tak" has the focus
    int seconds = 0;         ///< when not 0, the box closes itself as Esc would
};

/// Shows a message with "OK" and waits; with `seconds` it closes itself.
void message(const QString& text, const QString& title, int seconds = 0, Icon icon = Icon::information);
/// Shows a refusal's message, if it has one. Windows use `refuse`, which also moves the focus.
void message(const Refusal& refusal);
/// Asks with "Tak" and "Nie". Esc, the close box and a time-out are never Yes.
bool ask(const QString& text, const QString& title, const Asking& how = {});
/// Asks with "Tak", "Nie" and "Anuluj"; Esc and a time-out cancel.
Answer ask_or_cancel(const QString& text, const QString& title, const Asking& how = {});
/// Asks with buttons of any captions; the position of the one pressed, or nothing after Esc or a time-out.
std::optional<int> choose(const QString& text, const QString& title, const QStringList& captions,
                          const Asking& how = {});

/// Shows one line for a while and returns at once; it replaces the notice before it.
void notice(const QString& text, int seconds = 2);

/// Lets the user choose a folder; nothing when cancelled. The pickers are QFileDialogs named "file_picker".
std::optional<QString> pick_folder(const QString& title, const QString& start = {});
/// Lets the user choose an existing file; `filter` is such as "Arkusze (*.xls)".
std::optional<QString> pick_file(const QString& title, const QString& start = {}, const QString& filter = {});
/// Lets the user name a file to write.
std::optional<QString> pick_new_file(const QString& title, const QString& start = {}, const QString& filter = {});

} // namespace qal::ui
