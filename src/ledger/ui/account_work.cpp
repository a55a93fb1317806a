#include "ledger/ui/account_work.h"

#include "shell/context.h"

namespace qal {

AccountWork::AccountWork(Context& context)
    : BookFolder{context.book(), context.paths}, clock(context.clock), general(context.settings.general),
      contractor_export(context.root_settings.contractor_export), launch_folder(context.root.cur_dir),
      companions(context.companions)
{
}

} // namespace qal
