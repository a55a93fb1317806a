/*
 * Asks for a pass phrase and reports whether the dialog was accepted; a text that does not match
 * leaves it open for another try.
 */
#include "shell/ui/pass_phrase.h"

#include "platform/ui/kit.h"
#include "platform/values/text.h"
#include "shell/sealed_phrase.h"

namespace qal {
namespace {

class TakNie : public ui::Dialog {
public:
    TakNie(const QString& operation, const QString& phrase) : Dialog("tak_nie", operation)
    {
        auto* entry = ui::password_field("pole_haslo", 200)->stretchy();
        const auto confirm = [=, this] {
            // A sealed phrase goes in untouched, as changing its case would change the sealed
            // text. The entry is upper-cased either way, so a sealed phrase must stem from an
            // upper-case one.
            if (begins_with_phrase(upper(entry->text()), is_sealed(phrase) ? phrase : upper(phrase)))
                accept();
        };
        set_content(ui::column({
            "Jeśli chcesz to zrobić to musisz wpisać poniżej (bez błędów) specjalne hasło...",
            entry,
            ui::row({ui::stretch(), ui::button("bt_ok", "Gotowe", confirm),
                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })}),
        }));
    }
};

} // namespace

bool tak_nie(const QString& operation, const QString& phrase)
{
    return TakNie(operation, phrase).run();
}

} // namespace qal
