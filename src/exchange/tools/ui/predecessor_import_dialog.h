#pragma once

namespace qal {

struct Context;

/// "IMPORT DANYCH Z QAL W WERSJI DOS": moves a year of the DOS version of the program into a year book, with no book
/// open in this copy.
void imp_qal(Context& context);

} // namespace qal
