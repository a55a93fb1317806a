/*
 * Gives the report blocks their common controls and the path from the button to a file copy. A
 * derived block passes its own inputs to set_inputs, which frames them together with the controls
 * made by this constructor. Pressing the button runs the derived print() through print_once;
 * print() may then hand its rows to copy, which writes them only if the box is ticked.
 */
#include "reports/ui/report_block.h"

#include "platform/ui/waiting.h"
#include "shell/settings/year_settings.h"

#include <QScopeGuard>

namespace qal {
namespace {

// Positions in format_, so the order must follow its captions, DBF then XLS.
enum FormatOption { dbf_option, xls_option };

} // namespace

ReportBlock::ReportBlock(const ReportWork& work, const QString& name, const QString& letter, const QString& copy_box,
                         const QString& copy_caption)
    : Page(name), work_(work), copy_(ui::check_box(copy_box.isEmpty() ? "ch_ex" + letter : copy_box, copy_caption)),
      folder_(ui::text_field("pole_pth" + letter, 250)->chars_wide(30)),
      format_(ui::option_group("opc_fr" + letter, {"DBF", "XLS"}, Qt::Horizontal)),
      print_(ui::button("bt_dr" + letter, "drukuj", [this] { print_once(); }))
{
    format_->set_value(xls_option);
}

void ReportBlock::set_inputs(const QString& caption, const ui::Item& inputs, QWidget* copy_option)
{
    const ui::Item copy_row = ui::row({copy_, folder_, "w formacie:", format_, copy_option, ui::stretch(), print_});
    ui::fill(this, ui::group(caption, ui::column({inputs, copy_row})), 0);
}

void ReportBlock::activated()
{
    // Runs at each activation and so drops a folder typed earlier.
    folder_->set_value(default_copy_folder);
}

QString ReportBlock::copy_folder() const
{
    return work_.resolve(folder_->value().trimmed());
}

CopyFile ReportBlock::copy_file(const QString& name) const
{
    // Any value other than the DBF option gives XLS, which is also the preset.
    return report_copy(copy_folder(), name, format_->value() == dbf_option ? CopyFormat::dbf : CopyFormat::xls);
}

void ReportBlock::copy(const QString& name, const TableView& rows, CodePage page)
{
    if (!wants_copy())
        return;
    const CopyFile file = copy_file(name);
    const Result<> written = ui::waiting(generating_file, [&] { return write_report_copy(file, rows, page); });
    if (!written)
        refuse(written.refusal());
}

void ReportBlock::print_once()
{
    print_->setEnabled(false);
    // The guard runs however print() ends, so the button cannot stay disabled. It is enabled
    // before it is focused, because a disabled control does not take the focus.
    const auto enable_again = qScopeGuard([this] {
        print_->setEnabled(true);
        print_->focus();
    });
    print();
}

} // namespace qal
