/*
 * Works out the paths from the settings and the loaded name at each call, so a changed folder
 * applies at once.
 */
#include "exchange/bank/ui/bank_statement.h"

#include "platform/files/paths.h"
#include "shell/book_folder.h"

namespace qal {

QString BankStatement::folder(const BookFolder& work) const
{
    return work.resolve(settings.bnk_path.trimmed());
}

QString BankStatement::loaded_path(const BookFolder& work) const
{
    return path_in(folder(work), loaded);
}

} // namespace qal
