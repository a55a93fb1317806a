#pragma once

#include <QString>

#include <functional>

namespace qal {

/// What a station window asks of the rest of the program. An empty slot shows no button.
struct StationSlots {
    /// Shows a help text.
    std::function<void(const QString& topic)> tev_help;
    /// "QAL": brings the main window forward. Always filled.
    std::function<void()> show_main_window;
    /// "pliki z banku": opens the bank-statement window and returns at once.
    std::function<void()> bank_plik;
    /// "importuj dane": runs the converter of outside sources, which writes posting files into this folder.
    std::function<void(const QString& folder)> deks_rob;
};

} // namespace qal
