#include "ledger/ui/account_strips.h"

#include "ledger/ui/station_buttons.h"
#include "platform/ui/layout.h"

#include <QLayout>

namespace qal {
namespace {

constexpr int synthetic_count = 18;
/// One segment stays in sight when the strip is turned.
constexpr int strip_step = synthetic_count - 1;

ui::Button* strip_button(const QString& name, const QString& caption, int width, ui::Handler on_click = {})
{
    return ui::button(name, caption, std::move(on_click))->chars_wide(width)->no_tab_stop();
}

std::vector<ui::Button*> segment_buttons(const QString& name, int count, const AccountStrips::Jump& jump)
{
    std::vector<ui::Button*> buttons;
    for (int number = 1; number <= count; ++number) {
        ui::Button* button = strip_button(name + QString::number(number), {}, 4)->enabled(false);
        buttons.push_back(button->back_colour(unlit_button)->on_click([button, jump] { jump(button->text()); }));
    }
    return buttons;
}

void caption(const std::vector<ui::Button*>& buttons, const QStringList& segments)
{
    for (qsizetype index = 0; ui::Button * button : buttons) {
        button->enabled(index < segments.size())->setText(segments.value(index));
        ++index;
    }
}

ui::Item tight_row(const ui::Items& items)
{
    const ui::Item row = ui::row(items);
    row.layout->setSpacing(1);
    return row;
}

} // namespace

AccountStrips::AccountStrips(QStringList tb_syn, Jump to_synthetic, Jump to_analytic)
    : tb_syn_(std::move(tb_syn)), to_synthetic_(std::move(to_synthetic)),
      synthetic_(segment_buttons("sb", synthetic_count, to_synthetic_)),
      analytic_(segment_buttons("ab", analytic_count, to_analytic))
{
    ui::Items upper;
    for (const QChar digit : QString("012345678")) {
        upper.emplace_back(strip_button("bk" + QString(digit), digit, 2, [this, digit] {
            const auto begins_so = [digit](const QString& segment) { return segment.startsWith(digit); };
            jump_to_entry(std::ranges::find_if(tb_syn_, begins_so) - tb_syn_.begin());
        }));
    }
    upper.push_back(ui::space());
    upper.emplace_back(
        strip_button("bt_pop", "◄", 2, [this] { jump_to_entry(std::max<qsizetype>(start_ - strip_step, 0)); }));
    upper.insert(upper.end(), synthetic_.begin(), synthetic_.end());
    upper.emplace_back(strip_button("bt_next", "►", 2, [this] {
        jump_to_entry(std::max<qsizetype>(std::min(start_ + strip_step, tb_syn_.size() - synthetic_count), 0));
    }));
    ui::fill(this, ui::column({tight_row(upper), tight_row({analytic_.begin(), analytic_.end()})}), 0);
}

void AccountStrips::jump_to_entry(qsizetype index)
{
    if (index < tb_syn_.size())
        to_synthetic_(tb_syn_[index]);
}

bool AccountStrips::start_at(const QString& synthetic)
{
    const qsizetype start = tb_syn_.indexOf(synthetic);
    if (std::exchange(start_, start) == start)
        return false;
    caption(synthetic_, start < 0 ? QStringList() : tb_syn_.mid(start));
    return true;
}

void AccountStrips::show_analytic(const QString& synthetic, const QStringList& segments)
{
    caption(analytic_, segments);
    for (ui::Button* button : synthetic_)
        button->back_colour(button->isEnabled() && button->text() == synthetic ? ui::colour::green : unlit_button);
}

} // namespace qal
