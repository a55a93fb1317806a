#pragma once

namespace qal {

class Clock;

/// "Biorytmy": one person's three cycles over 50 days around a chosen day, modal.
void game1(const Clock& clock);
/// "Powinowactwa": how close two persons' cycles lie today, modal.
void game2(const Clock& clock);

} // namespace qal
