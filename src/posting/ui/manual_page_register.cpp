// The manual page's way into the VAT registers: by a register's symbol, or by the button.

#include "ledger/symbols.h"
#include "ledger/ui/pickers.h"
#include "posting/ui/manual_page.h"
#include "posting/ui/station_slots.h"
#include "shell/program_state.h"
#include "vat/ui/new_entry.h"
#include "vat/ui/register_work.h"

namespace qal {
namespace {

// An unknown symbol gives a default Symbol, so callers can read its fields without testing for a
// missing one.
Symbol symbol_row(const Book& book, const QString& symbol)
{
    return find_symbol(book, symbol).value_or(Symbol());
}

Dokum station_line(const ProposedLine& proposed)
{
    Dokum line;
    line.konto = proposed.konto;
    line.kwota = proposed.kwota;
    line.strona = proposed.side;
    line.opis = proposed.opis;
    return line;
}

} // namespace

// The symbol goes through work_.defaults.glob_sym, so what was typed stands when nothing is
// picked. The header and the line's settlement key then show the same symbol.
void ManualPage::pick_symbol()
{
    work_.defaults.glob_sym = header_.symbol->value();
    if (const std::optional<QString> chosen = get_sym(work_.book, work_.defaults.glob_sym))
        work_.defaults.glob_sym = *chosen;
    header_.symbol->set_value(work_.defaults.glob_sym);
    line_.key_symbol->set_value(work_.defaults.glob_sym);

    // Compacting comes first, because the emptiness test has to see the list as compacting leaves
    // it. Only a document without lines starts from a register entry.
    compact_lines();
    if (lines().empty())
        begin_with_register_entry();
}

// Does nothing for a symbol whose typ_rej names no register kind.
void ManualPage::begin_with_register_entry()
{
    const Symbol symbol = symbol_row(work_.book, header_.symbol->value());
    const std::optional<RegisterKind> kind = parse_register_kind(symbol.typ_rej);
    if (!kind)
        return;
    const std::optional<SavedEntry> saved = make_register_entry(
        {.symbol = symbol.symbol, .kind = kind, .konto = symbol.konto_br, .data = header_.posting_date->value()});
    if (!saved)
        return;

    // A number already typed wins over the one from the register entry.
    if (header_.number->value().isEmpty())
        header_.number->set_value(saved->dokument);
    std::vector<Dokum> proposed;
    std::ranges::transform(saved->lines, std::back_inserter(proposed), station_line);
    append(proposed);
    recalculate();
}

// Unlike begin_with_register_entry(), this appends no lines to the document. It only refreshes the
// link colour.
void ManualPage::add_register_entry(Amount gross)
{
    const DocumentHeader header = header_.value();
    const std::optional<RegisterKind> kind = parse_register_kind(symbol_row(work_.book, header.symbol).typ_rej);
    make_register_entry({.kind = kind,
                         .only_this_kind = kind.has_value(),
                         .rejestr = lowest_register(work_.book, kind),
                         .konto = line_.account(),
                         .dokument = header.dokument,
                         .data = header.z_dnia,
                         .gross = gross});
    show_register_link();
}

// The posting dates, the link and the help hook are set here and overwrite whatever the caller put
// into the request.
std::optional<SavedEntry> ManualPage::make_register_entry(EntryRequest request)
{
    const DocumentHeader header = header_.value();
    request.register_date = header.data;
    request.time_rej = header.time_rej;
    request.link = header_.propose_key();
    request.tev_help = plugs_.tev_help;
    std::optional<SavedEntry> saved = new_rej(work_.registers, request);
    // entry_ follows the latest attempt: one that saves nothing clears it, while keys already
    // gathered in saved_entries_ stay.
    entry_ = saved ? std::optional(saved->key) : std::nullopt;
    if (saved)
        saved_entries_.push_back(saved->key);
    return saved;
}

void ManualPage::show_register_link()
{
    const bool linked = !fun_isrej(work_.book, header_.propose_key()).isEmpty();
    register_->back_colour(linked ? ui::colour::red : ui::colour::light_grey);
}

} // namespace qal
