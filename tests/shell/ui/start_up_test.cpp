#include "platform/files/files.h"
#include "shell/sealed_phrase.h"
#include "shell/start_up.h"
#include "support/outside.h"
#include "support/ui/program_test.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>

namespace qal {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class StartUp : public ProgramTest {
protected:
    QString stored_root() const { return load_settings<RootPointer>(launch_path()).sys_dir; }

    QStringList items_of_pad(int pad)
    {
        QStringList captions;
        for (const QAction* item : window().findChild<QMenuBar*>()->actions()[pad]->menu()->actions())
            captions << item->text().remove('&');
        return captions;
    }
};

TEST_F(StartUp, TheFirstLaunchOnlyAsksForTheWorkingRoot)
{
    remove_file(launch_path("WIN_QAL.MEM"));
    remove_file(launch_path("INSTALL.MEM"));
    start();
    EXPECT_EQ(text("pole_folder"), launch_path("dane"));
    screenshot("get_sys_dir");
    click("Rezygnacja");
    expect_message("Teraz uruchom program ponownie...");
    EXPECT_TRUE(has_ended());

    start();
    click("Przeglądaj...");
    choose_path(drive_c());
    EXPECT_EQ(text("pole_folder"), drive_c());
    fill("pole_folder", "c:\\księgi\\");
    click("Gotowe");
    expect_message_titled("To jeszcze nie koniec...");
    EXPECT_TRUE(has_ended());
    EXPECT_TRUE(file_exists(launch_path("INSTALL.MEM")));

    start();
    EXPECT_EQ(context().root.sys_dir, drive_c("księgi/2025"));
    EXPECT_TRUE(folder_exists(drive_c("księgi/2025")));
    EXPECT_FALSE(context().user.is_administrator());
}

TEST_F(StartUp, EndsWhenTheWorkingRootOrItsFirstYearCannotBeMade)
{
    save_settings(launch_path(), RootPointer{"INSTALL.MEM\\dane"});
    start();
    expect_message_titled("Nie jestem w stanie utworzyć wskazanego foldera");
    EXPECT_TRUE(has_ended());

    save_settings(launch_path(), RootPointer{"c:\\"});
    replace_file(drive_c("2025"), "a file in the folder's place");
    start();
    expect_message("Nie mogę utworzyć subfoldera 2025 w folderze roboczym: " + drive_c());
    EXPECT_TRUE(has_ended());
}

TEST_F(StartUp, ASlipInTheInstallationFileDoesNotBringTheDefaultPasswordsBack)
{
    replace_file(launch_path("INSTALL.MEM"), "# Orvane-QAL settings\nline_haslo = \"AB12\n");
    start();
    expect_message(launch_path("INSTALL.MEM"));
    EXPECT_TRUE(has_ended());
}

TEST_F(StartUp, ChosenPasswordsDoNotStayInClear)
{
    save_settings(launch_path(), Installation{.line_haslo = "A-B!", .line_kons_haslo = "żaba druga"});
    start();
    start();
    const QByteArray file = read_file(launch_path("INSTALL.MEM"));
    EXPECT_FALSE(file.contains("A-B!") || file.toLower().contains("ba druga"));
    const Installation& installation = context().installation;
    EXPECT_TRUE(begins_with_phrase("A-B!", installation.line_haslo));
    EXPECT_TRUE(begins_with_phrase("ŻABA DRUGA I TRZECIA", installation.line_kons_haslo));
    for (const QString& wrong : {QString("ŻABA DRUG"), QString(), installation.line_kons_haslo})
        EXPECT_FALSE(begins_with_phrase(wrong, installation.line_kons_haslo));
}

TEST_F(StartUp, ListsTheKnownYearsNewestFirst)
{
    for (const char* year : {"1989", "1995", "2040", "2041"})
        make_folder(root_path(year));
    start();
    EXPECT_EQ(title(), "(Orvane-QAL v.1.71z)  Żuraw Sp. z o.o. ul. Długa 5 80-827 Gdańsk");
    EXPECT_THAT(items_of_pad(0), ElementsAre("1 - QAL 2040", "2 - QAL 2025", "3 - QAL 1995", "", "Zakończenie pracy"));
    EXPECT_EQ(context().root.sys_dir, root_path("2040"));
    screenshot("sys_menu");

    menu({"System Orvane-QAL", "Zakończenie pracy"});
    EXPECT_TRUE(has_ended());
}

TEST_F(StartUp, TheSplashGoesByItselfAndTheFrameCannotBeClosed)
{
    write_settings_values(root_path("VERSION.MEM"), {{"ver_nr", QString("v.1.71y")}});
    start();
    run([] {
        for (QWidget* splash : QApplication::topLevelWidgets())
            if (splash->objectName() == "starter") {
                EXPECT_EQ(splash->findChild<QLabel*>("lab_nr")->text(), "v.1.71y");
                splash->grab().save(artifact_path("starter.png"));
            }
    });
    advance(6s);
    EXPECT_TRUE(is_open("starter"));
    advance(1s);
    EXPECT_FALSE(is_open("starter"));
    EXPECT_EQ(text("lab_zegar"), "10:00:07");
    close_window();
    EXPECT_TRUE(is_open("sys_menu"));
}

TEST_F(StartUp, TheFrameKeepsItsPlaceInTheWorkingRoot)
{
    save_settings(root_path(), FrameGeometry{.scr_h = 300, .scr_w = 1000, .scr_t = 50, .scr_l = 5});
    open_main_window();
    activate("sys_menu");
    EXPECT_EQ(QRect(window().pos(), window().size()), QRect(20, 100, 800, 50));

    run([&] { window().move(200, 300); });
    menu({"Koniec", "Zakończenie pracy programu"});
    EXPECT_TRUE(has_ended());
    EXPECT_FALSE(is_open("main_qal"));
    const auto stored = load_settings<FrameGeometry>(root_path());
    EXPECT_EQ(QPoint(stored.scr_l, stored.scr_t), QPoint(200, 300));
}

TEST_F(StartUp, TheAboutBoxClosesItselfButNotUnderItsFolderDialog)
{
    start();
    menu({"Narzędzia pomocnicze", "Informacje o programie"});
    EXPECT_EQ(text("lab_folder"), year_path().toLower());
    screenshot("info_prg");
    advance(10s);
    EXPECT_FALSE(is_open("info_prg"));
    EXPECT_FALSE(has_ended());

    menu({"Narzędzia pomocnicze", "Informacje o programie"});
    click("zmień");
    advance(20s);
    EXPECT_EQ(text("pole_folder"), root_path());
    fill("pole_folder", "c:\\inne");
    click("Gotowe");
    EXPECT_TRUE(has_ended());
    EXPECT_EQ(stored_root(), "c:\\inne");
}

TEST_F(StartUp, OnlyAnAccountingOfficeEditsTheServedCompany)
{
    save_settings(root_path(), ServedCompany{.foa_nip = "5260250274"});
    start();
    EXPECT_EQ(context().company.foa_adr[0], "Żuraw Sp. z o.o.");
    menu({"Narzędzia pomocnicze", "Adres firmy obsługiwanej"});
    expect_message("Opcja dostępna jedynie w trybie 'biuro rachunkowe'...");

    install([](Installation& installation) { installation.line_biuro = true; });
    open_main_window();
    activate("sys_menu");
    menu({"Narzędzia pomocnicze", "Adres firmy obsługiwanej"});
    screenshot("firm_adr");
    type("Młyn S.A.\nul. Żytnia 2\nŁódź\n\n");

    start();
    EXPECT_EQ(title(), "(Orvane-QAL v.1.71z - biuro rachunkowe)  Młyn S.A. ul. Żytnia 2 Łódź");
    EXPECT_EQ(context().company.foa_nip, "5260250274");
}

} // namespace
} // namespace qal
