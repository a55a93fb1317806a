/*
 * Puts messages and questions to the user in boxes that wait, lets him pick paths, and shows
 * passing notices. Messages and questions all end in choose, which runs a MessageBox and returns
 * the index of the button pressed, or nothing. If the box ran out of time, choose also leaves a
 * LateAnswer on the window behind it. The pickers differ only in the file mode that they give to
 * pick_path. A notice does not wait and belongs to nobody, so it deletes itself on closing.
 */
#include "platform/ui/messages.h"

#include <QFileDialog>
#include <QKeyEvent>
#include <QScreen>

#include "platform/ui/controls.h"
#include "platform/ui/timer.h"
#include "platform/ui/window.h"

namespace qal::ui {
namespace {

Label* picture(Icon icon)
{
    constexpr std::pair<const char*, const char*> signs[] = {
        {"i", "#2a68b4"}, {"?", "#2a68b4"}, {"!", "#d98a00"}, {"×", "#c62828"}};
    // The table follows the order of Icon, so a new icon needs its entry at the same position:
    // Icon::warning is 2 and gets the "!".
    const auto& [glyph, shade] = signs[static_cast<int>(icon)];
    Label* picture = label({}, glyph)->centred()->bold(16);
    picture->setFixedSize(32, 32);
    picture->setStyleSheet(QString("color: white; border-radius: 16px; background: ") + shade);
    return picture;
}

Label* message_text(QString text)
{
    constexpr int narrowest = 260;
    constexpr int widest = 620;
    // CR LF goes first, or each pair would turn into two line breaks. The replacements change the
    // text itself, so the measuring below sees the same lines as the label.
    Label* words = label("message_text", text.replace("\r\n", "\n").replace('\r', '\n'))->wrapped();
    // The widest line decides: 300 pixels give 308, 100 give 260, and 900 give 620, where the text
    // wraps.
    words->setMinimumWidth(std::clamp(words->fontMetrics().size(0, text).width() + 8, narrowest, widest));
    return words;
}

const QString box_name = "message_box";

/// Swallows, for a moment after a message has closed itself, the keys that would have answered it. The user who was
/// pressing Enter on the message would otherwise press the button behind it, which may close the next month.
class LateAnswer : public QObject {
public:
    // The window behind owns this object, so it goes with that window if the time is not up by
    // then. The filter sits on the application to see keys for every receiver.
    explicit LateAnswer(QWidget* behind) : QObject(behind)
    {
        qApp->installEventFilter(this);
        time_out_.once(std::chrono::milliseconds(1500));
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        // A message that came up meanwhile takes its answer.
        if (const auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->window()->objectName() == box_name)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // True ends the event here; all other keys go on to their receiver.
        return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    }

    Timer time_out_{[this] {
        // Keys pass again at once, while the object itself waits for the event loop, as its own
        // timer is still running this handler.
        qApp->removeEventFilter(this);
        deleteLater();
    }};
};

class MessageBox : public Dialog {
public:
    MessageBox(const QString& text, const QString& title, const QStringList& captions, const Asking& how)
        : Dialog(box_name, title)
    {
        // The stretch takes position 0, so the button of caption 0 is item 1, that of caption 1 is
        // item 2, and so on.
        Items buttons{stretch()};
        for (int index = 0; index < captions.size(); ++index) {
            buttons.emplace_back(button({}, captions[index], [this, index] { pick(index); }));
            // Qt's key codes for capital Latin letters equal their Unicode values, so "Tak"
            // answers to T and "Nie" to N.
            if (captions[index] == "Tak" || captions[index] == "Nie")
                on_key(Qt::Key(captions[index].front().unicode()), [this, index] { pick(index); });
        }
        set_content(
            column({row({column({picture(how.icon)}), space(6), grow(message_text(text))}), space(6), row(buttons)}));
        // Item 2 is the second button, "Nie" in a yes-or-no question. There must be at least one
        // caption, or item 1 does not exist.
        buttons[how.default_no && captions.size() > 1 ? 2 : 1].widget->setFocus();
        if (how.seconds > 0)
            time_out_.once(std::chrono::seconds(how.seconds));
    }

