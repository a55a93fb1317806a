#pragma once

#include "platform/files/settings_family.h"
#include "platform/values/decimal.h"
#include "platform/values/result.h"
#include "platform/values/row.h"
#include "reports/forecast_series.h"

#include <vector>

// A calculation algorithm is three files of one stem in the algorithms folder: the rows (.ALG, a DBF table read by
// field name), the title (.ALM) and the parameters (.ALP), both settings files.

namespace qal {

/// Whether an algorithm's row counts, as its `status` keeps it: "A" active, "N" not. Any other text is kept as it
/// stands and does not count.
class RowStatus : public Code<RowStatus, 1> {
public:
    enum Named : unsigned char { active, inactive };

    using Code::Code;
    constexpr RowStatus(Named status) : Code(status == active ? u"A" : u"N") {}

    constexpr bool is_active() const { return *this == active; }
    constexpr bool is_inactive() const { return *this == inactive; }
};

/// The fields that an algorithm's file keeps of each row, in the order of the file.
#define ALG_FILE_FIELDS(FIELD)                                                     \
    FIELD(pozycja, N<5>) /* the row's place, from 1 */                             \
    FIELD(nazwa, C<50>)                                                            \
    FIELD(status, C<1, RowStatus>)                                                 \
    FIELD(rodzaj, C<3>)                 /* result code "W01" to "W99", or blank */ \
    FIELD(algorytm, C<250>)             /* the formula */                          \
    FIELD(metoda, C<2, ForecastMethod>) /* or blank */                             \
    FIELD(wartosc, N<19, 5>)            /* the value when the file was saved */    \
    FIELD(warunek, C<50>)               /* a condition that the row's forecast value goes through */

/// A row as its file keeps it.
QAL_ROW(AlgFileRow, ALG_FILE_FIELDS);

/// The value columns of the work list, one for each year of an evaluation.
#define ALG_YEAR_FIELDS(FIELD)                                                                                                             \
    FIELD(wartosc_0, N<19, 5>)                                                                                                             \
    FIELD(wartosc_1, N<19, 5>) FIELD(wartosc_2, N<19, 5>) FIELD(wartosc_3, N<19, 5>) FIELD(wartosc_4, N<19, 5>) FIELD(wartosc_5, N<19, 5>) \
            FIELD(wartosc_6, N<19, 5>) FIELD(wartosc_7, N<19, 5>) FIELD(wartosc_8, N<19, 5>)                                               \
                                                                            FIELD(wartosc_9, N<19, 5>)

/// The work list's row: the file's fields and the values of the last evaluation.
#define ALG_FIELDS(FIELD)                                             \
    FIELD(pozycja, N<5>)                                              \
    FIELD(nazwa, C<50>)                                               \
    FIELD(status, C<1, RowStatus>)                                    \
    FIELD(algorytm, C<250>)                                           \
    FIELD(wartosc, N<19, 5>)                                          \
    FIELD(rodzaj, C<3>)                                               \
    ALG_YEAR_FIELDS(FIELD)                                            \
    FIELD(wartosc_a, N<19, 5>) /* the year before, for printing */    \
    FIELD(wartosc_b, N<19, 5>) /* the year evaluated, for printing */ \
    FIELD(uwagi, C<250>)       /* how the row's forecast was made */  \
    FIELD(metoda, C<2, ForecastMethod>)                               \
    FIELD(warunek, C<50>)
/// A row of the loaded algorithm.
QAL_ROW(AlgRow, ALG_FIELDS);

/// `wartosc_0` to `wartosc_9`, by number.
inline constexpr std::array<Decimal<5> AlgRow::*, 10> alg_year_values{
    &AlgRow::wartosc_0, &AlgRow::wartosc_1, &AlgRow::wartosc_2, &AlgRow::wartosc_3, &AlgRow::wartosc_4,
    &AlgRow::wartosc_5, &AlgRow::wartosc_6, &AlgRow::wartosc_7, &AlgRow::wartosc_8, &AlgRow::wartosc_9};

/// Whether a row counts: its status is active.
inline bool is_active(const AlgRow& row)
{
    return row.status.is_active();
}

#define ALM_MEMBERS(MEMBER, MEMBER_AS) MEMBER(opis_alg, QString, "Brak nazwy") /* "Nazwa raportu:" */

/// The title of an algorithm, its ".ALM" file.
struct AlgorithmTitle {
    QAL_SETTINGS(ALM_MEMBERS)
};

inline constexpr int parameter_count = 99;
using ParameterValues = std::array<Decimal<5>, parameter_count>;

#define ALP_MEMBERS(MEMBER, MEMBER_AS)                          \
    MEMBER_AS(zp, numbered_from(1, "zp%1", 2), ParameterValues) \
    MEMBER_AS(zp_n, numbered_from(1, "zp%1n", 2), Texts<parameter_count>) /* their names */

/// The parameters of an algorithm, its ".ALP" file: `zp01` to `zp99` and their names `zp01n` to `zp99n`.
struct AlgorithmParameters {
    QAL_SETTINGS(ALP_MEMBERS)
};

/// An algorithm's file as the list shows it.
struct ListedAlgorithm {
    QString nazwa; ///< the title
    QString plik;  ///< the stem

