#include "crm/calendar/ui/calendar_window.h"
#include "crm/games/ui/games.h"
#include "crm/help/ui/help_window.h"
#include "crm/tasks/ui/account_records_window.h"
#include "crm/tasks/ui/closing_window.h"
#include "crm/tasks/ui/crm_picker.h"
#include "crm/tasks/ui/task_entry_dialog.h"
#include "exchange/bank/ui/bank_window.h"
#include "exchange/rates/ui/rate_table_window.h"
#include "exchange/registers/ui/register_import_window.h"
#include "exchange/sources/ui/converter_window.h"
#include "exchange/sources/ui/stock_count_panel.h"
#include "exchange/tools/ui/predecessor_import_dialog.h"
#include "jpk/ui/header_only_dialog.h"
#include "ledger/ui/account_editor.h"
#include "ledger/ui/account_work.h"
#include "ledger/ui/address_dialog.h"
#include "ledger/ui/difference_window.h"
#include "ledger/ui/entry_view.h"
#include "ledger/ui/month_dialogs.h"
#include "ledger/ui/pickers.h"
#include "ledger/ui/posted_line_view.h"
#include "ledger/ui/register_picker.h"
#include "ledger/ui/repair_dialogs.h"
#include "ledger/ui/voucher_dialog.h"
#include "posting/ui/balance_transfer_dialog.h"
#include "posting/ui/clipboard_editor.h"
#include "posting/ui/dictionary_pickers.h"
#include "posting/ui/posting_folders_dialog.h"
#include "reports/ui/chart_print_dialog.h"
#include "reports/ui/forecast_window.h"
#include "reports/ui/report_group_windows.h"
#include "reports/ui/report_work.h"
#include "reports/ui/revenue_options_window.h"
#include "reports/ui/uncategorised_window.h"
#include "settlement/ui/additional_entry_dialog.h"
#include "settlement/ui/balance_confirmation_dialog.h"
#include "settlement/ui/entry_list_dialog.h"
#include "settlement/ui/interest_settings_dialog.h"
#include "settlement/ui/key_dialog.h"
#include "settlement/ui/note_builder_dialog.h"
#include "settlement/ui/payment_demand_dialog.h"
#include "settlement/ui/settlement_report_dialog.h"
#include "settlement/ui/settlement_settings_dialog.h"
#include "settlement/ui/settlement_share.h"
#include "shell/tables/chart.h"
#include "shell/tables/journal.h"
#include "shell/ui/letterhead.h"
#include "shell/ui/maintenance.h"
#include "shell/ui/pass_phrase.h"
#include "shell/ui/root_folder_dialog.h"
#include "shell/ui/spare_dialogs.h"
#include "support/outside.h"
#include "support/ui/program_test.h"
#include "vat/ui/correction.h"
#include "vat/ui/new_entry.h"
#include "vat/ui/period_deletion.h"
#include "vat/ui/pickers.h"
#include "vat/ui/print_dialog.h"
#include "vat/ui/rates_dialog.h"
#include "vat/ui/register_work.h"
#include "vat/ui/summary_dialog.h"
#include "vat/vat_samples.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qal {
namespace {

/// Where the X server shows a window and the frame that the window manager has put around it.
struct Placement {
    QRect window;
    QMargins frame;

