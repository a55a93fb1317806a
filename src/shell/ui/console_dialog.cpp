/*
 * Puts up the two forms of the service console once the pass phrase has been given. Their shared
 * base keeps the log and passes a line to `run_console_line`; a derived form makes the input and
 * hands it to `lay_out` with the handler for the execute button. The handlers read the input, run
 * it and return the focus to it, so the dialog stays open until the user ends it.
 */
#include "platform/ui/kit.h"
#include "shell/context.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/pass_phrase.h"

namespace qal {
namespace {

/// The log and the buttons, around whatever the line is typed into.
class Console : public ui::Dialog {
protected:
    Console(const QString& name, Book& book, const ConsoleProcedures& procedures)
        : Dialog(name, "Wiersz poleceń"), book_(book), procedures_(procedures)
    {
        log_->setMinimumSize(760, 360);
    }

    void lay_out(const ui::Item& line, ui::Handler execute)
    {
        set_content(ui::column({
            ui::row({line, ui::button("bt_ok", "Wykonaj", std::move(execute)),
                     ui::button("bt_end", "Koniec", [this] { accept(); })}),
            ui::grow(log_),
        }));
    }

    void run_line(const QString& line)
    {
        log_->appendPlainText(line);
        // An empty result adds nothing, so a procedure without an answer leaves just the echoed
        // line.
        if (const QString result = run_console_line(book_, procedures_, line); !result.isEmpty())
            log_->appendPlainText(result);
    }

private:
    Book& book_;
    const ConsoleProcedures& procedures_;
    ui::TextBox* log_ = ui::text_view("line_old")->fixed_pitch();
};

class ComLine : public Console {
public:
    ComLine(Book& book, const ConsoleProcedures& procedures) : Console("com_line", book, procedures)
    {
        ui::Combo* line = ui::combo("pole_line");
        // `setEditable` has to come first, as Qt refuses a completer on a combo without a line
        // edit. Enter must not insert, because the handler adds the line itself, and completion
        // would alter what is being typed.
        line->setEditable(true);
        line->setInsertPolicy(QComboBox::NoInsert);
        line->setCompleter(nullptr);
        lay_out(line->stretchy(), [this, line] {
            const QString typed = line->value();
            run_line(typed);
            line->addItem(typed);
            line->focus();
        });
    }
};

class CommLine : public Console {
public:
    CommLine(Book& book, const ConsoleProcedures& procedures) : Console("comm_line", book, procedures)
    {
        ui::TextField* line = ui::text_field("pole_line", 1000);
        lay_out(line->stretchy(), [this, line] {
            run_line(line->value());
            line->focus();
        });
    }
};

bool knows_the_phrase(const Context& context)
{
    return tak_nie("Obsługa wiersza polecenia", context.installation.line_kons_haslo);
}

} // namespace

void com_line(Context& context, const ConsoleProcedures& procedures)
{
    if (knows_the_phrase(context))
        ComLine(context.book(), procedures).run();
}

void comm_line(Context& context, const ConsoleProcedures& procedures)
{
    if (knows_the_phrase(context))
        CommLine(context.book(), procedures).run();
}

} // namespace qal
