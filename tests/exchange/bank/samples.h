#pragma once

#include "exchange/bank/bank_settings.h"
#include "platform/files/reading.h"
#include "support/outside.h"

namespace qal {

/// The MT940 statement that the tests keep: three statements, of which the second's account is skipped.
inline InputFile sample_statement()
{
    return InputFile::read(test_sample("exchange/samples/wyciag.txt"));
}

/// The posting list that the tests keep as an Excel 97 workbook written by another program.
inline QString sample_workbook()
{
    return test_sample("exchange/samples/lista.xls");
}

/// The settings of the sample statement: its account, the skipped account, two operation codes and a fixed text.
inline BankSettings sample_statement_settings()
{
    BankSettings settings;
    settings.bnk_b[0] = "61 1090 1014 0000 0712 1981 2874";
    settings.bnk_k[0] = "130-0001-000000";
    settings.bnk_b[1] = "11 2222 3333 4444 5555 6666 7777";
    settings.bnk_z[1] = 1;
    settings.bnk_on[0] = "020";
    settings.bnk_ok[0] = "201-0001-000000";
    settings.bnk_on[1] = "073";
    settings.bnk_ok[1] = "402-0000-000000";
    settings.bnk_op[0] = "Przelew od ";
    settings.bnk_oz[0] = "Od ";
    return settings;
}

} // namespace qal
