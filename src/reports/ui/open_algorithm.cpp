/*
 * Holds the algorithm file being worked on, writes its parts to disk, filters its rows for display
 * and guards changes to it. The rows, title and parameters belong to the file that stem names in
 * folder().
 */
#include "reports/ui/open_algorithm.h"

#include "platform/files/paths.h"
#include "platform/ui/messages.h"
#include "shell/book.h"
#include "shell/settings/report_settings.h"
#include "shell/user.h"

namespace qal {

OpenAlgorithm::OpenAlgorithm(const Paths& paths, const Book& book, const AlgorithmFolder& folder,
                             std::function<void(AlgorithmView)> show)
    : paths_(paths), book_(book), folder_(folder), show_(std::move(show))
{
}

QString OpenAlgorithm::folder() const
{
    // Worked out at each call, so a changed setting or book folder counts from the next use.
    return paths_.resolve(folder_.alg_pth, book_.folder());
}

void OpenAlgorithm::save() const
{
    // Without loaded rows not even the title is written; an empty but present list still is.
    if (!rows)
        return;
    write_algorithm_rows(folder(), stem, *rows);
    if (stem.isEmpty())
        return;
    write_algorithm_title(folder(), stem, title);
    write_algorithm_parameters(folder(), stem, parameters);
}

void OpenAlgorithm::save_parameters() const
{
    // Unlike save, this goes on to the parameters of a named file even when there are no rows.
    if (rows)
        write_algorithm_rows(folder(), stem, *rows);
    if (!stem.isEmpty())
        write_algorithm_parameters(folder(), stem, parameters);
}

std::vector<AlgRow> OpenAlgorithm::shown_rows() const
{
    // A copy, so the filter below leaves the work list whole.
    std::vector<AlgRow> shown = rows.value_or(std::vector<AlgRow>());
    if (active_only)
        std::erase_if(shown, [](const AlgRow& row) { return !is_active(row); });
    return shown;
}

bool AlgorithmRight::granted() const
{
    return user_.is_administrator();
}

bool AlgorithmRight::refused() const
{
    // Applied before the test, so the controls follow a change of user whatever the answer is.
    apply_();
    if (granted())
        return false;
    ui::message("Zmiany algorytmów wymagają uprawnienia \"A\"...", "Nic z tego...", 4);
    return true;
}

} // namespace qal
