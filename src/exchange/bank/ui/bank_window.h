#pragma once

#include "exchange/bank/ui/bank_content.h"
#include "exchange/bank/ui/bank_files.h"
#include "exchange/bank/ui/bank_line_form.h"
#include "exchange/bank/ui/bank_statement.h"
#include "ledger/ui/account_work.h"
#include "platform/ui/kit.h"

namespace qal {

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

    void load(const QString& name);
    void empty_content();
    void analyse();
    void unlock();
    void generate();
    /// Runs one of the dialogs of the kind's tables from its button.
    template <class Dialog>
    void open_dialog(ui::Button* button);

    const AccountWork work_;
    BankStatement statement_;
    BankFiles files_;
    BankContent content_;
    BankLineForm line_;

    ui::Button* analyse_;
    ui::Button* unlock_;
    ui::Button* generate_;
    ui::Button* accounts_;
    ui::Button* codes_;
    ui::Button* descriptions_;
};

} // namespace qal