    QRect framed() const { return window + frame; }
    bool operator==(const Placement&) const = default;
};

QString x_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10'000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

int field(const QString& text, const QString& name)
{
    const QRegularExpressionMatch match = QRegularExpression(name + R"(:\s*(-?\d+))").match(text);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

/// Asks the X server, not Qt, once the window is mapped and the window manager has said how it frames it.
std::optional<Placement> placement_of(WId window)
{
    const QString id = QString::number(window);
    const QString info = x_tool("xwininfo", {"-id", id});
    const QRegularExpressionMatch extents =
        QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(x_tool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (!info.contains("IsViewable") || !extents.hasMatch())
        return std::nullopt;
    return Placement{QRect(field(info, "Absolute upper-left X"), field(info, "Absolute upper-left Y"),
                           field(info, "Width"), field(info, "Height")),
                     QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
                              extents.captured(4).toInt())};
}

/// The windows of a room, each with what opens it.
using Openers = std::vector<std::pair<QString, std::function<void()>>>;

/// A receivable account with an invoice overdue since February, so that the letters have a line to show; a VAT entry
/// to correct, cost categories, a customer's task, an accounting office's installation and ANNA's console.
class Frames : public ProgramTest {
protected:
    Frames()
    {
        Konto account;
        account.konto = Account("201-0001-000000");
        account.opis = "ODBIORCA SP. Z O.O.";
        book().insert(KONTA, account);
        // The developer's console opens for ANNA.
        GeneralSettings general = load_settings<GeneralSettings>(year_path());
        general.std_kons_id = login;
        save_settings(year_path(), general);
        // An accounting office, which alone edits the company that it serves.
        install([](Installation& installation) { installation.line_biuro = true; });
        add_sample_registers(book());
        entry = add_sample(book(), sample_entry(1, "FV 1", 123.00_zl));
        for (const char* code : {"AUTO", "BIURO"})
            book().insert(KATEGOR, {R"(4??-????-??????)", "1", code, "Koszty"});
        task = book().insert(CRM, {.status = "NEW",
                                   .termin = "2025.03.21"_date,
                                   .termin_g = "09:00",
                                   .kontrahent = 1,
                                   .typ_kontr = "O",
                                   .ktr_opis = "ODBIORCA",
                                   .tresc = "Oferta",
                                   .wizyta = Account("201-0001-000000")});
    }

    /// Waits until the window manager has framed the active window and left it where it stays, then checks that
    /// the frame lies on the screen and that the window has at least the size that its controls need.
    void expect_fits(const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        QWidget& shown = window();
        const WId id = shown.winId();
        std::optional<Placement> seen;
        std::optional<Placement> before;
        wait_until([&] {
            before = std::exchange(seen, placement_of(id));
            return seen && seen == before;
        });
        // The whole screen, frames and all, for a person to look at.
        run([&] {
            shown.screen()->grabWindow(0).save(artifact_path("frame_" + QString(name).replace(' ', '_') + ".png"));
        });
        const QSize least = shown.minimumSizeHint().expandedTo(shown.minimumSize());
        const QRect screen(0, 0, 1366, 768);
        EXPECT_TRUE(screen.contains(seen->framed()))
            << "the frame " << describe(seen->framed()) << " leaves the screen";
        EXPECT_GE(seen->window.width(), least.width()) << "the window manager narrowed the window";
        EXPECT_GE(seen->window.height(), least.height()) << "the window manager shortened the window";
    }

    /// Opens each window in turn, measures it and closes it.
    void expect_each_fits(const Openers& windows)
    {
        for (const auto& [name, opening] : windows) {
            opening();
            expect_fits(name);
            close_window();
        }
    }

    static std::string describe(const QRect& rect)
    {
        return QString("%1x%2 at %3,%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
    }

    AccountSettlement lists() const { return {.konto = Account("201-0001-000000")}; }
    MarkingsMap markings;
    EntryKey entry;
    RecordNo task;
    const VatRegister purchases{1, RegisterKind::purchases, "Zakupy krajowe"};
    PostingClipboard clipboard{Dokum{}};
    /// Where the entry list opens a line.
    ui::Single<PokDek> entry_views;
};

TEST_F(Frames, EveryTopLevelWindowFitsTheScreenWithTheFrameThatTheWindowManagerGivesIt)
{
    start();
    expect_fits("start-up menu");
    expect_each_fits({
        {"program information",
         [&] {
             menu({"Narzędzia pomocnicze", "Informacje o programie"});
         }},
        {"served company",
         [&] {
             menu({"Narzędzia pomocnicze", "Adres firmy obsługiwanej"});
         }},
        {"new year",
         [&] {
             menu({"Narzędzia pomocnicze", "Otwarcie nowego roku księgi"});
         }},
        {"general password",
         [&] {
             menu({"Narzędzia pomocnicze", "Kody dostępu"});
         }},
        {"users",
         [&] {
             menu({"Narzędzia pomocnicze", "Kody dostępu"});
             type("^^^^\n");
         }},
        {"root folder", [&] { run([&] { get_sys_dir(context().paths, context().root, context().root.p_main); }); }},
        {"pass phrase", [&] { run([&] { tak_nie("Usunięcie danych", "tak"); }); }},
        {"short information", [&] { run([&] { short_info("Księga roku 2025"); }); }},
    });
    // The year from the keyboard: a click that opens a menu can race the window manager's own events.
    activate("sys_menu");
    press(Qt::ALT | Qt::Key_S);
    press(Qt::Key_Return);
    expect_window("get_user");
    expect_fits("login");
    log_in();
    expect_window("main_qal");
    expect_fits("main window");

    Context& program = context();
    expect_each_fits({
        // The ledger.
        {"account card",
         [&] {
             activate("main_qal");
             click("Kartoteka");
             click("Konta");
             click("pokaż");
         }},
        {"journal search",
         [&] {
             activate("main_qal");
             click("Dziennik zapisów");
             click("szukaj");
         }},
        {"month", [&] { run([&] { zm_mies(program.book(), program.fiscal_year); }); }},
        {"posted line",
         [&] {
             run([&] {
                 pok_zapis(Zapis{2025, 3, 1, 12, 3, {}, 0, "FV", "7/03", "2025.03.14"_date, {}, "WB", "12", {}, 1_zl},
                           {.konto = Account("201-0001-000000"), .opis = "ODBIORCA"});
             });
         }},
        {"symbols", [&] { run([&] { get_sym(program.book()); }); }},
        {"account address", [&] { run([&] { kor_adr(program.book(), program.book().rows(KONTA).first().value()); }); }},
        {"new account", [&] { run([&] { nowe_konto(AccountWork(program), Account("202-0001-000000")); }); }},
        {"account composer", [&] { run([&] { get_kntb(AccountWork(program), Account("201-0001-000000"), {}); }); }},
        {"moving lines", [&] { run([&] { dek_move(program.book(), program, Account("201-0001-000000"), {}); }); }},
        {"account picker", [&] { run([&] { get_konto(program.book(), 1, {}, ""); }); }},
        {"sibling register", [&] { run([&] { ktr_qal(SiblingTable::customers, {}); }); }},
        {"voucher",
         [&] {
             run([&] {
                 pk_drk(program.book(), PrintedBy::of(program), program.settings.general, program, program.paths,
                        {2025, 3, 1, 1});
             });
         }},
        {"renumbering", [&] { run([&] {
                                  renum(program.book(), {2025, 3, 1, 1});
                              }); }},
        {"fiscal year",
         [&] {
             activate("main_qal");
             click("Opcje dodatkowe");
             click("zmień / blokuj");
         }},
        {"component ledgers",
         [&] {
             activate("main_qal");
             click("Opcje dodatkowe");
             click("Parametry importu danych");
         }},
        {"differences", [&] { open<RapDif>(program.book(), program.user, program.paths, program.settings.general); }},
        // The VAT registers.
        {"VAT rates", [&] { run([&] { vat_stw(RegisterWork::of(program)); }); }},
        {"VAT register picker", [&] { run([&] { get_rej(program.book(), std::nullopt); }); }},
        {"VAT summary", [&] { run([&] { rej_pok(RegisterWork::of(program), purchases, {}); }); }},
        {"VAT printouts", [&] { run([&] { rej_druk(program.book(), PrintedBy::of(program), purchases); }); }},
        {"VAT entry", [&] { run([&] { new_rej(RegisterWork::of(program), {}); }); }},
        {"VAT contractors",
         [&] { run([&] { get_kli(program.book(), program.settings.general, RegisterKind::purchases); }); }},
        {"VAT correction", [&] { run([&] { pok_rej(RegisterWork::of(program), entry, {}); }); }},
        {"VAT period deletion", [&] { run([&] { del_rej(program.book(), purchases); }); }},
        // The posting station and its dictionaries.
        {"station",
         [&] {
             activate("main_qal");
             click("cmd01");
         }},
        {"posting clipboard", [&] { run([&] { buf_edit(clipboard); }); }},
        {"balance transfer",
         [&] { run([&] { pks_aut(program.book(), program.fiscal_year, program.settings.general); }); }},
        {"category picker", [&] { run([&] { pick_category(program.book(), "1", Account("401-0000-000000"), ""); }); }},
        {"reposting rules",
         [&] {
             run([&] {
                 get_ksa(program.book(), Account("401-0000-000000"),
                         {{Account("401-0000-000000"), Account("490-0000-000000"), Account("201-0001-000000")}});
             });
         }},
        {"posting folders", [&] { run([&] { deks_def(program.book()); }); }},
        // Settlements and letters.
        {"payment demand",
         [&] { open<PaymentDemandDialog>(SettlementShare::of(program), lists(), "2025.03.14"_date); }},
        {"balance confirmation",
         [&] {
             open<BalanceConfirmationDialog>(SettlementShare::of(program), SettlementKind::receivables, lists(),
                                             "2025.03.14"_date);
         }},
        {"interest note builder", [&] { open<NoteBuilderDialog>(SettlementShare::of(program), NoteBuffer{}); }},
        {"interest settings", [&] { open<InterestSettingsDialog>(SettlementShare::of(program)); }},
        {"settlement settings", [&] { open<SettlementSettingsDialog>(SettlementShare::of(program)); }},
        {"entry list",
         [&] {
             open<EntryListDialog>(program.book(), program.user, program.settings, Account("201-0001-000000"),
                                   entry_views);
         }},
        {"settlement key", [&] { open<KeyDialog>(SettlementKey{}); }},
        {"additional entry",
         [&] { open<AdditionalEntryDialog>(program.book(), SettlementKind::receivables, Zapis{}); }},
        {"settlement reports",
         [&] {
             run([&] {
                 raps_nal(SettlementShare::of(program), SettlementKind::receivables, {}, Account("201-0001-000000"));
             });
         }},
        // Reports.
        {"chart printout", [&] { run([&] { drk_plkont(ReportWork::of(program)); }); }},
        {"report groups", [&] { open<DefGrupy>(program.book()); }},
        {"report group picker", [&] { run([&] { get_grupa(program.book()); }); }},
        {"revenue book options", [&] { open<OpcKsp>(ReportWork::of(program)); }},
        {"uncategorised lines", [&] { open<PokBez>(program.book(), program.user, "", 1); }},
        {"regression lines", [&] { open<DefReg>(program); }},
        {"forecast",
         [&] {
             run([&] {
                 prog_knt({program.book(), program.root, program.user, program.root_settings.restricted, program},
                          Account("201-0001-000000"));
             });
         }},
        // The audit files.
        {"header-only audit file",
         [&] { open<RejJpk>(program.book(), program.clock, program.paths, program.company); }},
        // Exchange with banks, programs and servers. The bank window's tables open over the bank window, which stays
        // open.
        {"bank window", [&] { open<BankWindow>(AccountWork(program)); }},
        {"bank accounts",
         [&] {
             open<BankWindow>(AccountWork(program));
             click("lista kont bank.");
         }},
        {"bank operation codes",
         [&] {
             activate("bank_plik");
             click("typy operacji");
         }},
        {"bank descriptions",
         [&] {
             activate("bank_plik");
             click("opisy");
         }},
        {"stock count markings", [&] { run([&] { iw_opc(markings, program.book().folder()); }); }},
        {"converter", [&] { run([&] { deks_rob(program, program.folder()); }); }},
        {"register import", [&] { open<RejImp>(program); }},
        {"rate table",
         [&] {
             open<TabNbp>(program);
             answer_no("pobrać aktualną tabelę kursów");
         }},
        {"transfer settings",
         [&] {
             activate("main_qal");
             click("Opcje dodatkowe");
             click("Opcje");
             expect_message_titled("Nic z tego...");
             answer_yes("Utworzyć plik z parametrami transferu z wartości domyślnych?");
         }},
        {"predecessor import", [&] { run([&] { imp_qal(program); }); }},
        {"base data import", [&] { run([&] { imp_wqal(program); }); }},
        // CRM.
        {"account records",
         [&] { open<PokCrm>(program.book(), program.clock, Account("201-0001-000000"), "ODBIORCA"); }},
        {"calendar",
         [&] {
             run([&] {
                 kalend(CalendarWork::of(program), {.date = "2025.03.14"_date, .days = 30, .type = "P", .number = 1});
             });
         }},
        {"day schedule", [&] { run([&] { graf_dnia(CalendarWork::of(program), "2025.03.14"_date, "P", 1); }); }},
        {"CRM customers", [&] { run([&] { get_kcrm(program.book(), program.settings.general, CrmPick::customer); }); }},
        {"CRM task", [&] { run([&] { crm_new(CrmWork::of(program), 0, {}); }); }},
        {"CRM task closing", [&] { open<CrmOld>(CrmWork::of(program), task, [] {}); }},
        {"help", [&] { open<TevHelp>("JOX1"); }},
        {"biorhythms", [&] { run([&] { game1(program.clock); }); }},
        {"affinity", [&] { run([&] { game2(program.clock); }); }},
    });

    // The console, and the family's routines that no menu opens and the console reaches by name.
    activate("main_qal");
    click("Opcje dodatkowe");
    right_click("zmień / blokuj");
    type("TUP REL\n\n");
    expect_window("com_line");
    expect_fits("console");
    const std::vector<std::pair<QString, QString>> routines{
        {"developer's test", "test"},
        {"developer's workbook test", "test1"},
        {"developer's test form", "test_form_okno"},
        {"password check", "has_og"},
        {"printer settings", "ustaw_druk"},
        {"printer choice", "sprawdz_druk"},
        {"firm folders", "new_fold"},
        {"working days", "def_kale 2025 3"},
        {"sibling customers", "get_kls 1 \"\" \"\""},
        {"sibling notes", "get_knot 1 0 \"\""},
        {"family contractors", "znajdz_kli"},
        {"family goods", "znajdz_tow"},
        {"spare program information", "info"},
        {"spare root folder", "get_sys_dir_klasa"},
        {"FTP password", "ftpget 127.0.0.1 biuro nic.txt c:\\nic.txt"},
        {"mail", "s_mail tylko_adres"},
    };
    for (const auto& [name, line] : routines) {
        activate("com_line");
        fill("pole_line", line);
        click("Wykonaj");
        expect_fits(name);
        close_window();
    }
}

} // namespace
} // namespace qal
