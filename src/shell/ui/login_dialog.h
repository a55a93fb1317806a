#pragma once

#include "shell/user.h"

namespace qal {

class Book;
class Clock;
class Paths;
struct Context;

/// Logs a user in to the open book. Whoever was logged in is gone, also when the dialog ends with nobody.
void get_user(Context& context);

/// Asks for a login to any book, such as a year that maintenance is about to change, and returns who logged in;
/// nobody when the dialog ends otherwise.
User log_in_to(Book& book, const Clock& clock, const Paths& paths);

} // namespace qal
