#include "exchange/sources/converted_exports.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/system/program.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"
#include "shell/settings/general_settings.h"

#include <QDir>

namespace qal {
namespace {

constexpr auto program_name = "qv_qal_convert";
constexpr auto answer_name = "plik.txt";
constexpr auto answer_folder_variable = "QAL_TEMP_QV";

/// The answer's fields by their place, from 0, and width.
struct Place {
    int at;
    int width;
};

QString cut(const QString& line, Place place)
{
    return line.mid(place.at, place.width).trimmed();
}

Refusal no_answer(const QString& why)
{
    return nic_z_tego(("Nie uzyskano odpowiedzi...\n\n" + why).trimmed());
}

} // namespace

std::vector<ConvertedRow> converted_rows(const InputFile& answer)
{
    std::vector<ConvertedRow> rows;
    for (const InputLine& line : lines_of(answer)) {
        const QString text = decode(line.bytes, CodePage::windows_1250);
        if (text.trimmed().isEmpty())
            continue;
        const auto number = [&](Place place) { return amount_in_text(cut(text, place)); };
        rows.push_back({.dat1 = cut(text, {0, 10}),
                        .dat2 = cut(text, {10, 10}),
                        .dokument = cut(text, {20, 20}),
                        .nazwa = cut(text, {40, 30}),
                        .nazwa_1 = cut(text, {70, 60}),
                        .nazwa_2 = cut(text, {130, 60}),
                        .nazwa_3 = cut(text, {190, 60}),
                        .nazwa_4 = cut(text, {250, 60}),
                        .nip = cut(text, {310, 15}),
                        .netto = number({325, 12}),
                        .vat = number({337, 12}),
                        .brutto = number({349, 12}),
                        .stawka = cut(text, {361, 2}).trimmed().toInt()});
    }
    return rows;
}

Result<std::vector<ConvertedRow>> run_converter(const QString& export_file, const ConverterPlace& place,
                                                const Paths& paths, const QString& base)
{
    const auto program =
        place.beside.find(program_name, {place.companions, GeneralSettings().std_ask_pth, paths, base},
                          nic_z_tego(QString("Niezdefiniowane położenie programu QV_QAL_CONVERT (folder %1)...")
                                         .arg(QDir::toNativeSeparators(place.beside.folder()))));
    if (!program)
        return program.refusal();

    const QString answers = paths.resolve(place.answers, base);
    remove_file(path_in(answers, answer_name));
    const ProgramRun run = run_program({.program = *program,
                                        .arguments = {export_file, converter_variant},
                                        .environment = {{answer_folder_variable, answers}}},
                                       no_time_limit);
    // Resolved anew: the converter may have made the folder.
    const QString path = path_in(paths.resolve(place.answers, base), answer_name);
    if (!file_exists(path))
        return no_answer(QString::fromUtf8(run.errors).trimmed());
    return converted_rows(InputFile::read(path));
}

std::vector<Invoice> converted_invoices(const std::vector<ConvertedRow>& rows)
{
    std::vector<Invoice> invoices;
    for (const ConvertedRow& row : rows) {
        const QString number = row.dokument.trimmed();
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
    return {.file_prefix = "FS",
            .contractors = customers,
            .net = revenue,
            .vat = vat,
            .carries_contractor = true,
            .names_from_card = true};
}

} // namespace qal
