/*
 * Lays out an interest note and sends it to the printer twice, with only the caption differing
 * between the copies. print_note() calls drk_not() for each copy, and that sets the note's own
 * data among the texts kept in the interest settings. The lines are printed as given, so leaving
 * out those without interest is up to the caller, as NoteBuilderDialog::print() does.
 */
#include "settlement/ui/note_print.h"

#include "platform/values/picture.h"
#include "settlement/ui/settlement_share.h"
#include "shell/settings/year_settings.h"
#include "shell/ui/letterhead.h"
#include "shell/user.h"

namespace qal {
namespace {

print::Table note_table(const std::vector<NoteLine>& lines)
{
    // A note is short, and its rows are held so that the report does not depend on the window's list.
    std::vector<print::Row> rows;
    // The ordinal is taken before the row is added, so the first line is numbered 1.
    for (const NoteLine& line : lines)
        rows.push_back({{qint64(rows.size() + 1), (line.symbol + " " + line.dokument).trimmed(), line.z_dnia,
                         line.kwota, line.termin, line.data_zapl, line.odsetki}});
    // The amounts are kept out of the total row, which sums the interest alone.
    return {.columns = {print::number("Lp."), print::text("Dokument"), print::label("z dnia"),
                        print::amount("Kwota").not_summed(), print::label("Termin"), print::label("Data zapłaty"),
                        print::amount("Odsetki")},
            .rows = std::move(rows),
            .total = "Razem odsetki"};
}

} // namespace

print::Report drk_not(const SettlementShare& share, const NoteLetter& note, const QString& copy)
{
    const InterestSettings& texts = share.settings.interest;
    QStringList addressee{note.konto.text()};
    // Blank name lines are skipped, so the address block has no gaps; the account number always
    // heads it.
    for (const QString& line : note.addressee)
        if (!line.trimmed().isEmpty())
            addressee.push_back(line.trimmed());
    QString dated = "Data: " + note.data_noty.text();
    // The address text, when there is one, stands on the line above the date.
    if (!texts.ods_adr.trimmed().isEmpty())
        dated = texts.ods_adr.trimmed() + "\n" + dated;

    return {.layout = "drk_not",
            .letterhead = letterhead(share.printer),
            .title = "NOTA ODSETKOWA NR: " + QString::number(note.numer),
            .subtitles = {copy},
            .blocks = {
                print::Paragraph{.text = dated, .align = print::Align::right},
                print::Paragraph{.text = addressee.join('\n'), .bold = true, .indent = 0.55},
                print::Paragraph{.text = texts.ods_ngl}, note_table(note.lines),
                print::Paragraph{.text = "Do zapłaty: " +
                                         format_picture(note_interest(note.lines), u"9,999,999.99").trimmed() + " zł",
                                 .bold = true},
                print::Paragraph{.text = texts.ods_stp}, print::Signatures{{{"Wystawił", share.user.full_name()}}}}};
}

void print_note(const SettlementShare& share, const NoteLetter& note)
{
    for (const QString copy : {"Oryginał", "Kopia"})
        print::to_printer(drk_not(share, note, copy));
}

} // namespace qal
