#pragma once

#include "ledger/contractor_differences.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

namespace qal {

struct Context;

/// `rap_dif`: lists the contractors that the book and the central register know differently.
class RapDif : public ui::Window {
public:
    explicit RapDif(const Context& context);

private:
    struct Analysis {
        QString group;
        SiblingTable table;
    };

    ui::OptionGroup* analysis_options() const;
    QString report_name() const;
    void show_list();
    void export_list();

    const Context& context_;
    const std::array<Analysis, 3> analyses_;
    ui::OptionGroup* choice_ = analysis_options();
    ui::Grid<ContractorDifference>* list_;
};

} // namespace qal
