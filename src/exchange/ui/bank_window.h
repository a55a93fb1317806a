#pragma once

#include "exchange/bank/statement_list.h"
#include "ledger/ui/account_work.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"

namespace qal {

/// "lista kont bank.", "typy operacji" and "opisy": the own bank accounts, the operation codes and the fixed
/// descriptions of a kind's settings, shown from its file and written whole to it by "Zapisz".
enum class BankTable { accounts, codes, descriptions };
void edit_bank_table(const QString& year_folder, StatementKind kind, BankTable table);

/// A row of the content grid: a line of the loaded file, or one of its statement lines.
struct ContentRow {
    size_t index = 0; ///< of the statement line in the list under review
    QString linia;    ///< the line of the file, before an MT940 statement is analysed
};

/// "Obsługa plików z banku": turns the files that a bank delivers into posting files of the year. The user picks a
/// file of the bank folder, looks at it, has it analysed into statement lines with proposed accounts, corrects them
/// and has the posting files written; the station window posts them later like any other. Modeless, one at a time.
class BankWindow : public ui::Window {
public:
    explicit BankWindow(const AccountWork& work);

protected:
    void escape() override { close(); }

private:
    QString year_folder() const;
    QString bank_folder() const;
    QString current_path() const;

    void show_settings();
    void change_kind();
    void change_folders();
    void save_folders();
    /// Lists the bank folder again and loads its first file.
    void list_files(BankListing listing = BankListing::shown);
    void load(const QString& name);
    void empty_content();
    void show_file_lines(const std::vector<QString>& lines);
    void show_list_rows();
    void show_statement_lines();
    void analyse();
    void unlock();
    void generate();
    void open_dialog(ui::Button* button, BankTable table);

    /// The line under the cursor of the content grid while the lines are reviewed.
    const StatementLine* current_line() const;
    std::optional<size_t> current_index() const;
    void show_line();
    void store_correction();
    void store_number();
    void pick_account();
    void pick_entry();

    void set_browsing(bool on);
    void set_correcting(bool on);

    const AccountWork work_;
    StatementKind kind_ = StatementKind::mt940;
    BankSettings settings_;
    std::vector<FileEntry> files_;
    QString loaded_; ///< the name of the file in the content grid
    StatementList lines_;
    bool pok_deks_ = false; ///< the statement lines are under review

    ui::OptionGroup* kind_choice_;
    ui::TextField* folder_;
    ui::TextField* postings_folder_;
    ui::Button* change_;
    ui::Button* save_;
    ui::Grid<FileEntry>* files_grid_;
    ui::Button* refresh_;
    ui::Label* file_name_;
    ui::Grid<ContentRow>* content_;
    ui::Button* analyse_;
    ui::Button* unlock_;
    ui::Button* generate_;
    ui::Button* accounts_;
    ui::Button* codes_;
    ui::Button* descriptions_;

    std::array<ui::TextField*, 3> original_;
    ui::TextField* opis_1_;
    ui::TextField* opis_2_;
    ui::TextField* symbol_;
    ui::TextField* numer_;
    ui::DateField* data_;
    ui::TextField* bank_;
    ui::TextField* konto_b_;
    ui::TextField* str_b_;
    ui::Label* konto_b_name_;
    ui::MaskedField* konto_;
    ui::TextField* str_k_;
    ui::Label* konto_name_;
    ui::Button* pick_account_;
    ui::AmountField* kwota_;
    ui::TextField* symbol_k_;
    ui::TextField* dokument_k_;
    ui::DateField* z_dnia_k_;
    ui::Button* pick_entry_;
    ui::TextField* numer_w_;
    ui::DateField* data_w_;
    ui::AmountField* saldo_p_;
    ui::AmountField* inflows_;
    ui::AmountField* outflows_;
    ui::AmountField* saldo_k_;
    ui::Label* difference_;
};

} // namespace qal
