/*
 * Shows a page for each source type in one modal window, all working on a single SourceWork that
 * carries the period, the target folder and the shared services. A timer asks the page in sight
 * whether it may run; its button converts and reports through `converted`, which leads to
 * finish(). After a run that posted, the pages concerned write their fields into the settings,
 * which are saved in the year folder before the window closes.
 */
#include "exchange/sources/ui/converter_window.h"

#include "exchange/sources/ui/source_types.h"
#include "platform/files/settings.h"
#include "shell/context.h"

#include <algorithm>

namespace qal {
namespace {

class ConverterWindow : public ui::Dialog {
public:
    ConverterWindow(SourceWork& work, SourceSettings& settings, const QString& folder)
        : Dialog("deks_rob", "Przygotowanie dekretów dla QAL"), work_(work), settings_(settings),
          tick_([this] { check_current_panel(); })
    {
        folder_->set_value(folder);
        od_->set_value(work_.od);
        do_->set_value(work_.do_);
        // A typed date goes into work_ at once, because a page reads the period from there when it
        // converts, not from these fields.
        od_->on_typed([this] { work_.od = od_->value(); });
        do_->on_typed([this] { work_.do_ = do_->value(); });
        for (const SourceType& type : source_types()) {
            SourcePanel* panel = type.make(work_);
            panel->show(settings_);
            // The type is captured by copy, so the callback does not depend on the lifetime of the
            // list being walked.
            panel->converted = [this, type](AfterConversion after) { finish(type, after); };
            panels_.push_back({type.number, panel});
            frame_->add(QString("Typ - %1").arg(type.number), panel);
        }
        set_content(ui::column({
            ui::form({{"Położenie foldera z dekretami", folder_},
                      {"Dekrety za okres:", ui::row({od_, "do:", do_, ui::stretch(),
                                                     ui::button("bt_end", "Rezygnacja", [this] { reject(); })})}}),
            ui::grow(frame_),
        }));
        // One test a second, of the panel in sight: the others' buttons cannot be pressed until it is theirs.
        tick_.every(std::chrono::seconds(1));
    }

private:
    struct Shown {
        int number;
        SourcePanel* panel;
    };

    void check_current_panel()
    {
        // The cast gives null when the frame has no current page, and then nothing is tested.
        if (auto* panel = dynamic_cast<SourcePanel*>(frame_->currentWidget()))
            panel->check_ready();
    }

    void finish(const SourceType& type, AfterConversion after)
    {
        // A refused run stores nothing and keeps the window open with the typed values in place.
        if (after != AfterConversion::stores_and_closes)
            return;
        // What was typed on the remaining pages is not stored. If type 1 finished and its
        // stores_with held 10, pages 1 and 10 would be taken, in the order of the pages.
        for (const Shown& shown : panels_)
            if (shown.number == type.number ||
                std::ranges::find(type.stores_with, shown.number) != type.stores_with.end())
                shown.panel->take(settings_);
        save_settings(work_.year_folder, settings_);
        accept();
    }

    // Both refer to objects of deks_rob, so the window must not outlive that call.
    SourceWork& work_;
    SourceSettings& settings_;
    ui::TextField* folder_ = ui::text_field("pole_folder", 80)->read_only();
    ui::DateField* od_ = ui::date_field("pole_od");
    ui::DateField* do_ = ui::date_field("pole_do");
    ui::PageFrame* frame_ = ui::page_frame("pg_typy");
    std::vector<Shown> panels_;
    ui::Timer tick_;
};

} // namespace

void deks_rob(Context& context, const QString& folder)
{
    // Restored before anything below reads them: `work` takes the markings and the window's copy
    // takes the sources.
    context.restore(context.settings.sources);
    context.restore(context.settings.markings);
    const Date today = context.clock.today();
    // The period offered runs from the first of the month to yesterday: on 15 May it is 1 May to
    // 14 May.
    SourceWork work{.book = context.book(),
                    .user = context.user,
                    .clock = context.clock,
                    .paths = context.paths,
                    .companions = context.companions,
                    .general = context.settings.general,
                    .year_folder = context.folder(),
                    .markings = context.settings.markings,
                    .folder = context.resolve(folder),
                    .od = Date(today.year(), today.month(), 1),
                    .do_ = today.plus_days(-1)};
    // The window works on a copy, so that "Rezygnacja" forgets whatever was typed.
    SourceSettings settings = context.settings.sources;
    // The window displays the folder as typed, while `work` holds the resolved one that the
    // postings go to.
    ConverterWindow window(work, settings, folder);
    if (window.run())
        context.settings.sources = settings;
}

} // namespace qal
