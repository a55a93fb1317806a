#pragma once

#include "platform/ui/kit.h"
#include "vat/markers.h"
#include "vat/registers.h"

#include <map>

namespace qal {

/// The check boxes of an entry's JPK markers.
class MarkerBoxes {
public:
    explicit MarkerBoxes(const QString& split_payment_caption);
    MarkerBoxes(const MarkerBoxes&) = delete;

    /// The boxes of every entry, above those of a purchase; to be placed in a window once, as is the panel below.
    ui::Item layout() const;
    /// The codes of a sale; hidden at first.
    QWidget* sales_panel() const { return sales_; }

    const Markers& value() const { return markers_; }
    void set_value(const Markers& markers);

    /// Words and shows the boxes for a kind. Without one the sales panel stays as it is, so that the window does not
    /// jump while a register's number is being typed.
    void show_kind(std::optional<RegisterKind> kind);
    /// Locks all boxes but the split payment and the sales codes, or unlocks them.
    void set_locked(bool locked);

private:
    ui::CheckBox* box(Marker marker, const QString& name, const QString& caption = {});
    QWidget* make_purchase_panel();
    QWidget* make_sales_panel();

    Markers markers_;
    std::map<Marker, ui::CheckBox*> boxes_;
    ui::Items common_;
    QWidget* purchase_;
    QWidget* sales_;
};

} // namespace qal