    bool operator==(const ListedAlgorithm&) const = default;
};

/// The real path of a stem's file with this extension (".ALG"), in any letter case.
QString algorithm_file(const QString& folder, const QString& stem, const QString& extension);

/// The algorithms of the folder, in the order of their stems. A stem with a blank is left out; a file missing its
/// title or parameters gets them ("Brak nazwy", all zero). When the folder has none and `seed` holds, the sample
/// "TEST" is written first. A folder that does not exist lists nothing and gets no sample.
std::vector<ListedAlgorithm> list_algorithms(const QString& folder, bool seed);

/// A file as loading finds it.
struct LoadedAlgorithm {
    AlgorithmTitle title;
    AlgorithmParameters parameters;
    std::optional<std::vector<AlgRow>> rows; ///< nothing when the ".ALG" is missing
};
LoadedAlgorithm load_algorithm(const QString& folder, const QString& stem);

/// Writes the rows into the stem's ".ALG", each `pozycja` its place; nothing for an empty stem.
void write_algorithm_rows(const QString& folder, const QString& stem, const std::vector<AlgRow>& rows);
/// Writes the title and the parameters.
void write_algorithm_title(const QString& folder, const QString& stem, const AlgorithmTitle& title);
void write_algorithm_parameters(const QString& folder, const QString& stem, const AlgorithmParameters& parameters);

/// A typed stem as a file name: without outer blanks, inner ones as "_", and no character that would lead elsewhere.
QString algorithm_stem(const QString& typed);
/// Makes a file of one starting row with this title and these parameters, replacing any of that stem.
void create_algorithm(const QString& folder, const QString& stem, const QString& title,
                      const AlgorithmParameters& parameters);
/// Removes the stem's three files; a missing one is skipped.
void delete_algorithm(const QString& folder, const QString& stem);

/// What the row editor hands over to be saved.
struct EditedRow {
    QString nazwa, status, algorytm, rodzaj, metoda, warunek;
};
/// Checks an edited row at its place (from 1) and gives the row as it is stored, or the refusal.
Result<AlgRow> checked_row(const AlgRow& row, const EditedRow& edited, int place);

/// A row appended after the others, with the formula of the one chosen before.
AlgRow appended_row(const std::vector<AlgRow>& rows, std::optional<size_t> chosen);
/// Puts a blank row after `after` (at the end when nothing), moving the references of the rows below.
void insert_blank_row(std::vector<AlgRow>& rows, std::optional<size_t> after);
/// Removes a row; the references to it and to the rows below move one up.
void remove_row(std::vector<AlgRow>& rows, size_t index);

/// The rows as text for the companion analysis program, one line of "place;name;formula[;N]" each, ending CR LF.
QString clipboard_text(const std::vector<AlgRow>& rows);

} // namespace qal
