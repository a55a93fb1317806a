#pragma once

#include "ledger/rebuild.h"

#include <QStringList>

namespace qal {

class Paths;
struct ComponentLedgers;

/// Whether a typed folder, seen from the real folder `base`, holds a book that can be a component of a central
/// ledger.
bool is_component_folder(const Paths& paths, const QString& base, const QString& typed);

/// A book that goes into the central ledger.
struct Component {
    QString typed;  ///< its folder as the user wrote it
    QString folder; ///< the real one
};

/// The listed components that hold a book, in the order of the list; their folders are seen from `base`.
std::vector<Component> usable_components(const Paths& paths, const QString& base, const ComponentLedgers& listed);

/// Receives the next piece of the merge's running account, with its line ends.
using MergeLog = std::function<void(const QString& text)>;

/// Replaces the book's journal by those of the components, completes its chart from theirs and rebuilds the figures,
/// as one action. A refusal leaves the book as it was. Otherwise the value is the fault, if any, that the rebuild
/// found in the merged journal, which is then kept with the old figures for the user to correct.
Result<std::optional<RebuildFault>> build_central_ledger(Book& book, FiscalYear& year,
                                                         const std::vector<Component>& components, Date today,
                                                         const MergeLog& log, const Progress& progress = {});

} // namespace qal
