#include "platform/ui/kit.h"
#include "shell/context.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/pass_phrase.h"

namespace qal {
namespace {

class ComLine : public ui::Dialog {
public:
    ComLine(Book& book, const ConsoleProcedures& procedures)
        : Dialog("com_line", "Wiersz poleceń"), book_(book), procedures_(procedures)
    {
        line_->setEditable(true);
        line_->setInsertPolicy(QComboBox::NoInsert);
        line_->setCompleter(nullptr);
        log_->setMinimumSize(760, 360);
        set_content(ui::column({
            ui::row({line_->stretchy(), ui::button("bt_ok", "Wykonaj", [this] { execute(); }),
                     ui::button("bt_end", "Koniec", [this] { accept(); })}),
            ui::grow(log_),
        }));
    }

private:
    void execute()
    {
        const QString line = line_->value();
        log_->appendPlainText(line);
        if (const QString result = run_console_line(book_, procedures_, line); !result.isEmpty())
            log_->appendPlainText(result);
        line_->addItem(line);
        line_->focus();
    }

    Book& book_;
    const ConsoleProcedures& procedures_;
    ui::Combo* line_ = ui::combo("pole_line");
    ui::TextBox* log_ = ui::text_view("line_old")->fixed_pitch();
};

} // namespace

void com_line(Context& context, const ConsoleProcedures& procedures)
{
    if (tak_nie("Obsługa wiersza polecenia", context.installation.line_kons_haslo))
        ComLine(context.book(), procedures).run();
}

} // namespace qal
