#include "exchange/bank/mt940.h"
#include "exchange/bank/bank_postings.h"
#include "fuzz/fuzz_target.h"

using namespace qal;

namespace {

/// The statement's own account and the accounts that its lines post to.
BankSettings statement_settings()
{
    BankSettings settings;
    settings.bnk_b[0] = "61109010140000071219812874";
    settings.bnk_k[0] = "201-0009-000000";
    settings.bnk_on[0] = "020";
    settings.bnk_ok[0] = "201-0009-000000";
    return settings;
}

} // namespace

// A bank statement in MT940, read into lines and made into posting files.
QAL_FUZZ_TARGET(mt940)
{
    static const BankSettings settings = statement_settings();
    const InputFile file{fuzz::scratch() + "/wyciag.txt", input};
    (void)mt940_lines(file);
    const auto lines = read_mt940(file, settings);
    if (lines)
        (void)bank_posting_files(*lines);
}
