#include "ledger/ui/account_work.h"

#include "shell/context.h"

namespace qal {

AccountWork::AccountWork(Context& context)
    : book(context.book()), clock(context.clock), paths(context.paths), general(context.settings.general),
      contractor_export(context.root_settings.contractor_export), launch_folder(context.root.cur_dir)
{
}

QString AccountWork::resolve(const QString& typed) const
{
    return paths.resolve(typed, book.folder());
}

} // namespace qal