    std::optional<int> choice() const { return choice_; }
    bool closed_itself() const { return closed_itself_; }

private:
    void pick(int index)
    {
        choice_ = index;
        accept();
    }

    std::optional<int> choice_;
    bool closed_itself_ = false;
    Timer time_out_{[this] {
        // The choice stays empty, as after Esc; only this flag tells the two apart for choose.
        closed_itself_ = true;
        reject();
    }};
};

const QString notice_name = "notice";

class Notice : public QLabel {
public:
    Notice(const QString& text, int seconds) : QLabel(nullptr, Qt::ToolTip)
    {
        setObjectName(notice_name);
        // Nobody keeps a pointer to a notice, so closing it, by the timer, a newer notice or the
        // end of the program, is what frees it.
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setTextFormat(Qt::PlainText);
        setText(text);
        setFrameStyle(QFrame::Box);
        setMargin(8);
        set_back_colour(this, colour::pale_yellow);
        adjustSize();
        // The size must be settled before this. A notice 300 wide on a screen whose right edge is
        // 1919 starts at 1595.
        move(screen()->availableGeometry().topRight() + QPoint(-width() - 24, 48));
        connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
        time_out_.once(std::chrono::seconds(seconds));
    }

private:
    Timer time_out_{[this] { close(); }};
};

std::optional<QString> pick_path(const QString& title, const QString& start, const QString& filter,
                                 QFileDialog::FileMode mode)
{
    require_no_transaction();
    // The picker runs an event loop in which the opener may be destroyed; the pointer then turns
    // null instead of dangling.
    const QPointer<QWidget> opener = front_window();
    QFileDialog dialog(opener, title, start, filter);
    dialog.setObjectName("file_picker");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(mode == QFileDialog::AnyFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    activate(opener);
    return accepted ? std::optional(dialog.selectedFiles().value(0)) : std::nullopt;
}

} // namespace

void message(const QString& text, const QString& title, int seconds, Icon icon)
{
    choose(text, title, {"OK"}, {.icon = icon, .seconds = seconds});
}

void message(const Refusal& refusal)
{
    if (!refusal.text.isEmpty())
        message(refusal.text, refusal.title, refusal.seconds, Icon::warning);
}

bool ask(const QString& text, const QString& title, const Asking& how)
{
    // An empty choice does not equal 0, so only the first button gives true.
    return choose(text, title, {"Tak", "Nie"}, how) == 0;
}

Answer ask_or_cancel(const QString& text, const QString& title, const Asking& how)
{
    const std::optional<int> choice = choose(text, title, {"Tak", "Nie", "Anuluj"}, how);
    // The captions stand in the order of Answer, so the index converts directly: 0 is yes, 1 is
    // no, 2 is cancel.
    return choice ? static_cast<Answer>(*choice) : Answer::cancel;
}

std::optional<int> choose(const QString& text, const QString& title, const QStringList& captions, const Asking& how)
{
    MessageBox box(text, title, captions, how);
    box.run();
    // The window is looked up after the box has run, and it owns the LateAnswer, which outlives
    // this call.
    if (QWidget* behind = front_window(); behind && box.closed_itself())
        new LateAnswer(behind);
    return box.choice();
}

void notice(const QString& text, int seconds)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == notice_name)
            window->close();
    if (const auto& observer = Application::current().notice_observer)
        observer(text);
    (new Notice(text, seconds))->show();
}

std::optional<QString> pick_folder(const QString& title, const QString& start)
{
    return pick_path(title, start, {}, QFileDialog::Directory);
}

std::optional<QString> pick_file(const QString& title, const QString& start, const QString& filter)
{
    return pick_path(title, start, filter, QFileDialog::ExistingFile);
}

std::optional<QString> pick_new_file(const QString& title, const QString& start, const QString& filter)
{
    return pick_path(title, start, filter, QFileDialog::AnyFile);
}

} // namespace qal::ui
