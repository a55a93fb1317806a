#include "shell/ui/spare_dialogs.h"

#include "platform/ui/kit.h"

namespace qal {
namespace {

class ShortInfo : public ui::Dialog {
public:
    explicit ShortInfo(const QString& text) : Dialog("short_info", "...")
    {
        auto* line = ui::text_field("pole_info", 80)->with(text)->read_only()->on_enter([this] { accept(); });
        set_content(ui::row({line}));
        line->setFocus();
        time_out_.once(std::chrono::seconds(6));
    }

private:
    ui::Timer time_out_{[this] { reject(); }};
};

QString failure_text(int number, const QString& message)
{
    if (number == 108)
        return "File cannot be locked.\nTry again later...";
    if (number == 109 || number == 130)
        return "Record cannot be locked.\nTry again later.";
    return message + " See your system administrator.";
}

} // namespace

void blokada()
{
    ui::message("Wciśnij ENTER ...", "OPCJA CHWILOWO NIEDOSTĘPNA !!!", 5);
}

void short_info(const QString& text)
{
    ShortInfo(text).run();
}

void err_fix(int number, const QString& message)
{
    ui::message(failure_text(number, message), "Error!", 0, ui::Icon::warning);
}

} // namespace qal
