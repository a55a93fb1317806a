/*
 * Declares a window that holds its book, user, paths and settings by reference, so these must
 * outlive it.
 */
#pragma once

#include "ledger/contractor_differences.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace qal {

class Book;
class Paths;
struct GeneralSettings;
struct User;

/// `rap_dif`: lists the contractors that the book and the central register know differently.
class RapDif : public ui::Window {
public:
    RapDif(const Book& book, const User& user, const Paths& paths, const GeneralSettings& settings);

private:
    struct Analysis {
        QString group;
        SiblingTable table;
    };

    ui::OptionGroup* analysis_options() const;
    QString report_name() const;
    void show_list();
    void export_list();

    const Book& book_;
    const User& user_;
    const Paths& paths_;
    const GeneralSettings& settings_;
    const std::array<Analysis, 3> analyses_;
    // Built by a member function while the object is still under construction: it reads settings_
    // and analyses_, so both must stay declared above.
    ui::OptionGroup* choice_ = analysis_options();
    ui::Grid<ContractorDifference>* list_;
};

} // namespace qal
