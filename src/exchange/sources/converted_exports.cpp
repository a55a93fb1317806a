/*
 * Runs an outside converter on an export file, reads the fixed-width text that it leaves, and
 * turns each line into a sales invoice for posting. run_converter drives the program and hands its
 * file to converted_rows, which refuses the whole answer at the first bad line. converted_invoices
 * and converted_rules then work on values alone, with no file access, so rows can be read again
 * from a corrected answer without a new run.
 */
#include "exchange/sources/converted_exports.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "platform/values/decimal.h"
#include "platform/values/text.h"
#include "shell/settings/general_settings.h"

#include <QDir>

#include <algorithm>

namespace qal {
namespace {

constexpr auto program_name = "qv_qal_convert";
constexpr auto answer_name = "plik.txt";
constexpr auto answer_folder_variable = "QAL_TEMP_QV";

/// The answer's fields by their place, from 0, and width.
struct Place {
    // Counted in characters of the decoded line, which equal bytes because code page 1250 has one
    // byte a character.
    int at;
    int width;
};

QString cut(const QString& line, Place place)
{
    // A place past the end of the line gives an empty text. A line of exactly 361 characters is
    // thus accepted and has an empty rate.
    return line.mid(place.at, place.width).trimmed();
}

/// Where the last amount, `brutto`, ends.
constexpr int amounts_end = 361;

Refusal no_answer(const QString& why)
{
    // With an empty reason, trimming also removes the blank line after the first sentence.
    return nic_z_tego(("Nie uzyskano odpowiedzi...\n\n" + why).trimmed());
}

} // namespace

Read<std::vector<ConvertedRow>> converted_rows(const InputFile& answer)
{
    std::vector<ConvertedRow> rows;
    for (const InputLine& line : lines_of(answer)) {
        const QString text = decode(line.bytes, CodePage::windows_1250);
        // Tested before the length, or an empty line at the end of the file would refuse the
        // answer.
        if (text.trimmed().isEmpty())
            continue;
        // The converter pads every field, so a line that ends before the amounts do was cut or written by hand.
        if (text.size() < amounts_end)
            return Unreadable::at(answer, FilePart::line, line.number,
                                  QString("wiersz ma %1 znaków, a kwoty odpowiedzi kończą się na %2. znaku")
                                      .arg(text.size())
                                      .arg(amounts_end));
        // The places follow one another without gaps: 10 + 10 + 20 + 30 + 4 × 60 + 15 = 325, where
        // the first amount begins. A changed width shifts every place after it and the end of the
        // amounts.
        ConvertedRow row{.dat1 = cut(text, {0, 10}),
                         .dat2 = cut(text, {10, 10}),
                         .dokument = cut(text, {20, 20}),
                         .nazwa = cut(text, {40, 30}),
                         .nazwa_1 = cut(text, {70, 60}),
                         .nazwa_2 = cut(text, {130, 60}),
                         .nazwa_3 = cut(text, {190, 60}),
                         .nazwa_4 = cut(text, {250, 60}),
                         .nip = cut(text, {310, 15})};
        // A rate of letters, "zw" or "np", has no percentage and is kept as 0, as is an empty one; digits mixed with
        // anything else are no rate.
        const QString rate = cut(text, {361, 2});
        bool whole = false;
        // A failed conversion gives 0 and leaves `whole` false: "zw" passes as 0, "8" is 8, "2A"
        // is refused for its digit and "-5" for its sign.
        row.stawka = rate.toInt(&whole);
        if ((!whole && std::ranges::any_of(rate, [](QChar c) { return c.isDigit(); })) || row.stawka < 0)
            return Unreadable::at(answer, FilePart::line, line.number,
                                  QString("stawka VAT \"%1\" nie jest liczbą").arg(rate));
        // The name serves the refusal's message, and the member pointer lets one loop fill all
        // three fields.
        const struct {
            const char* name;
            Place place;
            Decimal<2> ConvertedRow::*field;
        } amounts[] = {{"netto", {325, 12}, &ConvertedRow::netto},
                       {"vat", {337, 12}, &ConvertedRow::vat},
                       {"brutto", {349, 12}, &ConvertedRow::brutto}};
        for (const auto& amount : amounts) {
            // An empty amount is 0, as the converter takes one; any other must be read whole, or the books get a
            // wrong sum without a word.
            const QString written = cut(text, amount.place);
            const auto number = written.isEmpty() ? std::optional(Number(0, 2)) : parse_written_amount(written, 2);
            if (!number)
                return Unreadable::at(answer, FilePart::line, line.number,
                                      QString("kwota %1 \"%2\" nie jest liczbą").arg(amount.name, written));
            row.*amount.field = Decimal<2>(*number);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<std::vector<ConvertedRow>> run_converter(const QString& export_file, const ConverterPlace& place,
                                                const Paths& paths, const QString& base)
{
    // Sought before the old answer is erased, so a missing converter leaves that answer as it was.
    const auto program =
        place.beside.find(program_name, {place.companions, GeneralSettings().std_ask_pth, paths, base},
                          nic_z_tego(QString("Niezdefiniowane położenie programu QV_QAL_CONVERT (folder %1)...")
                                         .arg(QDir::toNativeSeparators(place.beside.folder()))));
    if (!program)
        return program.refusal();

    const QString answers = paths.resolve(place.answers, base);
    // The file's presence after the run is what counts as an answer, so one from an earlier run
    // has to go first.
    remove_file(path_in(answers, answer_name));
    const ProgramRun run = run_program({.program = *program,
                                        .arguments = {export_file, converter_variant},
                                        .environment = {{answer_folder_variable, answers}}},
                                       no_time_limit);
    // Resolved anew: the converter may have made the folder.
    const QString path = path_in(paths.resolve(place.answers, base), answer_name);
    // The program's error output is used just here; once there is a file, its contents decide.
    if (!file_exists(path))
        return no_answer(QString::fromUtf8(run.errors).trimmed());
    const auto rows = converted_rows(InputFile::read(path));
    if (!rows)
        return rows.refusal().refusal();
    return *rows;
}

std::vector<Invoice> converted_invoices(const std::vector<ConvertedRow>& rows)
{
    std::vector<Invoice> invoices;
    // Rows are not merged: two rows with one document number, say for two rates, make two
    // invoices.
    for (const ConvertedRow& row : rows) {
        const QString number = row.dokument.trimmed();
        // Net and VAT go into the 23 fields whatever the rate, which stays only in the
        // description: a row of 100.00 and 8.00 at 8 % gives netto_23 100.00, vat_23 8.00 and
        // "stawka: 8". With a 20-character number and a two-digit rate the description takes 11 +
        // 20 + 10 + 2 = 43 characters, within its 50.
        Invoice invoice{.dokument = number,
                        .data = Date::parse(row.dat1.trimmed()),
                        .netto_23 = Amount(row.netto),
                        .vat_23 = Amount(row.vat),
                        .brutto = Amount(row.brutto),
                        .opis = fit(QString("Sprzed.wg: %1, stawka: %2").arg(number).arg(row.stawka), 50)};
        invoice.contractor = {.opis = row.nazwa_1.trimmed() + ' ' + row.nazwa_2.trimmed(),
                              .nazwa = {row.nazwa_1, row.nazwa_2, row.nazwa_3, row.nazwa_4},
                              .nip = row.nip.trimmed()};
        invoices.push_back(std::move(invoice));
    }
    return invoices;
}

InvoiceRules converted_rules(const QString& customers, const Account& revenue, const Account& vat)
{
    // One net and one VAT account are enough, since converted_invoices fills a single net and a
    // single VAT field.
    return {.file_prefix = "FS",
            .contractors = customers,
            .net = revenue,
            .vat = vat,
            .carries_contractor = true,
            .names_from_card = true};
}

} // namespace qal
