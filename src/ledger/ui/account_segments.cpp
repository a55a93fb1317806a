#include "ledger/ui/account_segments.h"

#include "ledger/ui/pickers.h"
#include "platform/ui/messages.h"

namespace qal {

AccountSegments::AccountSegments(const Book& book, ui::Handler changed)
    : book_(book), changed_(std::move(changed)), fields_{ui::masked_field("pole_syn", "999"),
                                                         ui::masked_field("pole_an1", "!!!!")->shown(false),
                                                         ui::masked_field("pole_an2", "!!!!!!")->shown(false)}
{
    for (const int level : {1, 2, 3})
        field(level)
            ->with(composer_.segment(level))
            ->on_typed([this, level] { look_up(level); })
            ->on_key(Qt::Key_F2, [this, level] { pick(level); });
    field(2)->on_leave([this] { refuse_unknown_first_analytic(); });
}

void AccountSegments::refuse_unknown_first_analytic()
{
    // The composer keeps the former segment in force; shown as typed, it would not be what is posted.
    const QString typed = field(2)->value();
    if (typed == composer_.segment(2))
        return;
    const QString former = composer_.segment(2);
    field(2)->set_value(former);
    // The lookup of what was typed has hidden the level below, as for an account without sub-accounts.
    look_up(2);
    ui::message("Nie ma konta " + composer_.segment(1) + '-' + typed + " - pozostaje " + composer_.segment(1) + '-' +
                    former + "...",
                "Popraw konto");
    field(2)->focus();
}

void AccountSegments::set_value(const Account& account)
{
    for (const int level : {1, 2, 3}) {
        field(level)->set_value(segment_of(account, level));
        look_up(level);
    }
}

QString AccountSegments::descriptions() const
{
    QStringList lines;
    for (const int level : {1, 2, 3})
        if (description(level))
            lines << *description(level);
    return lines.join('\n');
}

void AccountSegments::pick(int level)
{
    const auto chosen = get_konto(book_, level, value(), field(level)->value(), field(level));
    field(level)->set_value(chosen ? segment_of(*chosen, level) : composer_.segment(level));
    look_up(level);
    picked ? picked(level) : field(level)->focus();
}

void AccountSegments::look_up(int level)
{
    composer_.take(book_, level, field(level)->value());
    for (int deeper = level + 1; deeper <= 3; ++deeper) {
        field(deeper)->shown(deeper <= composer_.levels_asked());
        field(deeper)->set_value(composer_.segment(deeper));
    }
    changed_();
}

} // namespace qal
