#include "fuzz/fuzz_target.h"
#include "platform/files/files.h"
#include "reports/algorithm_evaluation.h"
#include "reports/algorithm_files.h"
#include "shell/book.h"
#include "shell/working_root.h"

#include <QDir>

using namespace qal;

// The three files of an algorithm, parted by lines "=====": its rows (a DBF table), its title and its parameters
// (settings files). It is loaded, edited as the list edits it, and worked out for a month.
QAL_FUZZ_TARGET(algorithm)
{
    const QString folder = fuzz::scratch() + "/alg";
    QDir().mkpath(folder);
    const auto parts = fuzz::pieces(input, 3);
    const char* extensions[] = {"ALG", "ALM", "ALP"};
    for (int part = 0; part < 3; ++part) {
        const QString name = QString("A.") + extensions[part];
        if (parts[part].isEmpty())
            remove_file(folder + '/' + name);
        else
            fuzz::as_file("alg/" + name, parts[part]);
    }
    LoadedAlgorithm loaded = load_algorithm(folder, "A");
    if (!loaded.rows)
        return;
    std::vector<AlgRow>& rows = *loaded.rows;
    (void)clipboard_text(rows);
    const WorkingRoot root{.p_main = fuzz::scratch()};
    const Transaction undone = fuzz::book().write();
    (void)licz_alg({fuzz::book(), root}, rows, loaded.parameters.zp, {2025, 3}, {}, Date::parse(u"2025.03.31"));
    if (!rows.empty()) {
        insert_blank_row(rows, 0);
        remove_row(rows, rows.size() - 1);
    }
}
