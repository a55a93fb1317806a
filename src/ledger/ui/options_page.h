#pragma once

#include "platform/ui/window.h"

namespace qal {

class MainWindow;

/// One group of the page "Opcje dodatkowe". It lays itself out with `set_group`.
class OptionsGroup : public ui::Page {
public:
    /// Fills the controls; runs each time the page comes up.
    virtual void load() {}
    /// Stores what the group does not store at once; runs when the page is left.
    virtual void save() {}

protected:
    using Page::Page;

    /// Puts the content into a captioned frame.
    void set_group(const QString& caption, const ui::Item& content) { ui::fill(this, ui::group(caption, content), 0); }

private:
    void activated() final { load(); }
    void deactivated() final { save(); }
};

/// The page "Opcje dodatkowe": the window's own groups, then those of its slots.
ui::Page* options_page(MainWindow& window);

} // namespace qal
