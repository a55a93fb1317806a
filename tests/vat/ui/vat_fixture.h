#pragma once

#include "../vat_samples.h"
#include "platform/ui/window.h"
#include "support/ui/program_test.h"

namespace qal {

/// The running program over a book with the sample registers and two contractor cards.
class VatFixture : public ProgramTest {
protected:
    void SetUp() override
    {
        add_sample_registers(book());
        book().insert(ADR_KNT, {.konto = Account("202-0001-000000"),
                                .nazwa_1 = "Żuraw sp. z o.o.",
                                .nazwa_3 = "Łódź",
                                .kraj = "PL",
                                .nip = "525-000-22-22",
                                .nip_0 = "5250002222"});
        book().insert(ADR_KNT, {.konto = Account("201-0001-000000"),
                                .nazwa_1 = "Jan Kowalski",
                                .nazwa_3 = "Łódź",
                                .nip = "777-111-00-00",
                                .nip_0 = "7771110000"});
    }

    /// Opens the page of the registers.
    void open_page()
    {
        open_main_window();
        click("Rejestry VAT");
    }
    /// Makes a register current on that page.
    void select_register(int number) { click_row("grid_rej", row_with("grid_rej", QString::number(number))); }

    /// What these fields show, joined by blanks.
    std::string texts(const QStringList& fields)
    {
        QStringList shown;
        for (const QString& field : fields)
            shown << text(field).trimmed();
        return shown.join(' ').toStdString();
    }
};

} // namespace qal
