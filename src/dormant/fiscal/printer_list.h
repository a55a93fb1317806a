#pragma once

#include "platform/files/reading.h"

#include <QString>

#include <array>
#include <optional>

// Which printer each sibling program prints each kind of document on: "lista_drukarek.csv", one line a slot, three
// tab-separated fields (system code, slot number, printer name; an empty name means a choice before each printout).

namespace qal {

/// One kind of document of one system.
struct PrinterSlot {
    const char* system; ///< the code in the file
    const char* group;  ///< the caption over the system's slots; null under the first
    int number;
    const char* caption;
};

inline constexpr std::array<PrinterSlot, 25> printer_slots{{
    {"HOB", "HOB", 1, "faktura - oryginał"},
    {"HOB", nullptr, 2, "faktura - pierwsza kopia"},
    {"HOB", nullptr, 3, "faktura - pozostałe kopie"},
    {"HOB", nullptr, 4, "dokumenty magazynowe"},
    {"HOB", nullptr, 5, "inne wydruki"},
    {"HOB", nullptr, 6, "WZ do faktury"},
    {"HOB", nullptr, 7, "etykiety z kodem paskowym"},
    {"MUV", "MUV", 1, "faktura - oryginał"},
    {"MUV", nullptr, 2, "faktura - pierwsza kopia"},
    {"MUV", nullptr, 3, "faktura - pozostałe kopie"},
    {"MUV", nullptr, 4, "WZ do zlecenia"},
    {"MUV", nullptr, 5, "inne wydruki"},
    {"WUD", "WUD", 1, "faktura - oryginał"},
    {"WUD", nullptr, 2, "faktura - pierwsza kopia"},
    {"WUD", nullptr, 3, "faktura - pozostałe kopie"},
    {"WUD", nullptr, 4, "dokumenty magazynowe"},
    {"WUD", nullptr, 5, "inne wydruki"},
    {"JOX", "JOX", 1, "faktura - oryginał"},
    {"JOX", nullptr, 2, "faktura - pierwsza kopia"},
    {"JOX", nullptr, 3, "faktura - pozostałe kopie"},
    {"JOX", nullptr, 4, "inne wydruki"},
    {"ROQ", "ROTA", 1, "faktura - oryginał"},
    {"ROQ", nullptr, 2, "faktura - pierwsza kopia"},
    {"ROQ", nullptr, 3, "faktura - pozostałe kopie"},
    {"ROQ", nullptr, 4, "inne wydruki"},
}};

/// The printer of each slot, in the order of `printer_slots`; empty for a choice before printing.
using PrinterChoices = std::array<QString, printer_slots.size()>;

inline constexpr auto printer_list_file = "lista_drukarek.csv";
/// The folder of the computer's list, as the family's programs name it.
inline constexpr auto printer_list_folder = "c:\\orvane";

/// The slots that a list sets: a later line for a slot overrides an earlier one, lines of other codes or slots do
/// not count, and a missing file sets none. A line without a code and a slot number is refused at its line.
Read<PrinterChoices> read_printer_list(const QString& path);
static_assert(is_file_reader(read_printer_list));

/// Replaces the file with the 25 slots in their order. Throws, naming the file, when it cannot be written.
void write_printer_list(const QString& path, const PrinterChoices& choices);

/// What a printout of a sibling prints on, from the first line for its slot in the user's print folder's list, or else
/// in the computer's: the trimmed name with `bare`, else the clause ` NAME "name"`; empty for a choice before printing
/// or when no list names the slot. Folders are real paths; an empty one has no list. A list that cannot be read is
/// refused, as `read_printer_list` refuses it.
Read<QString> ask_druk(const QString& user_folder, const QString& computer_folder, const QString& system, int slot,
                       bool bare = false);
static_assert(is_file_reader(ask_druk));

} // namespace qal
