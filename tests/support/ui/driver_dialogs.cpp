// What the driver does with messages and standard dialogs, and the pictures that it leaves behind.

#include "support/outside.h"
#include "support/ui/driver.h"
#include "support/ui/stage.h"
#include "support/ui/targets.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace qal::test {

using namespace std::chrono_literals;

// Tells a message by its objectName alone, and says no when no window is active at all.
bool Driver::has_message()
{
    const QWidget* active = stage_->active_window();
    return active && active->objectName() == "message_box";
}

SeenMessage Driver::message()
{
    // Gives the box three seconds to come up. The other message actions all start here, so none of
    // them has to wait on its own.
    if (!comes_true([&] { return has_message(); }, 3s))
        fail("expected a message");
    return {title(), window().findChild<QLabel*>("message_text")->text()};
}

SeenMessage Driver::expect_message(const QString& text)
{
    const SeenMessage seen = message();
    // Checked before the box is closed, so a failure still finds the unexpected message on the
    // screen.
    if (!seen.text.contains(text))
        fail("expected the message \"" + text + '"');
    dismiss_message();
    return seen;
}

SeenMessage Driver::expect_message_titled(const QString& title)
{
    const SeenMessage seen = message();
    if (seen.title != title)
        fail("expected a message titled \"" + title + '"');
    dismiss_message();
    return seen;
}

// A box without an OK button counts as a question, so `expect_message` cannot close one by
// accident; that takes `answer`.
void Driver::dismiss_message()
{
    const auto button = find_target(window(), "OK");
    if (!button)
        fail("the message is a question and needs an answer");
    click_target(*button, Qt::LeftButton);
}

SeenMessage Driver::answer(const QString& text, const QString& button)
{
    const SeenMessage seen = message();
    const auto found = find_target(window(), button);
    // A fragment of the text is enough, but a title has to match whole. The button is looked up
    // before anything is clicked, so a wrong answer name fails with the question still open.
    if (!found || !(seen.text.contains(text) || seen.title == text))
        fail("expected the question \"" + text + "\" with the answer \"" + button + '"');
    click_target(*found, Qt::LeftButton);
    return seen;
}

QStringList Driver::notices()
{
    return stage_->notices();
}

QWidget& Driver::dialog_of_class(const char* class_name)
{
    // `inherits` accepts derived classes too, so "QDialog" matches a file dialog as well as a
    // print dialog. The casts of the callers rest on this check.
    if (!comes_true([&] { return window_without_message().inherits(class_name); }, 3s))
        fail(QString("expected a ") + class_name);
    return window();
}

void Driver::choose_path(const QString& path)
{
    auto& picker = static_cast<QFileDialog&>(dialog_of_class("QFileDialog"));
    // Accepting may destroy the dialog; the guarded pointer then turns null instead of dangling.
    const QPointer<QWidget> still_open = &picker;
    run([&] {
        picker.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // QFileDialog declares its own `accept` protected. The call through the base class is
        // allowed and, being virtual, still reaches it.
        static_cast<QDialog&>(picker).accept();
    });
    // A file dialog stays open when it refuses the name, for instance a missing file where an
    // existing one is wanted.
    if (still_open && still_open->isVisible())
        fail("the dialog did not take " + path);
}

void Driver::cancel_dialog()
{
    dialog_of_class("QDialog");
    press(Qt::Key_Escape);
}

QString Driver::print_to_pdf(const QString& name)
{
    const QString path = artifact_path(name + ".pdf");
    print_to_file(path);
    // The final "-" sends the text to standard output, and -layout keeps the columns of the page
    // side by side.
    return run_tool("pdftotext", {"-layout", path, "-"});
}

void Driver::print_to_file(const QString& path)
{
    if (!answer_print_dialog(path))
        fail("nothing was printed");
}

bool Driver::answer_print_dialog(const QString& path)
{
    auto& dialog = static_cast<QPrintDialog&>(dialog_of_class("QPrintDialog"));
    // A file left by an earlier run would pass for a new printout in the check at the end.
    QFile::remove(path);
    run([&] {
        dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog.printer()->setOutputFileName(path);
        // Not accept(), which would set the printer from the dialog's own controls.
        dialog.done(QDialog::Accepted);
    });
    return QFile::exists(path);
}

void Driver::screenshot(const QString& name)
{
    QWidget& shown = window();
    // Saved before the size check, so a window that is too large still leaves its picture.
    run([&] { shown.grab().save(artifact_path(name + ".png")); });
    // What a title bar and a task bar leave of the screen.
    const QSize least = shown.minimumSizeHint().expandedTo(shown.minimumSize());
    // What counts is the smallest size the window can take, not its present one. A hint of
    // 1200x650 with a set minimum of 1000x720 gives 1200x720 and fails on the height.
    if (least.width() > 1366 || least.height() > 700)
        fail(QString("the window needs %1x%2 pixels").arg(least.width()).arg(least.height()));
}

} // namespace qal::test
