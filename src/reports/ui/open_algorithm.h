#pragma once

#include "reports/algorithm_files.h"
#include "shell/ui/letterhead.h"

#include <functional>
#include <optional>
#include <vector>

namespace qal {

class Book;
class Paths;
struct AlgorithmFolder;
struct FiscalYear;
struct User;
struct WorkingRoot;

/// What the algorithms page works with.
struct AlgorithmWork {
    Book& book;
    const WorkingRoot& root;
    const Paths& paths;
    const FiscalYear& fiscal_year;
    const User& user; ///< whoever is logged in now; the rights are read at every use
    AlgorithmFolder& folder;
    PrintedBy printer;
};

/// What the grids of the algorithms page show: the rows' definitions, the parameters, the evaluated rows, or the
/// results stored in the book.
enum class AlgorithmView { definitions, parameters, results, stored };

/// The algorithm file that the panels of the algorithms page share, and the view that they must agree on. The files
/// panel loads it, the row editor and the parameters change it, the evaluation reads it.
class OpenAlgorithm {
public:
    /// `show` brings a view into sight on every panel.
    OpenAlgorithm(const Paths& paths, const Book& book, const AlgorithmFolder& folder,
                  std::function<void(AlgorithmView)> show);

    /// The folder of the algorithm files, as typed in the settings and resolved from the book's.
    QString folder() const;
    /// Writes the rows and, for a named file, its title and parameters.
    void save() const;
    /// Writes the rows and the parameters: what the parameter editor stores.
    void save_parameters() const;
    /// The rows as the grid lists them: all of them, or the active ones only.
    std::vector<AlgRow> shown_rows() const;
    /// Brings a view into sight.
    void show(AlgorithmView view) { show_(view); }

    QString stem;
    AlgorithmTitle title;
    AlgorithmParameters parameters;
    std::optional<std::vector<AlgRow>> rows; ///< the work list; nothing before any file was loaded
    bool active_only = false;
    AlgorithmView view = AlgorithmView::definitions;

private:
    const Paths& paths_;
    const Book& book_;
    const AlgorithmFolder& folder_;
    std::function<void(AlgorithmView)> show_;
};

/// The right to change the algorithms, read anew at each use: another user may log in while the page is open.
class AlgorithmRight {
public:
    /// `apply` shows or enables every panel's controls as the right now stands.
    AlgorithmRight(const User& user, std::function<void()> apply) : user_(user), apply_(std::move(apply)) {}

    bool granted() const;
    /// Applies the right and, when it is missing, says so: true when the change must not go on.
    bool refused() const;

private:
    const User& user_;
    std::function<void()> apply_;
};

} // namespace qal
