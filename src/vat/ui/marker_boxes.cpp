/*
 * Builds the check boxes of an entry's markers and keeps them in step with a single set, markers_.
 * A click changes the set first, and the set is then written back to the boxes; a value given from
 * outside takes the same way through set_value. box() enters each box it makes in one map, through
 * which wording, showing of values and locking reach it.
 */
#include "vat/ui/marker_boxes.h"

#include <QLayout>

namespace qal {

using enum Marker;

// Members are initialised in the order of their declaration, so boxes_ must stay declared before
// common_, purchase_ and sales_: making those calls box(), which already writes into the map.
MarkerBoxes::MarkerBoxes(const QString& split_payment_caption)
    : common_{box(est, "ch_est"),
              box(ue, "ch_ue"),
              box(zag, "ch_zag"),
              box(mar, "ch_mar", "vat marża"),
              box(obc, "ch_obc", "odwrotne obciążenie"),
              box(usl, "ch_usl", "dotyczy usług"),
              box(poj, "ch_poj", "dot.pojazdów"),
              box(mpp, "ch_mpp", split_payment_caption)},
      purchase_(make_purchase_panel()), sales_(make_sales_panel())
{
    sales_->hide();
}

ui::CheckBox* MarkerBoxes::box(Marker marker, const QString& name, const QString& caption)
{
    // The handler finds its box through the map and keeps `this`, so the object must stay where it
    // was built.
    return boxes_[marker] = ui::check_box(name, caption)->on_change([this, marker] {
        if (boxes_[marker]->value())
            markers_.tick(marker);
        else
            markers_.untick(marker);
        // Shows the whole set again, so that anything tick or untick changed beyond this marker
        // reaches its box too.
        set_value(markers_);
    });
}

// A box bears the element's name in JPK_VAT, its label the name in JPK_V7.
QWidget* MarkerBoxes::make_purchase_panel()
{
    return ui::panel("pn_zakup", ui::table({
                                     {box(k_47, "k_47", "K_47"), ui::label("l_44", "K_44")},
                                     {box(k_48, "k_48", "K_48"), ui::label("l_45", "K_45")},
                                     {box(k_49, "k_49", "K_49"), ui::label("l_46", "K_46")},
                                     {box(k_50, "k_50", "K_50"), ui::label("l_47", "K_47 (VAT7M)")},
                                     {box(mk, "ch_mk", "dok.MK"), box(wew, "ch_wew", "dok.WEW")},
                                 }));
}

QWidget* MarkerBoxes::make_sales_panel()
{
    const QString caption = "[%1] - %2";
    ui::Items lines;
    // The names count from ch_1 by the lines so far, so nothing else may be put into `lines`
    // before this loop.
    for (const auto& [marker, code, description] : sales_codes)
        lines.push_back(
            box(marker, QString("ch_%1").arg(lines.size() + 1), caption.arg(code, description))->tip(description));
    lines.push_back(ui::check_box("ch_27", caption.arg("", "")));
    lines.push_back(ui::row({box(ro, "ch_ro", "RO"), box(fp, "ch_fp", "FP")}));

    const ui::Item codes = ui::column(lines);
    codes.layout->setSpacing(2);
    return ui::panel("pn_sprzedaz", ui::row({ui::space(), codes}));
}

ui::Item MarkerBoxes::layout() const
{
    // A copy, so that common_ itself does not gain the purchase panel.
    ui::Items lines = common_;
    lines.push_back(purchase_);
    return ui::column(lines);
}

void MarkerBoxes::set_value(const Markers& markers)
{
    markers_ = markers;
    for (const auto& [marker, shown] : boxes_)
        shown->set_value(markers_.has(marker));
}

void MarkerBoxes::show_kind(std::optional<RegisterKind> kind)
{
    const auto word = [&](Marker marker, const char* for_purchases, const char* for_sales, const char* for_either) {
        boxes_[marker]->setText(!kind ? for_either : kind == RegisterKind::sales ? for_sales : for_purchases);
    };
    word(est, "zakup środka trwałego", "sprzedaż środka trwałego", "zakup / sprzedaż środka trwałego");
    word(ue, "zakup wewnątrzunijny", "sprzedaż wewnątrzunijna", "zakup / sprzedaż wewnątrzunijna");
    word(zag, "import spoza unii", "eksport poza unię", "import / eksport poza unię");

    // An empty kind equals neither value, so without a kind the purchase panel is hidden.
    purchase_->setVisible(kind == RegisterKind::purchases);
    if (kind)
        sales_->setVisible(kind == RegisterKind::sales);
}

// Unlocking enables every box in the map; locking spares mpp and the markers listed in
// sales_codes.
void MarkerBoxes::set_locked(bool locked)
{
    for (const auto& [marker, shown] : boxes_)
        shown->enabled(!locked || marker == mpp || std::ranges::count(sales_codes, marker, &SalesCode::marker) > 0);
}

} // namespace qal
