/*
 * Keeps each algorithm as three files with a common stem (rows in ".ALG", title in ".ALM",
 * parameters in ".ALP") and edits its rows in memory. Listing and loading first finish any
 * replacement that was cut short, so that they see whole sets. The editing functions keep a row's
 * number one above its index; where rows move, they renumber first and then let `cnv_la` adapt the
 * formulas. Nothing edited reaches the disk until `write_algorithm_rows` is called.
 */
#include "reports/algorithm_files.h"

#include "ledger/formula.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/settings.h"
#include "shell/numbers.h"

#include <QRegularExpression>

namespace qal {

namespace {

constexpr int stem_width = 8;
constexpr auto new_row_name = "wpisz nazwę";

/// The rows of the sample that an empty folder gets, which show the two commonest kinds of reference.
std::vector<AlgRow> sample_rows()
{
    return {{.pozycja = 1, .nazwa = "Stan kasy", .status = RowStatus::active, .algorytm = "@100!SA!WN@+@101!SA!WN@"},
            {.pozycja = 2, .nazwa = "Połowa stanu kasy", .status = RowStatus::active, .algorytm = "@001@/2"}};
}

AlgRow new_row(int place, const QString& formula)
{
    return {.pozycja = place, .nazwa = new_row_name, .status = RowStatus::active, .algorytm = formula};
}

void number_rows(std::vector<AlgRow>& rows)
{
    for (size_t index = 0; index < rows.size(); ++index)
        rows[index].pozycja = int(index) + 1;
}

std::vector<QString> stems_in(const QString& folder)
{
    std::vector<QString> stems;
    for (const FileEntry& entry : list_files(folder, "*.alg")) {
        // Cuts off the four characters of the extension. Names with a space are passed over, which
        // is why `algorithm_stem` turns spaces into underscores.
        const QString stem = entry.name.left(entry.name.size() - 4);
        if (!stem.contains(u' ') && !stem.isEmpty())
            stems.push_back(stem);
    }
    return stems;
}

template <class Family>
Family read_family(const QString& path)
{
    Family family;
    // The outcome is not checked: a file that cannot be restored does not stop the loading, and
    // the family began with its defaults.
    restore_settings_file(path, family);
    return family;
}

/// Blank, or "W" and a number from 01 to 99.
bool is_result_code(const QString& code)
{
    // "W07" passes; "W7", "w07" and "W00" do not.
    static const QRegularExpression form(R"(\AW(?!00)[0-9]{2}\z)");
    return code.isEmpty() || form.match(code).hasMatch();
}

} // namespace

QString algorithm_file(const QString& folder, const QString& stem, const QString& extension)
{
    return path_in(folder, stem + extension);
}

std::vector<ListedAlgorithm> list_algorithms(const QString& folder, bool seed)
{
    // A missing folder gives an empty list and is not seeded.
    if (!folder_exists(folder))
        return {};
    // A new algorithm's three files were written as a set, which a crash may have left half done.
    finish_replacements(folder);
    std::vector<QString> stems = stems_in(folder);
    if (stems.empty() && seed) {
        write_algorithm_rows(folder, "TEST", sample_rows());
        write_algorithm_title(folder, "TEST", {.opis_alg = "STAN KASY"});
        write_algorithm_parameters(folder, "TEST", {});
        // Read again from the disk, so that the sample is listed in the same way as any other
        // algorithm.
        stems = stems_in(folder);
    }
    std::vector<ListedAlgorithm> listed;
    for (const QString& stem : stems) {
        AlgorithmTitle title;
        // Listing also repairs a set: an absent title or parameter file is written anew, so this
        // function may write even without `seed`.
        if (!restore_settings_file(algorithm_file(folder, stem, ".ALM"), title))
            write_algorithm_title(folder, stem, title);
        if (AlgorithmParameters parameters; !restore_settings_file(algorithm_file(folder, stem, ".ALP"), parameters))
            write_algorithm_parameters(folder, stem, parameters);
        listed.push_back({title.opis_alg, stem});
    }
    return listed;
}

LoadedAlgorithm load_algorithm(const QString& folder, const QString& stem)
{
    finish_replacements(folder);
    LoadedAlgorithm loaded{.title = read_family<AlgorithmTitle>(algorithm_file(folder, stem, ".ALM")),
                           .parameters = read_family<AlgorithmParameters>(algorithm_file(folder, stem, ".ALP"))};
    const QString rows = algorithm_file(folder, stem, ".ALG");
    // Without a rows file the title and parameters are still given, with an empty list of rows.
    if (!file_exists(rows))
        return loaded;
    loaded.rows = read_dbf(rows).as<AlgRow>();
    return loaded;
}

void write_algorithm_rows(const QString& folder, const QString& stem, const std::vector<AlgRow>& rows)
{
    // An empty stem would produce a file named just ".ALG".
    if (stem.isEmpty())
        return;
    std::vector<AlgFileRow> kept;
    for (size_t index = 0; index < rows.size(); ++index) {
        const AlgRow& row = rows[index];
        // Numbered by place, whatever `pozycja` says. Only the fields listed here are kept; the
        // year columns are not among them.
        kept.push_back({.pozycja = int(index) + 1,
                        .nazwa = row.nazwa.left(50),
                        .status = row.status,
                        .rodzaj = row.rodzaj,
                        .algorytm = row.algorytm,
                        .metoda = row.metoda,
                        .wartosc = row.wartosc,
                        .warunek = row.warunek.left(50)});
    }
    write_dbf(algorithm_file(folder, stem, ".ALG"), kept);
}

void write_algorithm_title(const QString& folder, const QString& stem, const AlgorithmTitle& title)
{
    save_settings_file(algorithm_file(folder, stem, ".ALM"), title);
}

void write_algorithm_parameters(const QString& folder, const QString& stem, const AlgorithmParameters& parameters)
{
    save_settings_file(algorithm_file(folder, stem, ".ALP"), parameters);
}

// "Stan kasy 2024" becomes "Stan_kasy_2024" and is then cut to "Stan_kas", if `plain_file_name`
// changes nothing. Different names can thus end in one stem.
QString algorithm_stem(const QString& typed)
{
    return plain_file_name(typed.trimmed().replace(u' ', u'_')).left(stem_width);
}

void create_algorithm(const QString& folder, const QString& stem, const QString& title,
                      const AlgorithmParameters& parameters)
{
    // A new file holds every field of the work list, as a saved one holds those of the file: both load by name.
    // The three are replaced together, so that a full disk leaves no algorithm without its title or parameters.
    const QString rows = algorithm_file(folder, stem, ".ALG");
    replace_files({{rows, dbf_file(rows, std::vector<AlgRow>{new_row(1, "0")})},
                   {algorithm_file(folder, stem, ".ALP"), settings_file(parameters)},
                   {algorithm_file(folder, stem, ".ALM"), settings_file(AlgorithmTitle{.opis_alg = title.trimmed()})}});
}

void delete_algorithm(const QString& folder, const QString& stem)
{
    // The rows file goes first: algorithms are listed by it, so a deletion that breaks off after
    // it leaves nothing in the list.
    for (const char* extension : {".ALG", ".ALM", ".ALP"})
        remove_file(algorithm_file(folder, stem, extension));
}

Result<AlgRow> checked_row(const AlgRow& row, const EditedRow& edited, int place)
{
    // The formula is tested before the code, so when both are wrong only the formula is reported.
    if (!test_form(edited.algorytm, place))
        return Refusal{"Algorytm zawiera błędy formalne, zapisywanie go nie ma sensu...", "Przykro mi...",
                       &EditedRow::algorytm};
    // Spaces alone count as no code, but any other text is checked as typed, so " W05" with its
    // leading space is refused.
    const QString code = edited.rodzaj.trimmed().isEmpty() ? QString() : edited.rodzaj;
    if (!is_result_code(code))
        return Refusal{"Kod rodzaju wyniku musi mieć format 'Wxx', gdzie xx liczba od 01 do 99 lub być pusty",
                       "Błędny kod rodzaju wyniku...", &EditedRow::rodzaj, 4};
    // Starts from the old row, so whatever the edit does not set, such as `pozycja` and the
    // computed values, is carried over.
    AlgRow stored = row;
    stored.nazwa = edited.nazwa.left(50);
    stored.status = RowStatus(edited.status).is_inactive() ? RowStatus::inactive : RowStatus::active;
    stored.algorytm = edited.algorytm.left(250);
    stored.rodzaj = code;
    stored.metoda = ForecastMethod(edited.metoda).is_named() ? ForecastMethod(edited.metoda) : ForecastMethod();
    stored.warunek = edited.warunek.left(50);
    return stored;
}

// Only builds the row; the caller adds it. As it goes to the end, no other row moves and no
// formula needs adapting.
AlgRow appended_row(const std::vector<AlgRow>& rows, std::optional<size_t> chosen)
{
    const QString formula = chosen && *chosen < rows.size() ? rows[*chosen].algorytm : QString();
    return new_row(int(rows.size()) + 1, formula);
}

void insert_blank_row(std::vector<AlgRow>& rows, std::optional<size_t> after)
{
    // With four rows and `after` = 1, the place is index 2: the new row gets number 3, and the old
    // rows 3 and 4 become 4 and 5. Without a usable `after` the row goes to the end.
    const size_t place = after && *after < rows.size() ? *after + 1 : rows.size();
    rows.insert(rows.begin() + qsizetype(place), new_row(int(place) + 1, "0"));
    number_rows(rows);
    for (size_t index = place; index < rows.size(); ++index)
        rows[index].algorytm = cnv_la(rows[index].algorytm, int(place) + 1, RowChange::inserted);
}

void remove_row(std::vector<AlgRow>& rows, size_t index)
{
    if (index >= rows.size())
        return;
    rows.erase(rows.begin() + qsizetype(index));
    number_rows(rows);
    // Begins at the row that moved up into the gap. Removing index 1 passes on number 2, the
    // number that the removed row had.
    for (size_t below = index; below < rows.size(); ++below)
        rows[below].algorytm = cnv_la(rows[below].algorytm, int(index) + 1, RowChange::removed);
}

QString clipboard_text(const std::vector<AlgRow>& rows)
{
    QString text;
    for (const AlgRow& row : rows) {
        // A row reads "1;Stan kasy;@100!SA!WN@" and ends with ";N" when it is inactive.
        text += QString::number(row.pozycja) + u';' + row.nazwa.trimmed() + u';' + row.algorytm.trimmed();
        if (!is_active(row))
            text += ";N";
        text += "\r\n";
    }
    return text;
}

} // namespace qal
