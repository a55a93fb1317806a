#include "dormant/library/contractor_categories.h"

#include "platform/store/database.h"
#include "shell/family/contractor_categories.h"

namespace qal {

QString fun_ktrg(const Database& store, const QString& kind, const std::array<int, 5>& codes)
{
    QString descriptions;
    for (const int code : codes)
        if (const auto category = store.rows(ktrg1).key(kind, code).first())
            descriptions += category->opis.trimmed() + ", ";
    return descriptions;
}

} // namespace qal
